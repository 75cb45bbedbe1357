/*
 * Unpacks each part of the archive in chunks, and checks that its checksum agrees and that it ends
 * with the end tag of its own root. The largest part is then measured against the bytes of the
 * rows.
 */
#include "WorkbookCheck.h"

#include <QFile>
#include <QXmlStreamReader>

#include <unzip.h>

#include <memory>
#include <optional>

namespace {

constexpr int ChunkSize = 1 << 16;
constexpr int LongestEndTag = 64;

QByteArray EndTagOfRoot(const QByteArray& beginning)
{
    QXmlStreamReader xml(beginning);
    xml.readNextStartElement();
    return "</" + xml.qualifiedName().toUtf8() + '>';
}

/// The size of the archive's current part, unless it is damaged.
std::optional<qint64> SizeOfWholePart(unzFile archive)
{
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return std::nullopt;

    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    QByteArray endTag;
    QByteArray tail;
    qint64 size = 0;
    int length = 0;
    while ((length = unzReadCurrentFile(archive, chunk.data(), ChunkSize)) > 0) {
        if (size == 0)
            endTag = EndTagOfRoot(chunk.left(length));
        size += length;
        // Up to 64 bytes of the earlier data stay in front of the new chunk, so an end tag split
        // between two chunks is still found whole.
        tail = tail.right(LongestEndTag).append(chunk.constData(), length);
    }

    // Closing a part that has been read to its end is what reports a wrong checksum.
    const bool checksumAgrees = unzCloseCurrentFile(archive) == UNZ_OK;
    if (length < 0 || !checksumAgrees || size == 0 || !tail.trimmed().endsWith(endTag))
        return std::nullopt;
    return size;
}

} // namespace

bool IsWorkbookWhole(const QString& path, qint64 rowBytes)
{
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(QFile::encodeName(path).constData()), unzClose);
    if (!archive)
        return false;

    qint64 largestPart = 0;
    int step = unzGoToFirstFile(archive.get());
    for (; step == UNZ_OK; step = unzGoToNextFile(archive.get())) {
        const auto size = SizeOfWholePart(archive.get());
        if (!size)
            return false;
        largestPart = qMax(largestPart, *size);
    }
    // A walk that stops for any other reason than the end of the list has met a damaged archive.
    return step == UNZ_END_OF_LIST_OF_FILE && largestPart > rowBytes;
}
