#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <string>

// What templates and holidays have in common: an id, and a name that no other record of the kind may have.

namespace NamedRecords {

inline constexpr int MaxNameBytes = 40;
inline constexpr uint32_t NoId = 0xFFFFFFFF;

/// The first record with this id, or null.
template<class Records>
auto* Find(Records& records, uint32_t id)
{
    const auto found = std::find_if(records.begin(), records.end(), [id](const auto& r) { return r.id == id; });
    return found != records.end() ? &*found : nullptr;
}

template<class Records>
void Remove(Records& records, uint32_t id)
{
    records.remove_if([id](const auto& record) { return record.id == id; });
}

/// Compares byte for byte.
template<class Records>
bool HasName(const Records& records, const std::string& name, uint32_t exceptId = NoId)
{
    return std::any_of(records.begin(), records.end(),
                       [&](const auto& record) { return record.id != exceptId && record.name == name; });
}

/// The first of "<stem> 1", "<stem> 2" and so on that no record has.
template<class Records>
QString FirstFreeName(const Records& records, const QString& stem)
{
    for (int number = 1;; ++number) {
        QString name = QStringLiteral("%1 %2").arg(stem).arg(number);
        if (!HasName(records, name.toStdString()))
            return name;
    }
}

} // namespace NamedRecords
