#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace StandIn {

/// Keeps passwords unreadable to whoever has the data folder alone. The key is made when the first password is
/// sealed, in a file that only its owner can read.
class PasswordSeal
{
public:
    explicit PasswordSeal(const QString& configDir);

    /// Nothing when the key can be neither read nor made.
    std::optional<std::string> Seal(const std::string& password) const;
    /// Nothing when the text was sealed under another key, or has been tampered with.
    std::optional<std::string> Unseal(const std::string& sealed) const;

private:
    std::optional<QByteArray> ReadKey() const;
    void MakeKey() const;

    QString m_keyPath;
};

} // namespace StandIn
