#include "reading/trigrams.h"

#include "reading/hexagram_lines.h"

#include <algorithm>
#include <string>

namespace tavrin {
namespace {

constexpr std::array<Trigram, 8> kTrigrams = {{
    {"111", "Ch'ien", "Heaven"},
    {"000", "K'un", "Earth"},
    {"100", "Chen", "Thunder"},
    {"010", "K'an", "Water"},
    {"001", "Ken", "Mountain"},
    {"011", "Sun", "Wind"},
    {"101", "Li", "Fire"},
    {"110", "Tui", "Lake"},
}};

// The trigram of three of the hexagram's lines, from line `first` upwards.
const Trigram& trigramAt(int number, std::size_t first)
{
    const std::array<bool, 6> lines = HexagramLines(number);
    std::string pattern;
    for (std::size_t i = first; i < first + 3; ++i)
        pattern += lines[i] ? '1' : '0';
    // Every pattern of three lines is one of the eight.
    return *std::ranges::find(kTrigrams, pattern, &Trigram::lines);
}

} // namespace

const std::array<Trigram, 8>& Trigrams()
{
    return kTrigrams;
}

const Trigram& LowerTrigram(int number)
{
    return trigramAt(number, 0);
}

const Trigram& UpperTrigram(int number)
{
    return trigramAt(number, 3);
}

} // namespace tavrin
