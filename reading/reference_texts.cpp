/*
 * Loads the sphere, archangel and zodiacal-path descriptions from named content files into three
 * fixed arrays, once, when Get first builds its function-local static. The accessors only look
 * entries up by index and hand them out as string views. The sphere and archangel accessors return
 * an empty view for an index outside their keyed range.
 */
#include "reading/reference_texts.h"

#include "reading/content_texts.h"

namespace tavrin {
namespace {

// File names under content/spheres, by diagram index.
constexpr std::array<std::string_view, ReferenceTexts::kSphereCount> kSphereFiles = {
    "keter", "chokmah", "binah", "chesed", "gevurah", "tiphereth", "netzach", "hod", "yesod", "malkhuth", "daat",
};

// File names under content/archangels, by the diagram index of their sphere.
// Da'at has no archangel of its own.
constexpr std::array<std::string_view, ReferenceTexts::kSphereCount> kArchangelFiles = {
    "metatron", "raziel", "tzaphqiel", "tzadqiel", "kamael", "raphael", "haniel", "michael", "gabriel", "sandalphon", "",
};

bool inRange(int index, int first, int last)
{
    return first <= index && index <= last;
}

} // namespace

const ReferenceTexts& ReferenceTexts::Get()
{
    static const ReferenceTexts texts;
    return texts;
}

ReferenceTexts::ReferenceTexts()
{
    for (std::size_t i = 0; i < spheres_.size(); ++i) {
        spheres_[i] = ContentText("spheres/" + std::string(kSphereFiles[i]));
        // Da'at's empty file name leaves its archangel slot as the default empty view.
        if (!kArchangelFiles[i].empty())
            archangels_[i] = ContentText("archangels/" + std::string(kArchangelFiles[i]));
    }
    for (SunSign sign : kAllSigns)
        paths_[static_cast<std::size_t>(sign)] = ContentText("paths/" + TextFileName(SignName(sign)));
}

std::string_view ReferenceTexts::sphere(int sphereIndex) const
{
    return inRange(sphereIndex, 0, kSphereCount - 1) ? spheres_[static_cast<std::size_t>(sphereIndex)]
                                                     : std::string_view{};
}

std::string_view ReferenceTexts::archangel(int sphereIndex) const
{
    return inRange(sphereIndex, kFirstArchangelSphere, kLastArchangelSphere)
               ? archangels_[static_cast<std::size_t>(sphereIndex)]
               : std::string_view{};
}

std::string_view ReferenceTexts::path(SunSign sign) const
{
    // Indexes by the sign's enumerator value with no range test, so the sign must be one of the
    // twelve.
    return paths_[static_cast<std::size_t>(sign)];
}

} // namespace tavrin
