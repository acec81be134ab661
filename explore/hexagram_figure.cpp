#include "explore/hexagram_figure.h"

#include "display/hexagram_picture.h"
#include "reading/hexagram_lines.h"

#include <QPainter>

namespace tavrin::explore {
namespace {

// Half again the card's size: the page has the room, and the drawing keeps
// its proportions at any size.
constexpr double kScale = 1.5;

// The six lines in words, from the bottom as they are read and built.
QString linesDescription(int number)
{
    QStringList lines;
    for (const bool solid : HexagramLines(number))
        lines.append(solid ? HexagramFigure::tr("solid") : HexagramFigure::tr("broken"));
    return HexagramFigure::tr("Its lines from the bottom: %1").arg(lines.join(QStringLiteral(", ")));
}

} // namespace

HexagramFigure::HexagramFigure(int number, QWidget* parent)
    : QWidget(parent)
    , number_(number)
{
    setObjectName(QStringLiteral("picHexagram"));
    setAccessibleName(tr("Picture of hexagram %1").arg(number));
    setAccessibleDescription(linesDescription(number));
    setFixedSize((QSizeF(kHexagramPictureSize) * kScale).toSize());
}

void HexagramFigure::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintHexagram(painter, number_, QRectF(rect()));
}

} // namespace tavrin::explore
