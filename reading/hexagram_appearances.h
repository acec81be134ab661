#pragma once

#include "reading/sun_sign.h"

#include <vector>

namespace tavrin {

// Where a hexagram's card appears in the twelve readings: as the card of a
// sphere or of a path, and in which signs' readings.
struct CardAppearance {
    enum class Slot { Sphere, Path };
    Slot slot;
    int key; // the sphere's diagram index, or the path's number
    std::vector<SunSign> signs; // in zodiac order
};

// The appearances of hexagram `number`, spheres first, each in the order
// the readings first show it; none for a card no reading shows.
const std::vector<CardAppearance>& AppearancesOf(int number);

} // namespace tavrin
