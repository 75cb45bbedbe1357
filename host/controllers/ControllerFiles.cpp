#include "ControllerFiles.h"

#include "util/DPrintLog.h"
#include "util/DiskWrites.h"
#include "util/FileReads.h"

#include <QCryptographicHash>
#include <QDataStream>

#include <iterator>
#include <tuple>
#include <type_traits>
#include <utility>

namespace StandIn {

namespace {

// Each record names its fields once, for writing and for reading. A record of numbers only needs no entry.
// clang-format off
auto Fields(AcsHolidayInfo_t& v) { return std::tie(v.id, v.name, v.startDate, v.endDate); }
auto Fields(AcsHolidayPlan_t& v) { return std::tie(v.planId, v.name, v.description, v.holidays, v.holidayDay); }
auto Fields(VornLogic::AcsPlanTempletInfo_t& v) { return std::tie(v.id, v.name, v.description, v.week, v.holidayPlan); }
auto Fields(RbSdk::DevSetACSHolidayPlan& v)
{
    return std::tie(v.templateId, v.templateName, v.enable, v.planIndex, v.count, v.sections, v.doorCount,
                    v.doorNumbers);
}
auto Fields(OpenDoorRouteGroup& v) { return std::tie(v.readers, v.resetTime); }
auto Fields(OpenDoorRoute& v) { return std::tie(v.groups, v.templateIndex, v.resetTime); }
auto Fields(AntiPassBackDeviceCfg::Group& v) { return std::tie(v.readerCount, v.readers); }
auto Fields(AntiPassBackDeviceCfg& v) { return std::tie(v.index, v.groups, v.templatePlace, v.enable, v.name); }
auto Fields(AcsAbLockCfg_t::Group& v) { return std::tie(v.doorCount, v.doors); }
auto Fields(AcsAbLockCfg_t& v) { return std::tie(v.lockIndex, v.groups, v.templateIndex, v.enable, v.name); }
auto Fields(AcsDoorGroup_t& v) { return std::tie(v.key, v.ruleId, v.count, v.numbers); }
auto Fields(AcsMultiDoorLock_t& v)
{
    return std::tie(v.id, v.deviceId, v.name, v.remark, v.lockIndex, v.periodId, v.groupCount, v.groups, v.enabled,
                    v.abLock);
}
auto Fields(AcsFirstEnterCard_t& v)
{
    return std::tie(v.id, v.deviceId, v.doorIndex, v.doorId, v.templateId, v.enabled, v.status, v.reserved);
}
auto Fields(ControllerState::FirstCardRule& v) { return std::tie(v.rule, v.personIds); }
auto Fields(Tolvane::AcsMultiCardOpenDoorUser& v)
{
    return std::tie(v.groupId, v.personNumber, v.personId, v.name, v.cardText);
}
auto Fields(AcsMultiCardOpenDoorUserGroup_t& v) { return std::tie(v.id, v.memberCount, v.name, v.groupValue, v.members); }
auto Fields(AcsMultiCard_t& v)
{
    return std::tie(v.key, v.deviceId, v.doorIndex, v.doorId, v.enabled, v.validCounts, v.openMethods, v.groupIds,
                    v.groups);
}
auto Fields(ControllerState& v)
{
    return std::tie(v.doors, v.templates, v.holidayPlans, v.doorAntiPassBack, v.routes, v.deviceAntiPassBack, v.abLocks,
                    v.interDoorLocks, v.firstCardRules, v.multiCardRules, v.passCounterClears);
}
auto Fields(DevCardRecItem_t& v)
{
    return std::tie(v.cardNumber, v.userId, v.cardType, v.doorNumber, v.timeMs, v.success, v.errorCode, v.openMethod,
                    v.readerNumber, v.picturePath, v.temperature, v.temperatureUnit);
}
auto Fields(DevLogItem_t& v) { return std::tie(v.timeMs, v.text); }
auto Fields(DevAlarmItem_t& v) { return std::tie(v.userId, v.channelNumber, v.timeMs, v.alarmType); }
auto Fields(StoredRecords& v) { return std::tie(v.cards, v.logs, v.alarms); }
// clang-format on

// What a field may hold beyond what its type allows. A record that holds anything else is not loaded: its times could
// not take the clock's offset, and the code that reads an enum assumes one of its values.
constexpr int64_t LatestTimeMs = 253'402'300'799'999; // The end of the year 9999.
constexpr int32_t LastTemperatureUnit = 2;

bool IsSoundTime(int64_t timeMs)
{
    return timeMs >= 0 && timeMs <= LatestTimeMs;
}

bool IsSound(const DevCardRecItem_t& v)
{
    return IsSoundTime(v.timeMs) && v.temperatureUnit >= 0 && v.temperatureUnit <= LastTemperatureUnit;
}
bool IsSound(const DevLogItem_t& v)
{
    return IsSoundTime(v.timeMs);
}
bool IsSound(const DevAlarmItem_t& v)
{
    return IsSoundTime(v.timeMs);
}
bool IsSound(const AcsFirstEnterCard_t& v)
{
    return v.status == AcsFirstEnterCard_t::KeepOpen || v.status == AcsFirstEnterCard_t::Normal;
}
template<class T>
bool IsSound(const T& /*value*/)
{
    return true;
}

/// The largest files that a controller keeps. Its records may be a million.
constexpr qint64 MaxStateBytes = qint64{64} << 20;
constexpr qint64 MaxRecordsBytes = qint64{256} << 20;

constexpr qint64 MaxBytesOf(const ControllerState* /*state*/)
{
    return MaxStateBytes;
}
constexpr qint64 MaxBytesOf(const StoredRecords* /*records*/)
{
    return MaxRecordsBytes;
}

void Log(const QString& line)
{
    kvl::DPrintLog::instance()->Log("ControllerFiles.cpp", __LINE__, "Load", "Controllers", kvl::DPrintLog::Notable,
                                    "%s", qUtf8Printable(line));
}

template<class T, class = void>
constexpr bool IsRecord = false;
template<class T>
constexpr bool IsRecord<T, std::void_t<decltype(Fields(std::declval<T&>()))>> = true;
template<class T>
using FieldsOf = decltype(Fields(std::declval<T&>()));

/// Moves values to or from a stream, whichever its device was opened for.
class Archive
{
public:
    explicit Archive(QDataStream& stream)
        : m_stream(stream)
        , m_reading(stream.device()->isReadable())
    {
        stream.setVersion(QDataStream::Qt_5_14);
    }

