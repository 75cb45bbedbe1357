#pragma once

#include <QJsonValue>
#include <QStringList>

#include <vector>

namespace StandIn {

/// A value in a JSON file that knows its place there. Whatever is not as the reader asks throws std::runtime_error,
/// with one line that names the file and the place. A getter without a fallback demands that the value is there.
class JsonNode
{
public:
    /// Refuses a file of more than so many bytes before reading it.
    static JsonNode Load(const QString& path, int64_t maxBytes);

    bool IsPresent() const { return !m_value.isUndefined(); }

    /// Demands an object with no members but these, so that a misspelt one is not passed over.
    void AllowOnly(const QStringList& keys) const;
    JsonNode operator[](const QString& key) const;
    /// An absent value is an empty list.
    std::vector<JsonNode> Elements(int minCount = 0, int maxCount = std::numeric_limits<int>::max()) const;

    /// Never empty.
    QString Text() const;
    QString Text(const QString& fallback) const { return IsPresent() ? Text() : fallback; }
    int Number(int min, int max) const;
    int Number(int min, int max, int fallback) const { return IsPresent() ? Number(min, max) : fallback; }
    bool Flag(bool fallback) const;
    /// The index of the text among the choices; 0 when the value is absent.
    int Choice(const QStringList& choices) const;

    [[noreturn]] void Fail(const QString& problem) const;

private:
    JsonNode(QJsonValue value, QString file, QString place);

    void Demand(bool fits, const QString& expected) const;

    QJsonValue m_value;
    QString m_file;
    QString m_place;
};

} // namespace StandIn
