#pragma once

#include <array>

namespace tavrin {

inline constexpr int kHexagramCount = 64;

// The six lines of hexagram `number` (1..64, King Wen sequence), bottom line
// first: true for a solid (yang) line, false for a broken (yin) one. All
// broken for a number outside 1..64.
std::array<bool, 6> HexagramLines(int number);

} // namespace tavrin
