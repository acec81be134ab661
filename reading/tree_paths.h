#pragma once

#include "reading/sign_reading.h"

#include <string_view>
#include <vector>

namespace tavrin {

// One of the 22 paths of the Tree of Life, numbered 11 (Aleph) to 32 (Tav)
// as the tradition numbers them. The twelve zodiacal paths are the reading's
// own path rows; the ten others (three mother letters, seven double letters)
// come from a table of their own.
struct TreePath {
    int number;
    std::string_view letter;      // "Aleph"
    std::string_view letterLabel; // "Aleph, which means ox", as a path tab shows it
    int upper, lower;             // positions (1 Keter .. 10 Malkhuth) of the spheres it joins, upper first
    std::string_view trump;       // the tarot trump
    std::string_view attribution; // the sign, planet or element
    const PathAttributes* zodiacal; // the reading's row of the sign; null for the ten others

    // The path's description; empty while it is not written.
    std::string_view description() const;
};

// All 22, by number.
const std::vector<TreePath>& TreePaths();

// The path numbered `number`; none outside 11..32.
const TreePath* TreePathNumbered(int number);

// The path between the spheres at positions `upper` and `lower`, upper
// first; none where no path joins them.
const TreePath* TreePathBetween(int upper, int lower);

// The path of a sign's reading.
const TreePath& TreePathOf(SunSign sign);

} // namespace tavrin
