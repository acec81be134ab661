/*
 * Gives each hexagram 1 to 64 one display name, built once on first call. buildNames fills a table
 * in three passes: the path card names of every reading, then the sphere card names, then
 * kOtherNames. Whichever pass names a number first wins. Index 0 is never filled, and out-of-range
 * numbers get an empty view.
 */
#include "reading/hexagram_names.h"

#include "reading/hexagram_lines.h"
#include "reading/sign_reading.h"
#include "reading/translatable.h"

#include <array>

namespace tavrin {
namespace {

// One fixed name for a hexagram number.
struct NameRow {
    int number;
    std::string_view name;
};

// The 46 hexagrams no reading shows; the plainest rendering of the Chinese.
constexpr std::array<NameRow, 46> kOtherNames = {{
    {3, TAVRIN_TR_NOOP("tavrin::Reading", "Chun Sprouting")},
    {4, TAVRIN_TR_NOOP("tavrin::Reading", "Meng Immaturity")},
    {5, TAVRIN_TR_NOOP("tavrin::Reading", "Hsu Waiting")},
    {6, TAVRIN_TR_NOOP("tavrin::Reading", "Sung Conflict")},
    {9, TAVRIN_TR_NOOP("tavrin::Reading", "Hsiao Ch'u The Small Taming")},
    {11, TAVRIN_TR_NOOP("tavrin::Reading", "T'ai Peace")},
    {12, TAVRIN_TR_NOOP("tavrin::Reading", "P'i Obstruction")},
    {13, TAVRIN_TR_NOOP("tavrin::Reading", "T'ung Jen Fellowship")},
    {15, TAVRIN_TR_NOOP("tavrin::Reading", "Ch'ien Modesty")},
    {16, TAVRIN_TR_NOOP("tavrin::Reading", "Yu Delight")},
    {18, TAVRIN_TR_NOOP("tavrin::Reading", "Ku Decay")},
    {19, TAVRIN_TR_NOOP("tavrin::Reading", "Lin Approach")},
    {20, TAVRIN_TR_NOOP("tavrin::Reading", "Kuan Viewing")},
    {21, TAVRIN_TR_NOOP("tavrin::Reading", "Shih Ho Biting Through")},
    {22, TAVRIN_TR_NOOP("tavrin::Reading", "Pi Adornment")},
    {23, TAVRIN_TR_NOOP("tavrin::Reading", "Po Stripping Away")},
    {24, TAVRIN_TR_NOOP("tavrin::Reading", "Fu Return")},
    {25, TAVRIN_TR_NOOP("tavrin::Reading", "Wu Wang Without Falsehood")},
    {26, TAVRIN_TR_NOOP("tavrin::Reading", "Ta Ch'u The Great Taming")},
    {27, TAVRIN_TR_NOOP("tavrin::Reading", "I Nourishment")},
    {31, TAVRIN_TR_NOOP("tavrin::Reading", "Hsien Influence")},
    {32, TAVRIN_TR_NOOP("tavrin::Reading", "Heng Constancy")},
    {33, TAVRIN_TR_NOOP("tavrin::Reading", "Tun Retreat")},
    {34, TAVRIN_TR_NOOP("tavrin::Reading", "Ta Chuang Great Strength")},
    {35, TAVRIN_TR_NOOP("tavrin::Reading", "Chin Advance")},
    {36, TAVRIN_TR_NOOP("tavrin::Reading", "Ming I Brightness Dimmed")},
    {37, TAVRIN_TR_NOOP("tavrin::Reading", "Chia Jen The Family")},
    {38, TAVRIN_TR_NOOP("tavrin::Reading", "K'uei Opposition")},
    {39, TAVRIN_TR_NOOP("tavrin::Reading", "Chien Hardship")},
    {40, TAVRIN_TR_NOOP("tavrin::Reading", "Hsieh Release")},
    {41, TAVRIN_TR_NOOP("tavrin::Reading", "Sun Decrease")},
    {42, TAVRIN_TR_NOOP("tavrin::Reading", "I Increase")},
    {43, TAVRIN_TR_NOOP("tavrin::Reading", "Kuai Breakthrough")},
    {44, TAVRIN_TR_NOOP("tavrin::Reading", "Kou Meeting")},
    {45, TAVRIN_TR_NOOP("tavrin::Reading", "Ts'ui Gathering Together")},
    {46, TAVRIN_TR_NOOP("tavrin::Reading", "Sheng Rising")},
    {47, TAVRIN_TR_NOOP("tavrin::Reading", "K'un Exhaustion")},
    {48, TAVRIN_TR_NOOP("tavrin::Reading", "Ching The Well")},
    {49, TAVRIN_TR_NOOP("tavrin::Reading", "Ko Revolution")},
    {50, TAVRIN_TR_NOOP("tavrin::Reading", "Ting The Cauldron")},
    {53, TAVRIN_TR_NOOP("tavrin::Reading", "Chien Gradual Progress")},
    {55, TAVRIN_TR_NOOP("tavrin::Reading", "Feng Abundance")},
    {56, TAVRIN_TR_NOOP("tavrin::Reading", "Lu The Traveler")},
    {59, TAVRIN_TR_NOOP("tavrin::Reading", "Huan Dispersion")},
    {60, TAVRIN_TR_NOOP("tavrin::Reading", "Chieh Limitation")},
    {62, TAVRIN_TR_NOOP("tavrin::Reading", "Hsiao Kuo Small Excess")},
}};

// A reading names the same card differently in different slots ("K'an The
// Abysmal(Water)"); the first name it shows wins: a path card's name before
// a sphere card's, signs in zodiac order.
std::array<std::string_view, kHexagramCount + 1> buildNames()
{
    // Value-initialized to empty views; an empty slot means no name has been given yet.
    std::array<std::string_view, kHexagramCount + 1> names{};
    // Fills a slot only while it is empty. An empty name fills nothing, so a later pass can still
    // name that number.
    const auto give = [&names](int number, std::string_view name) {
        if (names[static_cast<std::size_t>(number)].empty())
            names[static_cast<std::size_t>(number)] = name;
    };
    // The path card names come first, so they win over any sphere card name for the same number.
    for (const SunSign sign : kAllSigns) {
        for (const NamedCard& card : ReadingFor(sign).pathCards)
            give(card.number, card.name);
    }
    // Then the two sphere cards of each reading, in zodiac order.
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        give(reading.sphereOne->hexagram, reading.sphereOneCardName);
        give(reading.sphereTwo->hexagram, reading.sphereTwoCardName);
    }
    // The fixed names come last, so a number a reading has already named keeps the reading's name.
    for (const NameRow& row : kOtherNames)
        give(row.number, row.name);
    return names;
}

} // namespace

std::string_view HexagramName(int number)
{
    static const std::array<std::string_view, kHexagramCount + 1> names = buildNames();
    // Numbers outside 1 to 64, and any number no pass named, return an empty view.
    return number >= 1 && number <= kHexagramCount ? names[static_cast<std::size_t>(number)] : std::string_view{};
}

} // namespace tavrin
