#pragma once

#include "reading/sign_reading.h"

#include <string_view>
#include <vector>

namespace tavrin {

// A sphere of the whole Tree: the nine a reading can show, with their
// attributes, and Keter and Da'at, which a reading never shows and which have
// only a name, a place and a description.
struct TreeSphere {
    int index;                          // diagram index: 0 Keter .. 9 Malkhuth, 10 Da'at
    std::string_view name;
    int position;                       // 1 Keter .. 10 Malkhuth; 0 for Da'at, which has none
    std::string_view positionText;      // "2nd"; empty for Da'at
    const SphereAttributes* attributes; // the reading's row; null for Keter and Da'at

    std::string_view description() const;
};

// All eleven, by diagram index.
const std::vector<TreeSphere>& TreeSpheres();

// The sphere at diagram index `index`; none outside 0..10.
const TreeSphere* TreeSphereAt(int index);

// The sphere at position `position` (1..10); none for any other.
const TreeSphere* TreeSphereAtPosition(int position);

} // namespace tavrin
