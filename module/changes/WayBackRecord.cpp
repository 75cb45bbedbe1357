#include "WayBackRecord.h"

namespace {

// No record of the unmarked format begins so: those begin with an ASCII digit, a big-endian id far below 0xFF570000,
// or a string's even length or a null string's 0xFFFFFFFF.
const QByteArray Marker = QByteArrayLiteral("\xFFWBR");

/// 0 for a record without the marker, or too short to hold a version.
quint16 VersionOf(const QByteArray& record)
{
    if (!record.startsWith(Marker))
        return 0;
    QDataStream stream(record.mid(Marker.size()));
    stream.setVersion(RecordStreaming::StreamVersion);
    quint16 version = 0;
    stream >> version;
    return stream.status() == QDataStream::Ok ? version : 0;
}

} // namespace

bool IsOfEarlierProgram(const QByteArray& record)
{
    return !record.startsWith(Marker);
}

bool IsOfNewerProgram(const QByteArray& record)
{
    return VersionOf(record) > RecordVersion;
}

void RecordStreaming::WriteHeader(QDataStream& stream)
{
    stream.writeRawData(Marker.constData(), Marker.size());
    stream << RecordVersion;
}

RecordReader::RecordReader(const QByteArray& record, Header header)
    : m_stream(record)
{
    m_stream.setVersion(RecordStreaming::StreamVersion);
    if (header == Headerless)
        return;
    const quint16 version = VersionOf(record);
    m_isReadable = version >= 1 && version <= RecordVersion;
    m_stream.skipRawData(Marker.size() + int(sizeof(version)));
}
