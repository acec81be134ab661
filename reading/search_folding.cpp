#include "reading/search_folding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavrin {
namespace {

constexpr char32_t kFirstLatin1 = 0xC0;
constexpr char32_t kFirstExtendedA = 0x100;
constexpr char32_t kEndExtendedA = 0x180;

// The plain letter of each code point from U+00C0 to U+017F; '.' keeps the
// character as it is (the signs of multiplication and division), '+' marks a
// letter that folds to two.
constexpr std::string_view kLatin1 = "aaaaaa+ceeeeiiiidnooooo.ouuuuy++aaaaaa+ceeeeiiiidnooooo.ouuuuy+y";
constexpr std::string_view kExtendedA = "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii++jjkkklllllll"
                                        "lllnnnnnnnnnoooooo++rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(kLatin1.size() == kFirstExtendedA - kFirstLatin1 && kExtendedA.size() == kEndExtendedA - kFirstExtendedA);

struct TwoLetters {
    char32_t codePoint;
    std::string_view letters;
};

constexpr std::array<TwoLetters, 9> kTwoLetters = {{
    {U'\u00C6', "ae"}, {U'\u00DE', "th"}, {U'\u00DF', "ss"}, {U'\u00E6', "ae"}, {U'\u00FE', "th"},
    {U'\u0132', "ij"}, {U'\u0133', "ij"}, {U'\u0152', "oe"}, {U'\u0153', "oe"},
}};

// Marks that name and transliteration put inside words: the apostrophe, the
// typographic single quotes, the modifier letter apostrophe, the acute accent
// and grave accent standing alone, and the caret of "Cho'^e'n".
constexpr std::array<char32_t, 8> kDropped = {U'\'', U'`', U'^', U'\u00B4', U'\u2018', U'\u2019', U'\u02BC', U'\u02BB'};

// Accents typed as marks of their own after the letter.
constexpr char32_t kFirstCombining = 0x300;
constexpr char32_t kEndCombining = 0x370;

// The code point that starts at `text[at]` and its length in bytes; a
// malformed sequence reads as its first byte alone, unchanged.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    const std::size_t length = lead < 0x80            ? 1
                               : (lead >> 5) == 0x6   ? 2
                               : (lead >> 4) == 0xE   ? 3
                               : (lead >> 3) == 0x1E  ? 4
                                                      : 0;
    if (length == 0 || at + length > text.size())
        return {lead, 1};
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {lead, 1};
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    return {point, length};
}

} // namespace

std::string FoldForSearch(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [point, length] = decode(text, at);
        const std::string_view original = text.substr(at, length);
        at += length;
        if (std::ranges::find(kDropped, point) != kDropped.end() || (point >= kFirstCombining && point < kEndCombining))
            continue;
        if (length == 1) {
            const char c = original[0];
            folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            continue;
        }
        char plain = '.';
        if (point >= kFirstLatin1 && point < kFirstExtendedA)
            plain = kLatin1[point - kFirstLatin1];
        else if (point >= kFirstExtendedA && point < kEndExtendedA)
            plain = kExtendedA[point - kFirstExtendedA];
        if (plain == '+')
            folded += std::ranges::find(kTwoLetters, point, &TwoLetters::codePoint)->letters;
        else if (plain == '.')
            folded += original;
        else
            folded += plain;
    }
    return folded;
}

} // namespace tavrin
