// ScrambleText and UnscrambleText on any text: they never fail, never lengthen
// a text, leave out exactly the characters whose shifted code would leave the
// single-byte range (every character above 255 among them) and keep the rest
// in order, so unscrambling a scrambled text gives back its characters 0..170.
//
// Input: pairs of bytes, each one UTF-16 code unit (lone surrogates included).
#include "fuzz_check.h"
#include "kit/settings_store.h"

#include <cstdint>

namespace tavrin::fuzz {
namespace {

constexpr char16_t kShift = 85;

QString Decode(const std::uint8_t* data, std::size_t size)
{
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(char16_t(data[i] | data[i + 1] << 8)));
    return text;
}

// The characters of `text` whose codes lie within [low, high], in order.
QString Within(const QString& text, char16_t low, char16_t high)
{
    QString kept;
    for (const QChar character : text) {
        if (character.unicode() >= low && character.unicode() <= high)
            kept.append(character);
    }
    return kept;
}

void CheckShift(const QString& text, const QString& shifted, char16_t low, char16_t high, const char* direction)
{
    const auto detail = [&] {
        return QStringLiteral("%1\ninput %2\noutput %3").arg(QLatin1String(direction), Codes(text), Codes(shifted));
    };
    Check(shifted.size() <= text.size(), "the output is never longer than the input", detail);
    Check(shifted == Within(shifted, low, high), "every output character is a single-byte code", detail);
}

} // namespace
} // namespace tavrin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrin::fuzz;
    const QString text = Decode(data, size);

    const QString scrambled = tavrin::ScrambleText(text);
    CheckShift(text, scrambled, kShift, 0xFF, "scramble");
    const QString survivors = Within(text, 0, 0xFF - kShift);
    Check(tavrin::UnscrambleText(scrambled) == survivors,
          "unscramble(scramble(s)) gives back the characters 0..170 of s, in order",
          [&] { return QStringLiteral("input %1\nscrambled %2").arg(Codes(text), Codes(scrambled)); });

    const QString unscrambled = tavrin::UnscrambleText(text);
    CheckShift(text, unscrambled, 0, 0xFF - kShift, "unscramble");
    Check(tavrin::ScrambleText(unscrambled) == Within(text, kShift, 0xFF),
          "scramble(unscramble(s)) gives back the characters 85..255 of s, in order",
          [&] { return QStringLiteral("input %1\nunscrambled %2").arg(Codes(text), Codes(unscrambled)); });
    return 0;
}
