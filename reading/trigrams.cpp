/*
 * Names the lower and upper trigram of a hexagram. It reads three of the hexagram's six lines,
 * bottom first, into a pattern of three characters and finds that pattern in a fixed table of the
 * eight trigrams.
 */
#include "reading/trigrams.h"

#include "reading/hexagram_lines.h"
#include "reading/translatable.h"

#include <algorithm>
#include <string>

namespace tavrin {
namespace {

// The line strings use the same bottom-first order as the pattern trigramAt builds, so each entry
// is found by exact string match.
constexpr std::array<Trigram, 8> kTrigrams = {{
    {"111", TAVRIN_TR_NOOP("tavrin::Reading", "Ch'ien"), TAVRIN_TR_NOOP("tavrin::Reading", "Heaven")},
    {"000", TAVRIN_TR_NOOP("tavrin::Reading", "K'un"), TAVRIN_TR_NOOP("tavrin::Reading", "Earth")},
    {"100", TAVRIN_TR_NOOP("tavrin::Reading", "Chen"), TAVRIN_TR_NOOP("tavrin::Reading", "Thunder")},
    {"010", TAVRIN_TR_NOOP("tavrin::Reading", "K'an"), TAVRIN_TR_NOOP("tavrin::Reading", "Water")},
    {"001", TAVRIN_TR_NOOP("tavrin::Reading", "Ken"), TAVRIN_TR_NOOP("tavrin::Reading", "Mountain")},
    {"011", TAVRIN_TR_NOOP("tavrin::Reading", "Sun"), TAVRIN_TR_NOOP("tavrin::Reading", "Wind")},
    {"101", TAVRIN_TR_NOOP("tavrin::Reading", "Li"), TAVRIN_TR_NOOP("tavrin::Reading", "Fire")},
    {"110", TAVRIN_TR_NOOP("tavrin::Reading", "Tui"), TAVRIN_TR_NOOP("tavrin::Reading", "Lake")},
}};

// The trigram of three of the hexagram's lines, from line `first` upwards.
const Trigram& trigramAt(int number, std::size_t first)
{
    const std::array<bool, 6> lines = HexagramLines(number);
    // A solid line adds '1' and a broken one '0', so solid, broken, broken gives "100", Chen,
    // Thunder.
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
