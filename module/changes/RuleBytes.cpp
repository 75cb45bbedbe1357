#include "RuleBytes.h"

#include <QDataStream>

namespace {

constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_12;

auto Fields(AcsDoorGroup_t& group)
{
    return std::tie(group.key, group.ruleId, group.count, group.numbers);
}

auto Fields(Tolvane::AcsMultiCardOpenDoorUser& user)
{
    return std::tie(user.key, user.groupId, user.personNumber, user.flag, user.personId, user.name, user.department,
                    user.cardText);
}

auto Fields(AcsMultiCardOpenDoorUserGroup_t& group)
{
    return std::tie(group.id, group.memberCount, group.name, group.groupValue, group.members);
}

auto Fields(AcsAntiPassBack_t& rule)
{
    return std::tie(rule.nID, rule.nDeviceID, rule.strDeviceName, rule.strName, rule.nCentralIndex, rule.vecDoorGroup,
                    rule.bEnable, rule.strRemark, rule.nResetTime, rule.nTimeTemplateID, rule.strTimeTemplateName,
                    rule.nTimeTemplateIndex, rule.nDeviceLevel);
}

auto Fields(AcsMultiDoorLock_t& rule)
{
    return std::tie(rule.id, rule.deviceId, rule.chosenDeviceName, rule.deviceName, rule.name, rule.remark,
                    rule.lockIndex, rule.periodId, rule.periodName, rule.groupCount, rule.groups, rule.enabled,
                    rule.operation, rule.abLock);
}

auto Fields(AcsFirstEnterCard_t& rule)
{
    return std::tie(rule.id, rule.deviceId, rule.doorIndex, rule.doorId, rule.templateId, rule.enabled, rule.status,
                    rule.doorName, rule.deviceName, rule.periodName, rule.operation, rule.reserved);
}

auto Fields(AcsMultiCard_t& rule)
{
    return std::tie(rule.key, rule.deviceId, rule.doorIndex, rule.doorId, rule.deviceName, rule.doorName, rule.enabled,
                    rule.validCounts, rule.openMethods, rule.groupIds, rule.groups, rule.operation);
}

template<class T>
constexpr bool IsStreamedAsIs = std::is_arithmetic_v<T> || std::is_same_v<T, QString>;

/// The type under which QDataStream knows T: its 64-bit operators take Qt's own types.
template<class T>
using Streamed = std::conditional_t<std::is_integral_v<T> && sizeof(T) == sizeof(qint64),
                                    std::conditional_t<std::is_signed_v<T>, qint64, quint64>, T>;

template<class T>
void Write(QDataStream& stream, const T& value);
template<class T>
void Read(QDataStream& stream, T& value);

template<class T>
void Write(QDataStream& stream, const std::vector<T>& values)
{
    stream << quint32(values.size());
    for (const T& value : values)
        Write(stream, value);
}

template<class T, std::size_t N>
void Write(QDataStream& stream, const std::array<T, N>& values)
{
    for (const T& value : values)
        Write(stream, value);
}

template<class T>
void Write(QDataStream& stream, const T& value)
{
    if constexpr (IsStreamedAsIs<T>) {
        stream << Streamed<T>(value);
    } else {
        T copy = value;
        std::apply([&](const auto&... field) { (Write(stream, field), ...); }, Fields(copy));
    }
}

template<class T>
void Read(QDataStream& stream, std::vector<T>& values)
{
    quint32 size = 0;
    stream >> size;
    values.clear();
    // A size that the bytes cannot hold must not reserve memory for it.
    for (quint32 each = 0; each < size && stream.status() == QDataStream::Ok; ++each)
        Read(stream, values.emplace_back());
}

template<class T, std::size_t N>
void Read(QDataStream& stream, std::array<T, N>& values)
{
    for (T& value : values)
        Read(stream, value);
}

template<class T>
void Read(QDataStream& stream, T& value)
{
    if constexpr (IsStreamedAsIs<T>) {
        Streamed<T> streamed{};
        stream >> streamed;
        value = T(streamed);
    } else {
        std::apply([&](auto&... field) { (Read(stream, field), ...); }, Fields(value));
    }
}

template<class Rule>
QByteArray Bytes(const Rule& rule)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(StreamVersion);
    Write(stream, rule);
    return bytes;
}

} // namespace

QByteArray RuleBytes(const AcsAntiPassBack_t& rule)
{
    return Bytes(rule);
}

QByteArray RuleBytes(const AcsMultiDoorLock_t& rule)
{
    return Bytes(rule);
}

QByteArray RuleBytes(const AcsFirstEnterCard_t& rule)
{
    return Bytes(rule);
}

QByteArray RuleBytes(const AcsMultiCard_t& rule)
{
    return Bytes(rule);
}

template<class Rule>
std::optional<Rule> RuleFromBytes(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(StreamVersion);
    Rule rule;
    Read(stream, rule);
    return stream.status() == QDataStream::Ok ? std::optional(rule) : std::nullopt;
}

template std::optional<AcsAntiPassBack_t> RuleFromBytes(const QByteArray& bytes);
template std::optional<AcsMultiDoorLock_t> RuleFromBytes(const QByteArray& bytes);
template std::optional<AcsFirstEnterCard_t> RuleFromBytes(const QByteArray& bytes);
template std::optional<AcsMultiCard_t> RuleFromBytes(const QByteArray& bytes);
