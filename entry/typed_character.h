#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace tavrin {

// The character code (single-byte, as a classic key-press handler sees it)
// that a key press types: letters by the Shift state, Ctrl+letter as its
// control code 1..26, Backspace 8, Enter 13, Esc 27, the blank 32, other
// Latin-1 keys by their own code and any other character as '?' (63), which
// is what a single-byte code page makes of it. None for keys that type
// nothing: arrows, Tab, Delete, function keys, Alt and Meta combinations,
// modifiers alone.
//
// Worked out from the key and its modifiers, not from the event's text,
// because window systems disagree on that text (Ctrl+V brings "v" on one,
// code 22 on another). The text counts only for a key the window system
// could not name (key 0), which still types it.
std::optional<int> TypedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text);

} // namespace tavrin
