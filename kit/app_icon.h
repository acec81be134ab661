#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace tavrin {

// The program's icon: the Tree of Life, ten spheres and their twenty-two
// paths on a dark blue tile, Tiphereth at its heart in the highlight colour.
// Drawn from one table, as pixels at any size and as SVG, so every size and
// the scalable file show the same picture.
QImage DrawAppIcon(int pixels);
QString AppIconSvg();

// The sizes, in pixels, that the windows' icon offers the desktop.
inline constexpr std::array kAppIconSizes{16, 24, 32, 48, 64, 128, 256};

} // namespace tavrin
