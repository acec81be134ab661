#pragma once

#include <QPixmap>

namespace tavrin {

// Logical size of a hexagram card picture.
inline constexpr QSize kHexagramPictureSize{82, 77};

// The card picture of hexagram `number` (1..64): its six lines in white on
// black, the bottom line at the bottom, a broken line with a gap in its
// middle. Drawn at `devicePixelRatio` so it stays sharp on dense screens.
QPixmap DrawHexagram(int number, qreal devicePixelRatio);

} // namespace tavrin
