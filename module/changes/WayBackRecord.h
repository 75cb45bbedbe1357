#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <array>
#include <tuple>
#include <type_traits>
#include <vector>

// The record that a way back keeps in the journal, in one format for every kind: a marker, the version of the
// format, and then the kind's fields, one after another, in one QDataStream set-up. The records outlast the program,
// so whoever changes the fields that a kind writes raises RecordVersion: a program leaves a record of a version above
// its own in the journal, for a program that reads it.
//
// Before version 1 the journal's records had neither marker nor version, and each kind wrote a shape of its own: the
// unmarked format. Each kind reads its unmarked records in one place of its own, where IsOfEarlierProgram() holds.

inline constexpr quint16 RecordVersion = 1;

/// True for a record without the marker: one of the unmarked format, from before version 1.
bool IsOfEarlierProgram(const QByteArray& record);
/// True for a record of a version above RecordVersion, which this program does not read.
bool IsOfNewerProgram(const QByteArray& record);

/// Of a type that is written field by field: `static auto Of(T&)` answers its fields as a tuple of references.
template<class T>
struct StreamedFields;

namespace RecordStreaming {

inline constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_12;

template<class T>
constexpr bool IsStreamedAsIs = std::is_arithmetic_v<T> || std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>;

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
        std::apply([&](const auto&... field) { (Write(stream, field), ...); }, StreamedFields<T>::Of(copy));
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
        std::apply([&](auto&... field) { (Read(stream, field), ...); }, StreamedFields<T>::Of(value));
    }
}

/// Starts a record with the marker and the version.
void WriteHeader(QDataStream& stream);

} // namespace RecordStreaming

/// A record of these fields, in this order.
template<class... Fields>
QByteArray WriteRecord(const Fields&... fields)
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream.setVersion(RecordStreaming::StreamVersion);
    RecordStreaming::WriteHeader(stream);
    (RecordStreaming::Write(stream, fields), ...);
    return record;
}

/// Reads the fields of a record in the order in which they were written.
class RecordReader
{
public:
    /// Some kinds wrote their unmarked records with this set-up too, only without marker and version.
    enum Header { Marked, Headerless };

    explicit RecordReader(const QByteArray& record, Header header = Marked);
    Q_DISABLE_COPY_MOVE(RecordReader)

    template<class T>
    RecordReader& operator>>(T& field)
    {
        RecordStreaming::Read(m_stream, field);
        return *this;
    }

    bool AtEnd() const { return m_stream.atEnd(); }
    /// False when the record is not of a version that this program reads, or ends before a field that was read.
    bool IsWhole() const { return m_isReadable && m_stream.status() == QDataStream::Ok; }

private:
    QDataStream m_stream;
    bool m_isReadable = true;
};

/// False when the record is not whole in this format.
template<class... Fields>
bool ReadRecord(const QByteArray& record, Fields&... fields)
{
    RecordReader reader(record);
    (reader >> ... >> fields);
    return reader.IsWhole();
}
