#pragma once

#include <QString>

namespace tavrin {

// `text` as a screen reader is to be given it: each run of control
// characters (a line break of any kind, a tab) read as one space. A reader
// may speak a control character by its name or stop at it; the text on
// screen keeps its line breaks.
QString SpokenText(const QString& text);

// Whether `text` holds a control character.
bool HasControlCharacter(const QString& text);

} // namespace tavrin
