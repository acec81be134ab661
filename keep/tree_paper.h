#pragma once

#include "reading/sun_sign.h"

#include <QRectF>

class QPainter;

namespace tavrin {

// Paints the Tree of Life as the result window shows it after a reading of
// `sign`, as vector shapes and text filling `target` (which should have the
// diagram panel's proportions): the panel, the paths, the spheres, the path
// names with their pointers, the sign's trump name and the sphere captions,
// the reading's two spheres and its path in the highlight colour.
void PaintTree(QPainter& painter, const QRectF& target, SunSign sign);

} // namespace tavrin
