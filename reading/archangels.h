#pragma once

#include <string_view>
#include <vector>

namespace tavrin {

// The archangel of one of the ten spheres, Keter's (Metatron) included.
struct Archangel {
    int sphere; // diagram index of the sphere, 0 Keter .. 9 Malkhuth
    std::string_view name;
    std::string_view meaning; // what the name means

    // The archangel's description; empty while it is not written.
    std::string_view description() const;
};

// All ten, by sphere.
const std::vector<Archangel>& Archangels();

// The archangel of the sphere at diagram index `sphere`; none for Da'at or
// outside 0..9.
const Archangel* ArchangelOf(int sphere);

} // namespace tavrin
