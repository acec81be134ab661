#pragma once

#include "reading/sun_sign.h"

#include <array>
#include <string>
#include <string_view>

namespace tavrin {

// The long descriptions of a reading: one per sphere of the Tree of Life
// (by diagram index: 0 Keter .. 9 Malkhuth, 10 Da'at), one per archangel (by
// the diagram index of its sphere, 0 Keter .. 9 Malkhuth; a reading shows
// Chokmah's to Malkhuth's) and one per zodiacal path (by sign). Each is a
// single paragraph; one not yet written is empty.
class ReferenceTexts {
public:
    static constexpr int kSphereCount = 11;
    static constexpr int kFirstArchangelSphere = 0;
    static constexpr int kLastArchangelSphere = 9;

    // The texts, set up on first use and constant for the rest of the run.
    static const ReferenceTexts& Get();

    // Empty for an index outside the keyed range.
    std::string_view sphere(int sphereIndex) const;
    std::string_view archangel(int sphereIndex) const;
    std::string_view path(SunSign sign) const;

private:
    ReferenceTexts();

    std::array<std::string_view, kSphereCount> spheres_{};
    std::array<std::string_view, kSphereCount> archangels_{};
    std::array<std::string_view, 12> paths_{};
};

} // namespace tavrin
