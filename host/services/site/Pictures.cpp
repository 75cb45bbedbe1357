/*
 * Paints one portrait and one capture for each entry of Looks and writes them as PPM files. Both
 * kinds start as a Canvas with a plain background and end with DrawBust; a later shape covers an
 * earlier one. A person's picture is chosen by number alone, through FileName, which also names
 * the files that WritePictures makes, so the two agree.
 */
#include "Pictures.h"

#include "util/DiskWrites.h"

#include <QRect>

#include <array>
#include <cmath>

namespace StandIn {

namespace {

using Rgb = uint32_t;

// Colours are 0xRRGGBB, the order in which Fill takes them apart.
struct Look
{
    Rgb skin;
    Rgb hair;
    Rgb clothes;
};

// The length is both the divisor in FileName and the number of pairs that WritePictures makes, so
// a new entry changes which picture most person numbers lead to.
constexpr std::array<Look, 8> Looks{{
    {0xF1C9A5, 0x3B2A20, 0x2F5D8A},
    {0x8D5A3B, 0x17130F, 0xB5523B},
    {0xE8B98F, 0x1C1A1A, 0x3E7C5A},
    {0xF6D7BD, 0xC08A3E, 0x55487F},
    {0xC68A5E, 0x241A14, 0x37414D},
    {0xF3CFB3, 0x8C8F94, 0x8A2F4B},
    {0x6B422B, 0x100D0B, 0xD1A23A},
    {0xEDC19B, 0x7A3B1E, 0x2C7F8C},
}};

/// Just enough of a painter for flat figures, since the services link no graphics library.
class Canvas
{
public:
    // Three bytes for a pixel, row after row with no padding, which is the layout that SaveAsPpm
    // writes out unchanged.
    Canvas(QSize size, Rgb background)
        : m_size(size)
        , m_pixels(size.width() * size.height() * 3, '\0')
    {
        FillRect({{0, 0}, size}, background);
    }

    void FillRect(const QRect& rect, Rgb colour)
    {
        Fill(rect, colour, [](int, int) { return 1.0; });
    }

    void FillEllipse(QPointF centre, double radiusX, double radiusY, Rgb colour)
    {
        const QRectF box(centre.x() - radiusX, centre.y() - radiusY, 2 * radiusX, 2 * radiusY);
        Fill(box.toAlignedRect(), colour, [&](int x, int y) {
            // 0 at the centre and 1 on the rim. The rest up to 1, times the smaller radius, is
            // roughly the depth inside the rim in pixels, so the edge fades over about one pixel:
            // with both radii 30, a distance of 0.99 gives a share of 0.3.
            const double distance = std::hypot((x - centre.x()) / radiusX, (y - centre.y()) / radiusY);
            return qBound(0.0, (1 - distance) * std::min(radiusX, radiusY), 1.0);
        });
    }

    bool SaveAsPpm(const QString& path) const
    {
        const QByteArray bytes =
            QString::asprintf("P6 %d %d 255\n", m_size.width(), m_size.height()).toLatin1() + m_pixels;
        return DiskWrites::Replace(path, bytes);
    }

private:
    template<class Coverage>
    void Fill(const QRect& rect, Rgb colour, Coverage coverage)
    {
        // Shapes may reach past the picture, as the clothes do at the bottom of both kinds, and
        // without this cut the loops would write outside the pixels. A shape wholly outside leaves
        // an empty rectangle, and the loops do not run.
        const QRect visible = rect & QRect({0, 0}, m_size);
        auto* pixels = reinterpret_cast<uint8_t*>(m_pixels.data());
        for (int y = visible.top(); y <= visible.bottom(); ++y) {
            for (int x = visible.left(), right = visible.right(); x <= right; ++x) {
                const double share = coverage(x, y);
                uint8_t* channel = pixels + 3 * (y * m_size.width() + x);
                // Shifts of 16, 8 and 0 take red, green and blue in turn. A channel of 200 under a
                // colour of 100 with a share of 0.25 becomes 175.
                for (int shift = 16; shift >= 0; shift -= 8, ++channel)
                    *channel = static_cast<uint8_t>(*channel * (1 - share) + ((colour >> shift) & 0xFF) * share);
            }
        }
    }

    QSize m_size;
    QByteArray m_pixels;
};

// Painted from back to front: clothes, neck, hair, face. The hair reaches 1.3 sizes above the face
// point and the skin only 0.8, so a band of hair half a size high stays visible; drawn in another
// order the face would be hidden.
void DrawBust(Canvas& canvas, QPointF face, double size, const Look& look)
{
    canvas.FillEllipse(face + QPointF(0, 3.2 * size), 1.9 * size, 1.9 * size, look.clothes);
    canvas.FillEllipse(face + QPointF(0, 1.1 * size), 0.42 * size, 0.6 * size, look.skin);
    canvas.FillEllipse(face - QPointF(0, 0.25 * size), 0.98 * size, 1.05 * size, look.hair);
    canvas.FillEllipse(face + QPointF(0, 0.15 * size), 0.82 * size, 0.95 * size, look.skin);
}

Canvas Portrait(const Look& look)
{
    Canvas canvas({120, 160}, 0xC9D6E2);
    DrawBust(canvas, {60, 66}, 30, look);
    return canvas;
}

/// A hallway as the camera at a door sees it.
Canvas Capture(const Look& look)
{
    // The background shapes come before the bust, which has to stand in front of them.
    Canvas canvas({480, 270}, 0xB8C2CC);
    canvas.FillRect({0, 205, 480, 65}, 0x77828E);
    canvas.FillRect({52, 38, 108, 167}, 0x56616D);
    canvas.FillRect({58, 44, 96, 161}, 0x9DB7C9);
    canvas.FillRect({142, 112, 5, 30}, 0xE6EBF0);
    canvas.FillRect({372, 52, 76, 72}, 0xDCE9F2);
    DrawBust(canvas, {262, 118}, 46, look);
    return canvas;
}

std::string FileName(const char* kind, uint32_t personNumber)
{
    // With eight looks, the persons 1 and 9 share number 1, and person 8 gets number 0.
    return kind + std::to_string(personNumber % Looks.size()) + ".ppm";
}

} // namespace

std::string PortraitName(uint32_t personNumber)
{
    return FileName("portrait-", personNumber);
}

std::string CaptureName(uint32_t personNumber)
{
    return FileName("capture-", personNumber);
}

bool WritePictures(const QString& dataDir)
{
    for (uint32_t i = 0; i < Looks.size(); ++i) {
        // An index below the number of looks is its own remainder, so the loop reaches each name
        // that FileName can give. It stops at the first failure and leaves the files already
        // written.
        if (!Portrait(Looks[i]).SaveAsPpm(dataDir + "/Pictures/PersonPic/" + PortraitName(i).c_str())
            || !Capture(Looks[i]).SaveAsPpm(dataDir + "/Pictures/ACSEventPic/" + CaptureName(i).c_str())) {
            return false;
        }
    }
    return true;
}

} // namespace StandIn