    template<class T>
    void Pass(T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            PassFlag(value);
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            PassBytes(&value, sizeof value);
        } else {
            ++m_depth;
            std::apply([this](auto&... field) { (Pass(field), ...); }, Fields(value));
            --m_depth;
            m_unsound = m_unsound || (m_reading && !IsSound(value));
        }
    }

    /// How many entries of the file's lists were left out, each for a value that its field may not hold.
    int Skipped() const { return m_skipped; }
    /// A value that its field may not hold, outside any list whose entry could be left out.
    bool IsUnsound() const { return m_unsound; }

    void Pass(QString& text) { PassStreamable(text); }
    /// As QDataStream writes a list, but read through the guard of PassSize(): Qt's own read makes room for as many
    /// texts as the count says before it reads one.
    void Pass(QStringList& texts)
    {
        const quint32 size = PassSize(texts);
        if (m_reading) {
            texts.clear();
            for (quint32 i = 0; i < size && m_stream.status() == QDataStream::Ok; ++i)
                PassStreamable(*texts.insert(texts.end(), QString()));
        } else {
            for (QString& text : texts)
                PassStreamable(text);
        }
    }

    void Pass(std::string& text)
    {
        text.resize(PassSize(text));
        PassBytes(text.data(), text.size());
    }

    void Pass(AcsDoorCfgData& door)
    {
        QByteArray bytes = door.ToBytes();
        PassStreamable(bytes);
        if (!door.LoadBytes(bytes))
            m_stream.setStatus(QDataStream::ReadCorruptData);
    }

    template<class T>
    void Pass(std::vector<T>& values)
    {
        PassSequence(values);
    }

    template<class T>
    void Pass(std::list<T>& values)
    {
        PassSequence(values);
    }

    template<class Key, class T>
    void Pass(std::map<Key, T>& values)
    {
        std::vector<Key> keys;
        keys.reserve(values.size());
        for (const auto& entry : values)
            keys.push_back(entry.first);
        Pass(keys);
        for (const Key key : keys) {
            const bool entryOfFile = IsEntryOfFile();
            Pass(values[key]);
            if (entryOfFile && LeaveOut())
                values.erase(key);
        }
    }

private:
    /// Entries of the lists that the file's own record holds are each one record of the controller, which can be
    /// left out alone. A fault deeper down leaves out the entry that holds it.
    bool IsEntryOfFile() const { return m_reading && m_depth == 1; }

