#include "Gif.h"

#include <QDataStream>
#include <QPainter>

namespace {

// With 128 colours every LZW code is one byte, as long as the code table is cleared before it can grow. The pixels
// are then simply written out, which is small enough for a spinner.
constexpr int ColorBits = 7;
constexpr int ColorCount = 1 << ColorBits;
constexpr quint8 ClearCode = ColorCount;
constexpr quint8 EndCode = ColorCount + 1;
constexpr int PixelsPerBlock = ColorCount - 2;
constexpr quint8 ClearIndex = 0;

struct IndexedFrame
{
    QVector<QRgb> colors{0};
    QByteArray pixels;

    char IndexOf(QRgb color)
    {
        if (colors.indexOf(color, 1) < 0 && colors.size() < ColorCount)
            colors << color;
        const int index = colors.indexOf(color, 1);
        return char(index < 0 ? ColorCount - 1 : index);
    }
};

IndexedFrame Index(const QImage& frame, const QColor& backdrop)
{
    constexpr QRgb CoarseColor = 0xFCFCFC;
    QImage blended(frame.size(), QImage::Format_RGB32);
    blended.fill(backdrop);
    QPainter(&blended).drawImage(0, 0, frame);

    IndexedFrame indexed;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            indexed.pixels +=
                qAlpha(frame.pixel(x, y)) ? indexed.IndexOf(blended.pixel(x, y) & CoarseColor) : char(ClearIndex);
    }
    indexed.colors.resize(ColorCount);
    return indexed;
}

void Write(QDataStream& out, std::initializer_list<quint8> bytes)
{
    for (const quint8 byte : bytes)
        out << byte;
}

void WriteHeader(QDataStream& out, QSize size)
{
    out.writeRawData("GIF89a", 6);
    out << quint16(size.width()) << quint16(size.height());
    Write(out, {0, 0, 0});

    // The standard block that asks for endless repetition.
    Write(out, {'!', 0xFF, 11});
    out.writeRawData("NETSCAPE2.0", 11);
    Write(out, {3, 1, 0, 0, 0});
}

void WriteFrame(QDataStream& out, const IndexedFrame& frame, QSize size, int milliseconds)
{
    constexpr quint8 TransparentAndErased = 0x09;
    constexpr quint8 OwnColorTable = 0x80;

    Write(out, {'!', 0xF9, 4, TransparentAndErased});
    out << quint16(milliseconds / 10);
    Write(out, {ClearIndex, 0, ',', 0, 0, 0, 0});
    out << quint16(size.width()) << quint16(size.height()) << quint8(OwnColorTable | (ColorBits - 1));
    for (const QRgb color : frame.colors)
        out << quint8(qRed(color)) << quint8(qGreen(color)) << quint8(qBlue(color));

    out << quint8(ColorBits);
    for (int start = 0; start < frame.pixels.size(); start += PixelsPerBlock) {
        const QByteArray block = frame.pixels.mid(start, PixelsPerBlock);
        out << quint8(block.size() + 1) << ClearCode;
        out.writeRawData(block.constData(), block.size());
    }
    Write(out, {1, EndCode, 0});
}

} // namespace

QByteArray EncodeGif(const QVector<QImage>& frames, const QColor& backdrop, int frameMilliseconds)
{
    QByteArray gif;
    QDataStream out(&gif, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    WriteHeader(out, frames.first().size());
    for (const QImage& frame : frames)
        WriteFrame(out, Index(frame, backdrop), frame.size(), frameMilliseconds);
    Write(out, {';'});
    return gif;
}
