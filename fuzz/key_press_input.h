#pragma once

#include <QString>
#include <Qt>

#include <cstdint>
#include <optional>
#include <span>

namespace tavrin::fuzz {

// One key press as a window system may hand it to the focused name box.
struct KeyPress {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    // Set when the press types this character: a key bringing its own text
    // with no Ctrl, Alt or Meta, or Ctrl with a letter, which types the
    // letter's control code.
    std::optional<QChar> typed;
};

// Reads key presses from fuzzer bytes, front to back:
//   a byte 0x20..0xFF   types that Latin-1 character, nothing held down;
//   a byte 0x00..0x1F   starts a full press, the byte's bits being the
//                       modifiers held (Shift 1, Ctrl 2, Alt 4, Meta 8,
//                       keypad 16), followed by
//       a key byte      0x20..0xFF the key of that character, below 0x20 one
//                       of the keys that type no Latin-1 character (Backspace,
//                       arrows, Paste, a key without a name, ...);
//       a form byte     bit 2 adds AltGr; bits 0-1 choose the text: 0 the
//                       key's own text, 1 none, 2 the control code of a
//                       Ctrl+letter, 3 the Latin-1 character of one more byte.
// Missing bytes at the end read as 0.
class KeyPressInput {
public:
    explicit KeyPressInput(std::span<const std::uint8_t> bytes);

    bool atEnd() const;
    KeyPress next();

private:
    std::uint8_t byte();

    std::span<const std::uint8_t> bytes_;
};

} // namespace tavrin::fuzz
