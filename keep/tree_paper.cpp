/*
 * Draws the Tree of Life for a sign's reading onto any painter, working in twips on the diagram
 * panel's grid and scaling that grid to fit the target rectangle. PaintTree looks up the reading's
 * two spheres and the path between them, then paints back to front: panel fill, paths, spheres
 * with Daat's dotted outline, pointers, path labels, the trump label and the sphere captions. The
 * painter's state is saved at the start and restored at the end, so the caller's transform, pen
 * and brush come back unchanged.
 */
#include "keep/tree_paper.h"

#include "display/diagram_shapes.h"
#include "display/panes.h"
#include "display/text_look.h"
#include "display/tree_geometry.h"
#include "keep/paper_font.h"
#include "kit/look.h"
#include "reading/sign_reading.h"
#include "reading/window_settings.h"

#include <QPainter>

namespace tavrin {
namespace {

// The drawing's unit is the twip; the screen's pixel is 15 of them, and a
// point 20.
constexpr int kTwipsPerPixel = 15;
constexpr int kTwipsPerPoint = 20;

// The size is set in grid units rather than as a point size, so a 10-point look becomes a 200-unit
// font that the painter's scale then shrinks along with the rest of the drawing.
QFont twipsFont(const TextLook& look)
{
    QFont font = PaperFont(look.points, look.bold, look.underline);
    font.setPixelSize(qRound(look.points * kTwipsPerPoint));
    return font;
}

// Text as a fitted label of the window shows it, from its top left corner.
void drawLabel(QPainter& painter, const TextLook& look, QPoint topLeft, const QString& caption)
{
    painter.setFont(twipsFont(look));
    painter.setPen(look.colour);
    // TextDontClip lets a caption larger than the panel-sized box still be drawn whole; the
    // rectangle only anchors the top left corner.
    painter.drawText(QRect(topLeft, tree::kPanelSize), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, caption);
}

} // namespace

void PaintTree(QPainter& painter, const QRectF& target, SunSign sign)
{
    const SignReading& reading = ReadingFor(sign);
    const QColor highlight(kHighlight.red, kHighlight.green, kHighlight.blue);
    const int markedOne = reading.sphereOne->diagramIndex();
    const int markedTwo = reading.sphereTwo->diagramIndex();
    // Kept as a pointer so the paths loop can mark its row by address; only that row of kPaths
    // itself is highlighted.
    const tree::PathRow* markedPath = tree::PathBetween(reading.sphereOne->position, reading.sphereTwo->position);

    painter.save();
    painter.translate(target.topLeft());
    // Each axis scales on its own, so a target of other proportions stretches the drawing rather
    // than leaving margins.
    painter.scale(target.width() / tree::kPanelSize.width(), target.height() / tree::kPanelSize.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(), tree::kPanelSize), colour::kDarkBlue);

    for (const tree::PathRow& path : tree::kPaths) {
        const QColor colour = &path == markedPath ? highlight : tree::kUnmarked;
        // Widths are given in screen pixels and turned into twips here: a width of 2 becomes 30
        // grid units.
        painter.setPen(QPen(colour, tree::kPathWidth * kTwipsPerPixel, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(path.line);
    }

    for (int i = 0; i < tree::kSphereCount; ++i) {
        const QRect circle = tree::kSpheres[i].circle();
        painter.setPen(Qt::NoPen);
        // A sphere is highlighted if it is either of the reading's two; every other sphere takes
        // the unmarked colour.
        painter.setBrush(i == markedOne || i == markedTwo ? highlight : tree::kUnmarked);
        painter.drawEllipse(circle);
        // Daat gets a dotted outline over its fill, one screen pixel (15 twips) wide.
        if (i == tree::kDaat) {
            painter.setPen(QPen(tree::kDaatOutline, kTwipsPerPixel, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle);
        }
    }

    // All pointers are drawn before any label, so no pointer line is painted over a label's text.
    painter.setPen(QPen(tree::kPointerColour, tree::kPointerWidth * kTwipsPerPixel, Qt::SolidLine, Qt::RoundCap));
    for (const tree::PathNameRow& row : tree::kPathNames)
        painter.drawLine(row.pointer);
    for (const tree::PathNameRow& row : tree::kPathNames)
        drawLabel(painter, look::kPathLabel, {row.left, row.top}, ReadingValue(row.caption));

    const tree::TrumpRow& trump = tree::TrumpOf(sign);
    drawLabel(painter, look::kTrumpLabel, {trump.left, trump.top}, tree::TrumpCaption(sign));

    painter.setFont(twipsFont(look::kSphereLabel));
    painter.setPen(look::kSphereLabel.colour);
    // Sphere captions come last so they sit on top of the filled circles, centred in each sphere's
    // label rectangle.
    for (const tree::SphereRow& sphere : tree::kSpheres)
        painter.drawText(sphere.label(), Qt::AlignCenter, StackedCaption(ReadingValue(sphere.caption)));

    painter.restore();
}

} // namespace tavrin
