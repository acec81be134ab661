#include "entry/typed_character.h"

#include <array>
#include <utility>

namespace tavrin {
namespace {

constexpr int kUnmappable = '?';

// Keys outside the printable range that still type a character.
constexpr std::array<std::pair<int, int>, 5> kControlKeys{{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
}};

bool IsLetterKey(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

} // namespace

std::optional<int> TypedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if ((key == 0 || key == Qt::Key_unknown) && !text.isEmpty())
        key = text.front().toUpper().unicode();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    for (const auto& [controlKey, code] : kControlKeys) {
        if (key == controlKey)
            return code;
    }
    if (IsLetterKey(key)) {
        if (modifiers & Qt::ControlModifier)
            return key - Qt::Key_A + 1;
        return (modifiers & Qt::ShiftModifier) ? key : key - 'A' + 'a';
    }
    if (modifiers & Qt::ControlModifier)
        return std::nullopt;
    if (key > Qt::Key_Space && key <= 0xff)
        return key;
    // Qt's special keys (arrows, Tab, F1 ...) start at 0x01000000; below that
    // a key is the Unicode character it types.
    if (key > 0xff && key < Qt::Key_Escape)
        return kUnmappable;
    return std::nullopt;
}

} // namespace tavrin
