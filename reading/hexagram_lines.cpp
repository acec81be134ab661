/*
 * Turns a King Wen number into six booleans read from a table of '0'/'1' strings, one string per
 * hexagram, with the bottom line first.
 */
#include "reading/hexagram_lines.h"

#include <string_view>

namespace tavrin {
namespace {

// Bottom line first, '1' solid and '0' broken: the lower trigram is the first
// three characters, the upper trigram the last three.
constexpr std::array<std::string_view, kHexagramCount> kLines = {
    "111111", "000000", "100010", "010001",  // 1-4
    "111010", "010111", "010000", "000010",  // 5-8
    "111011", "110111", "111000", "000111",  // 9-12
    "101111", "111101", "001000", "000100",  // 13-16
    "100110", "011001", "110000", "000011",  // 17-20
    "100101", "101001", "000001", "100000",  // 21-24
    "100111", "111001", "100001", "011110",  // 25-28
    "010010", "101101", "001110", "011100",  // 29-32
    "001111", "111100", "000101", "101000",  // 33-36
    "101011", "110101", "001010", "010100",  // 37-40
    "110001", "100011", "111110", "011111",  // 41-44
    "000110", "011000", "010110", "011010",  // 45-48
    "101110", "011101", "100100", "001001",  // 49-52
    "001011", "110100", "101100", "001101",  // 53-56
    "011011", "110110", "010011", "110010",  // 57-60
    "110011", "001100", "101010", "010101",  // 61-64
};

} // namespace

std::array<bool, 6> HexagramLines(int number)
{
    std::array<bool, 6> lines{};
    // An out-of-range number returns the value-initialized array, all false.
    if (number < 1 || number > kHexagramCount)
        return lines;
    // The table starts at hexagram 1, so number 5 reads kLines[4].
    const std::string_view pattern = kLines[static_cast<std::size_t>(number - 1)];
    // Character i of the string is line i counted from the bottom.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = pattern[i] == '1';
    return lines;
}

} // namespace tavrin
