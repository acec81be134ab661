#pragma once

#include "kit/look.h"

#include <QFont>

namespace tavrin {

// The program's typeface for paper. Letters are set one by one, never joined
// into ligatures, so that text copied out of a saved reading is the text that
// was written ("fi", not its ligature).
inline QFont PaperFont(double pointSize, bool bold, bool underline = false)
{
    QFont font = VerdanaFont(pointSize, bold, underline);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace tavrin