    bool LeaveOut()
    {
        if (!m_unsound)
            return false;
        m_unsound = false;
        ++m_skipped;
        return true;
    }

    template<class Sequence>
    void PassSequence(Sequence& values)
    {
        values.resize(PassSize(values));
        if (!IsEntryOfFile()) {
            for (auto& value : values)
                Pass(value);
            return;
        }
        for (auto value = values.begin(); value != values.end();) {
            Pass(*value);
            value = LeaveOut() ? values.erase(value) : std::next(value);
        }
    }

    void PassFlag(bool& flag)
    {
        auto byte = static_cast<quint8>(flag ? 1 : 0);
        PassBytes(&byte, sizeof byte);
        if (m_reading) {
            m_unsound = m_unsound || byte > 1;
            flag = byte == 1;
        }
    }

    /// A size read is one that the rest of the body can hold, or 0 with the stream marked corrupt: a count that the
    /// checksum vouches for may still be more than the file holds, and must not be allocated before it is read.
    template<class Sequence>
    quint32 PassSize(const Sequence& values)
    {
        auto size = static_cast<quint32>(values.size());
        PassStreamable(size);
        if (m_reading && size > m_stream.device()->bytesAvailable() / SmallestSize<typename Sequence::value_type>()) {
            m_stream.setStatus(QDataStream::ReadCorruptData);
            size = 0;
        }
        return size;
    }

    /// The fewest bytes that a value of the type takes in a file, so that no count makes room for more values than
    /// the bytes left could hold.
    template<class T>
    static constexpr qint64 SmallestSize()
    {
        if constexpr (std::is_trivially_copyable_v<T>)
            return sizeof(T);
        else if constexpr (IsRecord<T>)
            return SmallestSizeOf(static_cast<FieldsOf<T>*>(nullptr));
        else
            return sizeof(quint32); // A text, a list or a door's bytes: each begins with its length.
    }

    template<class... Field>
    static constexpr qint64 SmallestSizeOf(std::tuple<Field...>* /*fields*/)
    {
        return (SmallestSize<std::remove_reference_t<Field>>() + ... + 0);
    }

    template<class T>
    void PassStreamable(T& value)
    {
        m_reading ? m_stream >> value : m_stream << value;
    }

    void PassBytes(void* data, size_t size)
    {
        if (m_reading)
            m_stream.readRawData(static_cast<char*>(data), static_cast<int>(size));
        else
            m_stream.writeRawData(static_cast<const char*>(data), static_cast<int>(size));
    }

    QDataStream& m_stream;
    bool m_reading;
    int m_depth = 0;
    bool m_unsound = false;
    int m_skipped = 0;
};

/// What a file begins with. It vouches for the sizes in the body, and changes with the format.
QByteArray HeaderOf(const QByteArray& body)
{
    return "Ostrel controller 1\n" + QCryptographicHash::hash(body, QCryptographicHash::Md5);
}

template<class T>
bool Load(const QString& path, T& value)
{
    const FileReads::Content file = FileReads::ReadWhole(path, MaxBytesOf(&value));
    if (file.outcome == FileReads::Outcome::Missing)
        return true;
    if (!file.IsRead()) {
        Log(QString("Cannot load the controller's file %1: %2").arg(path, file.problem));
        return false;
    }

    const int headerSize = HeaderOf({}).size();
    const QByteArray body = file.bytes.mid(headerSize);
    if (file.bytes.left(headerSize) != HeaderOf(body))
        return false;

    T loaded;
    QDataStream stream(body);
    Archive archive(stream);
    archive.Pass(loaded);
    if (stream.status() != QDataStream::Ok || archive.IsUnsound())
        return false;
    if (archive.Skipped() > 0)
        Log(QString("Left out %1 records of the controller's file %2 that hold values out of their range")
                .arg(archive.Skipped())
                .arg(path));
    value = std::move(loaded);
    return true;
}

template<class T>
bool Save(const QString& path, T value)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    Archive(stream).Pass(value);

    return DiskWrites::Replace(path, HeaderOf(body) + body);
}

} // namespace

bool LoadFile(const QString& path, ControllerState& state)
{
    return Load(path, state);
}

bool SaveFile(const QString& path, const ControllerState& state)
{
    return Save(path, state);
}

bool LoadFile(const QString& path, StoredRecords& records)
{
    return Load(path, records);
}

bool SaveFile(const QString& path, const StoredRecords& records)
{
    return Save(path, records);
}

} // namespace StandIn
