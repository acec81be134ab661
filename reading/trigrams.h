#pragma once

#include <array>
#include <string_view>

namespace tavrin {

// One of the eight trigrams: three lines, bottom first ('1' solid, '0'
// broken), its name and the image it stands for.
struct Trigram {
    std::string_view lines;
    std::string_view name;
    std::string_view image;
};

const std::array<Trigram, 8>& Trigrams();

// The lower and the upper trigram of hexagram `number` (1..64), read from its
// six lines; Earth (all broken) outside 1..64, as its lines are.
const Trigram& LowerTrigram(int number);
const Trigram& UpperTrigram(int number);

} // namespace tavrin
