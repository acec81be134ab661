#pragma once

#include <QString>
#include <QStringView>

namespace tavrin {

// How big a text is in some measure: UTF-8 bytes, UTF-16 units.
using TextSize = qsizetype (*)(QStringView text);

// `text` when its `size` is at most `room`; otherwise its longest start in
// whole characters as a reader sees them (never half a letter with its
// accent, nor half a surrogate pair) that fits in `room` with an ellipsis
// after it.
QString ElidedText(const QString& text, qsizetype room, TextSize size);

} // namespace tavrin
