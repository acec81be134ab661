#include "reading/hexagram_names.h"

#include "reading/hexagram_lines.h"
#include "reading/sign_reading.h"

#include <array>

namespace tavrin {
namespace {

struct NameRow {
    int number;
    std::string_view name;
};

// The 46 hexagrams no reading shows; the plainest rendering of the Chinese.
constexpr std::array<NameRow, 46> kOtherNames = {{
    {3, "Chun Sprouting"},           {4, "Meng Immaturity"},
    {5, "Hsu Waiting"},              {6, "Sung Conflict"},
    {9, "Hsiao Ch'u The Small Taming"}, {11, "T'ai Peace"},
    {12, "P'i Obstruction"},         {13, "T'ung Jen Fellowship"},
    {15, "Ch'ien Modesty"},          {16, "Yu Delight"},
    {18, "Ku Decay"},                {19, "Lin Approach"},
    {20, "Kuan Viewing"},            {21, "Shih Ho Biting Through"},
    {22, "Pi Adornment"},            {23, "Po Stripping Away"},
    {24, "Fu Return"},               {25, "Wu Wang Without Falsehood"},
    {26, "Ta Ch'u The Great Taming"}, {27, "I Nourishment"},
    {31, "Hsien Influence"},         {32, "Heng Constancy"},
    {33, "Tun Retreat"},             {34, "Ta Chuang Great Strength"},
    {35, "Chin Advance"},            {36, "Ming I Brightness Dimmed"},
    {37, "Chia Jen The Family"},     {38, "K'uei Opposition"},
    {39, "Chien Hardship"},          {40, "Hsieh Release"},
    {41, "Sun Decrease"},            {42, "I Increase"},
    {43, "Kuai Breakthrough"},       {44, "Kou Meeting"},
    {45, "Ts'ui Gathering Together"}, {46, "Sheng Rising"},
    {47, "K'un Exhaustion"},         {48, "Ching The Well"},
    {49, "Ko Revolution"},           {50, "Ting The Cauldron"},
    {53, "Chien Gradual Progress"},  {55, "Feng Abundance"},
    {56, "Lu The Traveler"},         {59, "Huan Dispersion"},
    {60, "Chieh Limitation"},        {62, "Hsiao Kuo Small Excess"},
}};

// A reading names the same card differently in different slots ("K'an The
// Abysmal(Water)"); the first name it shows wins: a path card's name before
// a sphere card's, signs in zodiac order.
std::array<std::string_view, kHexagramCount + 1> buildNames()
{
    std::array<std::string_view, kHexagramCount + 1> names{};
    const auto give = [&names](int number, std::string_view name) {
        if (names[static_cast<std::size_t>(number)].empty())
            names[static_cast<std::size_t>(number)] = name;
    };
    for (const SunSign sign : kAllSigns) {
        for (const NamedCard& card : ReadingFor(sign).pathCards)
            give(card.number, card.name);
    }
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        give(reading.sphereOne->hexagram, reading.sphereOneCardName);
        give(reading.sphereTwo->hexagram, reading.sphereTwoCardName);
    }
    for (const NameRow& row : kOtherNames)
        give(row.number, row.name);
    return names;
}

} // namespace

std::string_view HexagramName(int number)
{
    static const std::array<std::string_view, kHexagramCount + 1> names = buildNames();
    return number >= 1 && number <= kHexagramCount ? names[static_cast<std::size_t>(number)] : std::string_view{};
}

} // namespace tavrin
