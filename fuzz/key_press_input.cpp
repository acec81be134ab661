#include "key_press_input.h"

#include <array>

namespace tavrin::fuzz {
namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Keys chosen by a key byte below 0x20, with the text they bring.
struct SpecialKey {
    int key;
    const char16_t* text;
    bool character = false; // a key that types its text, not an editing key
};

constexpr std::array<SpecialKey, 32> kSpecialKeys{{
    {0, u""},  // a key the window system could not name
    {Qt::Key_unknown, u""},
    {Qt::Key_Backspace, u"\b"},
    {Qt::Key_Return, u"\r"},
    {Qt::Key_Enter, u"\r"},
    {Qt::Key_Escape, u"\x1b"},
    {Qt::Key_Tab, u"\t"},
    {Qt::Key_Backtab, u""},
    {Qt::Key_Delete, u"\x7f"},
    {Qt::Key_Insert, u""},
    {Qt::Key_Home, u""},
    {Qt::Key_End, u""},
    {Qt::Key_Left, u""},
    {Qt::Key_Right, u""},
    {Qt::Key_Up, u""},
    {Qt::Key_Down, u""},
    {Qt::Key_PageUp, u""},
    {Qt::Key_PageDown, u""},
    {Qt::Key_Paste, u""},
    {Qt::Key_Copy, u""},
    {Qt::Key_Cut, u""},
    {Qt::Key_Undo, u""},
    {Qt::Key_Redo, u""},
    {Qt::Key_Clear, u""},
    {Qt::Key_F1, u""},
    {Qt::Key_F18, u""},
    {Qt::Key_CapsLock, u""},
    {Qt::Key_Shift, u""},
    {Qt::Key_Alt, u""},
    // Characters outside Latin-1: Cyrillic zhe, the euro sign, an emoji.
    {0x0416, u"\u0436", true},
    {0x20AC, u"\u20AC", true},
    {0x1F600, u"\U0001F600", true},
}};

// The key that types a Latin-1 character, as Qt names keys: upper-case
// letters, and no name for the control characters 0x7F..0x9F.
int KeyOf(char16_t character)
{
    if (character >= 0x7F && character <= 0x9F)
        return 0;
    const char16_t upper = QChar(character).toUpper().unicode();
    return upper <= 0xFF ? upper : character;
}

} // namespace

KeyPressInput::KeyPressInput(std::span<const std::uint8_t> bytes)
    : bytes_(bytes)
{
}

bool KeyPressInput::atEnd() const
{
    return bytes_.empty();
}

std::uint8_t KeyPressInput::byte()
{
    if (bytes_.empty())
        return 0;
    const std::uint8_t value = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return value;
}

KeyPress KeyPressInput::next()
{
    const std::uint8_t first = byte();
    if (first >= 0x20) {
        const QChar character(char16_t{first});
        return {KeyOf(first), Qt::NoModifier, QString(character), character};
    }

    Qt::KeyboardModifiers modifiers;
    constexpr std::array kModifierBits{Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier,
                                       Qt::KeypadModifier};
    for (size_t bit = 0; bit < kModifierBits.size(); ++bit) {
        if (first & (1u << bit))
            modifiers |= kModifierBits[bit];
    }
    const std::uint8_t keyByte = byte();
    const std::uint8_t form = byte();
    if (form & 4)
        modifiers |= Qt::GroupSwitchModifier;

    KeyPress press{};
    press.modifiers = modifiers;
    bool isCharacter = true;
    if (keyByte >= 0x20) {
        press.key = KeyOf(keyByte);
        press.text = QChar(char16_t{keyByte});
    } else {
        const SpecialKey& special = kSpecialKeys[keyByte];
        press.key = special.key;
        press.text = QString::fromUtf16(special.text);
        isCharacter = special.character;
    }
    const bool letter = press.key >= Qt::Key_A && press.key <= Qt::Key_Z;
    const QChar controlCode(char16_t(press.key - Qt::Key_A + 1));
    switch (form & 3) {
    case 0:
        break;
    case 1:
        press.text.clear();
        break;
    case 2:
        if (letter)
            press.text = controlCode;
        break;
    case 3:
        press.text = QChar(char16_t{byte()});
        break;
    }

    const bool plain = !(modifiers & kCommandModifiers);
    const bool ownText = (form & 3) == 0 && isCharacter;
    // A key without a name types the printable character it brings.
    const bool unnamed = press.key == 0 || press.key == Qt::Key_unknown;
    const bool unnamedTyping = unnamed && (form & 3) == 3 && press.text.front() >= u' ';
    if (plain && (ownText || unnamedTyping))
        press.typed = press.text.front();
    // Ctrl with a letter types the letter's control code (Ctrl+V is 22),
    // whatever text the window system brings with it.
    if (letter && (modifiers & kCommandModifiers) == Qt::ControlModifier)
        press.typed = controlCode;
    return press;
}

} // namespace tavrin::fuzz
