#pragma once

#include "reading/sun_sign.h"

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace tavrin {

struct Rgb {
    int red;
    int green;
    int blue;
    bool operator==(const Rgb&) const = default;
};

// Marks the reading's two spheres and its path on the diagram.
inline constexpr Rgb kHighlight{236, 28, 210};

enum class Property {
    Caption,    // a label's text
    Text,       // a description box's text
    Picture,    // a picture frame's image, from an image list
    Visible,    // shown or hidden
    FillColour, // a circle of the diagram
    LineColour, // a path line of the diagram
};

// The picture at one-based `index` of the image list `imageList`.
struct PictureRef {
    std::string imageList;
    int index;
    bool operator==(const PictureRef&) const = default;
};

using SettingValue = std::variant<std::string, bool, Rgb, PictureRef>;

// One value written into one control of the result window.
struct WindowSetting {
    std::string control;
    int index; // element of a control array (ShpCircle); kNoIndex otherwise
    Property property;
    SettingValue value;

    static constexpr int kNoIndex = -1;
    bool operator==(const WindowSetting&) const = default;
};

// Everything a reading of `sign` writes into a freshly made result window, in
// the order it is written: diagram marks, sphere one, sphere two, path, sign,
// first path card, second path card (or hiding its column), sphere cards.
std::vector<WindowSetting> FillSettings(SunSign sign);

std::ostream& operator<<(std::ostream& out, const WindowSetting& setting);

} // namespace tavrin
