#pragma once

#include <QIcon>

#include <cstdint>
#include <span>

namespace tavrin {

// The icon of every window, in each of kAppIconSizes. Its pictures were drawn
// by DrawAppIcon when the program was built, so a start only copies them.
QIcon AppIcon();

// One picture of the window icon as the build drew it: size x size pixels in
// QImage::Format_ARGB32_Premultiplied, row after row.
struct IconPicture {
    int size;
    const std::uint32_t* pixels;
};

// The pictures, one for each of kAppIconSizes in that order; the build
// writes them (icon_pixels_writer).
std::span<const IconPicture> BuiltAppIconPictures();

} // namespace tavrin
