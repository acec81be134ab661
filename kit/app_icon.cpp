/*
 * Paints the program's icon, a ten-sphere Tree on a rounded tile, from fixed coordinates on a
 * 64-unit grid, either into a transparent ARGB image of any square size or as SVG text. Both
 * outputs read the same sphere table, path pairs, tile constants and colours, and draw in the same
 * order: tile, then all paths, then the spheres on top, with position six in its own colour. Only
 * the raster version adjusts path width and sphere size for small icons; the SVG always uses the
 * base values.
 */
#include "kit/app_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <utility>

namespace tavrin {
namespace {

// The drawing lives on a 64 x 64 grid.
constexpr double kGrid = 64.0;
constexpr double kTileInset = 2.0;
constexpr double kTileRadius = 12.0;
constexpr double kSphereRadius = 3.6;
constexpr double kPathWidth = 1.8;

struct Point {
    double x;
    double y;
};

// Keter, Chokmah, Binah, Chesed, Gevurah, Tiphereth, Netzach, Hod, Yesod,
// Malkhuth: three pillars, Chokmah on the right as the Tree faces you, the
// heights in the proportions of the reading window's diagram.
constexpr std::array<Point, 10> kSpheres = {{
    {32, 8.5}, {45, 15.5}, {19, 15.5}, {45, 26}, {19, 26},
    {32, 33.8}, {45, 40.8}, {19, 40.8}, {32, 47.7}, {32, 55.5},
}};

// The twenty-two paths, by sphere position (1 Keter .. 10 Malkhuth).
constexpr std::array<std::pair<int, int>, 22> kPaths = {{
    {1, 2}, {1, 3}, {1, 6}, {2, 3}, {2, 4}, {2, 6}, {3, 5}, {3, 6}, {4, 5}, {4, 6}, {4, 7},
    {5, 6}, {5, 8}, {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {7, 10}, {8, 9}, {8, 10}, {9, 10},
}};

constexpr int kHeart = 6; // Tiphereth

const QColor kTile{0, 0, 64};
const QColor kTileEdge{64, 64, 160};
const QColor kPath{150, 200, 255};
const QColor kSphere{255, 214, 90};
const QColor kHeartColour{236, 28, 210};

// Positions are one-based, as in kPaths, so position 1 reads element 0; it takes 1 to 10.
Point sphere(int position)
{
    return kSpheres[static_cast<std::size_t>(position - 1)];
}

} // namespace

QImage DrawAppIcon(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling by pixels / 64 lets every later coordinate stay on the grid: at 128 pixels each grid
    // unit is two pixels.
    painter.scale(pixels / kGrid, pixels / kGrid);

    painter.setPen(QPen(kTileEdge, 1.5));
    painter.setBrush(kTile);
    // The tile is inset by 2 on each side, so it spans 2 to 62 on both axes, with corners of
    // radius 12.
    painter.drawRoundedRect(QRectF(kTileInset, kTileInset, kGrid - 2 * kTileInset, kGrid - 2 * kTileInset),
                            kTileRadius, kTileRadius);

    // A small icon keeps the spheres apart as distinct dots: its paths are one
    // device pixel wide and its spheres a little larger.
    const bool small = pixels < 32;
    // kGrid / pixels is one device pixel in grid units: at 16 pixels that is 4 units, which the
    // scale of 0.25 turns back into one pixel.
    const double pathWidth = small ? kGrid / pixels : kPathWidth;
    // At small sizes the radius grows from 3.6 to 4.32 grid units.
    const double sphereRadius = small ? kSphereRadius * 1.2 : kSphereRadius;
    painter.setPen(QPen(kPath, pathWidth, Qt::SolidLine, Qt::RoundCap));
    // Paths are drawn before the spheres so each sphere's dot covers the ends of the lines that
    // meet it.
    for (const auto& [from, to] : kPaths)
        painter.drawLine(QPointF(sphere(from).x, sphere(from).y), QPointF(sphere(to).x, sphere(to).y));

    painter.setPen(Qt::NoPen);
    for (int position = 1; position <= 10; ++position) {
        painter.setBrush(position == kHeart ? kHeartColour : kSphere);
        painter.drawEllipse(QPointF(sphere(position).x, sphere(position).y), sphereRadius, sphereRadius);
    }
    return image;
}

QString AppIconSvg()
{
    // Four significant digits in 'g' form write values such as 8.5 and 40.8 as they are, with no
    // trailing zeros.
    const auto number = [](double value) { return QString::number(value, 'g', 4); };
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                                 "viewBox=\"0 0 64 64\">\n");
    // %1 and %2 each appear twice, so one argument fills both x and y, and one both width and
    // height.
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\" "
                          "stroke=\"%5\" stroke-width=\"1.5\"/>\n")
               .arg(number(kTileInset), number(kGrid - 2 * kTileInset), number(kTileRadius), kTile.name(),
                    kTileEdge.name());
    // The group carries the stroke shared by every path line inside it, so each line element needs
    // only its end points.
    svg += QStringLiteral("  <g stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\">\n")
               .arg(kPath.name(), number(kPathWidth));
    for (const auto& [from, to] : kPaths) {
        svg += QStringLiteral("    <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"/>\n")
                   .arg(number(sphere(from).x), number(sphere(from).y), number(sphere(to).x), number(sphere(to).y));
    }
    svg += QStringLiteral("  </g>\n");
    for (int position = 1; position <= 10; ++position) {
        svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                   .arg(number(sphere(position).x), number(sphere(position).y), number(kSphereRadius),
                        (position == kHeart ? kHeartColour : kSphere).name());
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

} // namespace tavrin
