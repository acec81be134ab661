#pragma once

#include <QPixmap>

class QPainter;

namespace tavrin {

// Logical size of a hexagram card picture.
inline constexpr QSize kHexagramPictureSize{82, 77};

// Paints the card picture of hexagram `number` (1..64) into `target`: its six
// lines in white on black, the bottom line at the bottom, a broken line with
// a gap in its middle, as shapes that keep their proportions at any size.
void PaintHexagram(QPainter& painter, int number, const QRectF& target);

// The card picture at its logical size, drawn at `devicePixelRatio` so it
// stays sharp on dense screens.
QPixmap DrawHexagram(int number, qreal devicePixelRatio);

} // namespace tavrin
