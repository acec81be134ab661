/*
 * Checks that HexagramLines draws every hexagram of the King Wen sequence from the two trigrams
 * that kImages names for it, taking the line patterns from kTrigrams. It also checks that odd and
 * even neighbours pair up by reversal or complement, that a few well-known figures come out right,
 * and that numbers outside 1 to kHexagramCount draw all broken lines. LowerTrigram and
 * UpperTrigram are tested against the same images and against the lines, so the trigram table and
 * the line table can't drift apart.
 */
#include "reading/hexagram_lines.h"
#include "reading/trigrams.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

namespace tavrin {
namespace {

using Lines = std::array<bool, 6>;

// Trigrams by element, bottom line first.
const std::map<std::string, std::array<bool, 3>> kTrigrams = {
    {"heaven", {true, true, true}},    {"earth", {false, false, false}}, {"thunder", {true, false, false}},
    {"water", {false, true, false}},   {"mountain", {false, false, true}}, {"wind", {false, true, true}},
    {"fire", {true, false, true}},     {"lake", {true, true, false}},
};

// The King Wen sequence told as images: upper trigram over lower trigram.
const char* const kImages[64][2] = {
    {"heaven", "heaven"}, {"earth", "earth"},       {"water", "thunder"},   {"mountain", "water"},
    {"water", "heaven"},  {"heaven", "water"},      {"earth", "water"},     {"water", "earth"},
    {"wind", "heaven"},   {"heaven", "lake"},       {"earth", "heaven"},    {"heaven", "earth"},
    {"heaven", "fire"},   {"fire", "heaven"},       {"earth", "mountain"},  {"thunder", "earth"},
    {"lake", "thunder"},  {"mountain", "wind"},     {"earth", "lake"},      {"wind", "earth"},
    {"fire", "thunder"},  {"mountain", "fire"},     {"mountain", "earth"},  {"earth", "thunder"},
    {"heaven", "thunder"}, {"mountain", "heaven"},  {"mountain", "thunder"}, {"lake", "wind"},
    {"water", "water"},   {"fire", "fire"},         {"lake", "mountain"},   {"thunder", "wind"},
    {"heaven", "mountain"}, {"thunder", "heaven"},  {"fire", "earth"},      {"earth", "fire"},
    {"wind", "fire"},     {"fire", "lake"},         {"water", "mountain"},  {"thunder", "water"},
    {"mountain", "lake"}, {"wind", "thunder"},      {"lake", "heaven"},     {"heaven", "wind"},
    {"lake", "earth"},    {"earth", "wind"},        {"lake", "water"},      {"water", "wind"},
    {"lake", "fire"},     {"fire", "wind"},         {"thunder", "thunder"}, {"mountain", "mountain"},
    {"wind", "mountain"}, {"thunder", "lake"},      {"thunder", "fire"},    {"fire", "mountain"},
    {"wind", "wind"},     {"lake", "lake"},         {"wind", "water"},      {"water", "lake"},
    {"wind", "lake"},     {"thunder", "mountain"},  {"water", "fire"},      {"fire", "water"},
};

// Renders six lines bottom first as '1' for solid and '0' for broken, so failures print a readable
// figure; for example, heaven below and earth above gives "111000".
std::string drawn(const Lines& lines)
{
    std::string s;
    for (bool solid : lines)
        s += solid ? '1' : '0';
    return s;
}

TEST(HexagramLines, AreTheLowerTrigramBelowTheUpper)
{
    for (int number = 1; number <= kHexagramCount; ++number) {
        // Row number - 1 holds the upper image at [0] and the lower at [1]. map::at throws on an
        // image name missing from kTrigrams, so a misspelt row fails the test instead of drawing a
        // wrong figure.
        const auto& upper = kTrigrams.at(kImages[number - 1][0]);
        const auto& lower = kTrigrams.at(kImages[number - 1][1]);
        // Lines is bottom first, so the lower trigram fills positions 0 to 2 and the upper fills 3
        // to 5.
        const Lines expected = {lower[0], lower[1], lower[2], upper[0], upper[1], upper[2]};
        EXPECT_EQ(drawn(HexagramLines(number)), drawn(expected)) << "hexagram " << number;
    }
}

// In the King Wen sequence each even hexagram is its odd partner turned upside
// down, or, where that changes nothing, with every line changed.
TEST(HexagramLines, PairUpAsTheSequenceDoes)
{
    std::set<std::string> distinct;
    for (int odd = 1; odd < kHexagramCount; odd += 2) {
        const Lines first = HexagramLines(odd);
        const Lines second = HexagramLines(odd + 1);
        Lines turned{};
        Lines changed{};
        for (int i = 0; i < 6; ++i) {
            // Reversing index i to 5 - i turns the figure upside down, while changed flips every
            // line in place.
            turned[i] = first[5 - i];
            changed[i] = !first[i];
        }
        // Where reversal leaves the figure unchanged, the partner is the complement instead.
        // Hexagram 1, "111111", reads the same reversed, so hexagram 2 must be "000000".
        EXPECT_EQ(second, turned == first ? changed : turned) << "hexagrams " << odd << " and " << odd + 1;
        distinct.insert(drawn(first));
        distinct.insert(drawn(second));
    }
    // Every number from 1 to 64 is visited once, so 64 distinct drawings mean no two hexagrams
    // share a figure.
    EXPECT_EQ(distinct.size(), 64u);
}

TEST(HexagramLines, WellKnownFigures)
{
    EXPECT_EQ(drawn(HexagramLines(1)), "111111");
    EXPECT_EQ(drawn(HexagramLines(2)), "000000");
    EXPECT_EQ(drawn(HexagramLines(11)), "111000"); // heaven below, earth above
    EXPECT_EQ(drawn(HexagramLines(63)), "101010");
    EXPECT_EQ(drawn(HexagramLines(64)), "010101");
}

// The trigrams a hexagram's page names are read from its lines: each the
// image the sequence gives it, lower and upper.
TEST(Trigrams, OfEveryHexagramAreTheSequencesImages)
{
    for (int number = 1; number <= kHexagramCount; ++number) {
        SCOPED_TRACE("hexagram " + std::to_string(number));
        std::string lower(LowerTrigram(number).image);
        std::string upper(UpperTrigram(number).image);
        for (std::string* image : {&lower, &upper})
            image->front() = static_cast<char>(std::tolower(static_cast<unsigned char>(image->front())));
        EXPECT_EQ(upper, kImages[number - 1][0]);
        EXPECT_EQ(lower, kImages[number - 1][1]);
        // And back: the two trigrams' lines, lower first, are the six.
        EXPECT_EQ(std::string(LowerTrigram(number).lines) + std::string(UpperTrigram(number).lines),
                  drawn(HexagramLines(number)));
    }
}

TEST(Trigrams, WellKnownPairsByName)
{
    struct Case {
        int number;
        std::string_view lower, upper;
    };
    const Case cases[] = {
        {1, "Ch'ien", "Ch'ien"}, {2, "K'un", "K'un"}, {11, "Ch'ien", "K'un"}, {12, "K'un", "Ch'ien"},
        {17, "Chen", "Tui"},     {29, "K'an", "K'an"}, {30, "Li", "Li"},       {57, "Sun", "Sun"},
        {52, "Ken", "Ken"},      {61, "Tui", "Sun"},   {63, "Li", "K'an"},     {64, "K'an", "Li"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LowerTrigram(c.number).name, c.lower) << "hexagram " << c.number;
        EXPECT_EQ(UpperTrigram(c.number).name, c.upper) << "hexagram " << c.number;
    }
    std::set<std::string_view> names;
    for (const Trigram& trigram : Trigrams())
        names.insert(trigram.name);
    // Eight distinct names mean the trigram list holds no duplicates under different slots.
    EXPECT_EQ(names.size(), 8u);
}

TEST(HexagramLines, NumbersOutsideTheSequenceDrawNothingSolid)
{
    EXPECT_EQ(drawn(HexagramLines(0)), "000000");
    EXPECT_EQ(drawn(HexagramLines(65)), "000000");
}

} // namespace
} // namespace tavrin
