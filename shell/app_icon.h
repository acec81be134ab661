#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace tavrin {

// The program's icon: the Tree of Life, ten spheres and their twenty-two
// paths on a dark blue tile, Tiphereth at its heart in the highlight colour.
// Drawn from one table, as pixels at any size and as SVG, so every size and
// the scalable file show the same picture.
QImage DrawAppIcon(int pixels);
QString AppIconSvg();
QIcon AppIcon();

} // namespace tavrin
