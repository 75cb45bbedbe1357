#include "Gif.h"
#include "ImageTable.h"
#include "kit/SkinPalette.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int SpinFrames = 18;
constexpr int SpinFrameMilliseconds = 50;

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SkinError("cannot read " + path);
    return QString::fromUtf8(file.readAll());
}

class Renderer
{
public:
    Renderer(const QDir& sources, const QDir& icons, const QDir& skin)
        : m_sources(sources)
        , m_icons(icons)
        , m_skin(skin)
        , m_palette(skin.filePath("palette.txt"))
    {
    }

    void Render(const ImageRecipe& recipe) const
    {
        const QByteArray bytes = recipe.file.endsWith(".gif") ? Spinner(recipe) : Strip(recipe);
        QFile file(m_skin.filePath(recipe.file));
        m_skin.mkpath(QFileInfo(file).path());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            throw SkinError("cannot write " + file.fileName());
    }

private:
    QColor Color(const QString& name) const
    {
        const QColor color = name.startsWith('#') ? QColor(name) : m_palette.Color(name);
        if (!color.isValid())
            throw SkinError("not a colour of the palette: " + name);
        return color;
    }

    QImage Frame(const ImageRecipe& recipe, const QString& color, qreal angle = 0) const
    {
        const QString path = recipe.picture.endsWith(".svg") ? m_sources.filePath(recipe.picture)
                                                             : m_icons.filePath(recipe.picture + ".svg");
        QSvgRenderer svg(m_palette.Expand(ReadText(path)).replace("currentColor", Color(color).name()).toUtf8());
        if (!svg.isValid())
            throw SkinError("cannot draw " + path);

        QImage frame(recipe.frameSize, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        const QSize size = svg.defaultSize().scaled(recipe.pictureSize, Qt::KeepAspectRatio);
        const QPoint corner((frame.width() - size.width()) / 2, (frame.height() - size.height()) / 2);
        const QPointF centre = QRectF(frame.rect()).center();

        QPainter painter(&frame);
        painter.translate(centre);
        painter.rotate(angle);
        painter.translate(-centre);
        svg.render(&painter, QRect(corner, size));
        return frame;
    }

    QByteArray Strip(const ImageRecipe& recipe) const
    {
        const int width = recipe.frameSize.width();
        QImage strip(width * recipe.colors.size(), recipe.frameSize.height(), QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::transparent);
        for (int i = 0; i < recipe.colors.size(); ++i)
            QPainter(&strip).drawImage(i * width, 0, Frame(recipe, recipe.colors[i]));

        QBuffer png;
        strip.save(&png, "PNG");
        return png.data();
    }

    QByteArray Spinner(const ImageRecipe& recipe) const
    {
        QVector<QImage> frames;
        for (int i = 0; i < SpinFrames; ++i)
            frames << Frame(recipe, recipe.colors.first(), 360.0 * i / SpinFrames);
        return EncodeGif(frames, Color("panel"), SpinFrameMilliseconds);
    }

    QDir m_sources;
    QDir m_icons;
    QDir m_skin;
    SkinPalette m_palette;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Usage: %s TABLE ICON-FOLDER SKIN-FOLDER\n", argv[0]);
        return 2;
    }

    const QString tablePath = QFile::decodeName(argv[1]);
    const Renderer renderer(QFileInfo(tablePath).dir(), QFile::decodeName(argv[2]), QFile::decodeName(argv[3]));
    ImageTable table;
    int lineNumber = 0;
    try {
        for (const QString& line : ReadText(tablePath).split('\n')) {
            ++lineNumber;
            for (const ImageRecipe& recipe : table.Read(line))
                renderer.Render(recipe);
        }
    } catch (const SkinError& error) {
        std::fprintf(stderr, "%s:%d: error: %s\n", argv[1], lineNumber, error.what());
        return 1;
    }
    return 0;
}
