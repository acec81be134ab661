/*
 * Builds the eleven spheres of the whole diagram once: two fixed rows, Keter and Da'at, plus one
 * entry per sphere of the reading's table. The entries are sorted by diagram index and kept in a
 * function-local vector. Lookups by index subscript that vector, and lookups by position scan it.
 */
#include "reading/tree_spheres.h"

#include "reading/reference_texts.h"
#include "reading/translatable.h"

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

struct UnshownRow {
    int index;
    std::string_view name;
    int position;
    std::string_view positionText;
};

// The two spheres the reading's sphere table leaves out.
constexpr std::array<UnshownRow, 2> kUnshown = {{
    {0, TAVRIN_TR_NOOP("tavrin::Reading", "Keter"), 1, TAVRIN_TR_NOOP("tavrin::Reading", "1st")},
    {10, TAVRIN_TR_NOOP("tavrin::Reading", "Da'at"), 0, ""},
}};

std::vector<TreeSphere> buildSpheres()
{
    std::vector<TreeSphere> spheres;
    for (const UnshownRow& row : kUnshown)
        spheres.push_back({row.index, row.name, row.position, row.positionText, nullptr});
    for (const SphereAttributes& sphere : Spheres())
        spheres.push_back({sphere.diagramIndex(), sphere.name, sphere.position, sphere.positionText, &sphere});
    // After sorting, a vector position equals the diagram index as long as the indices run 0, 1, 2
    // and so on without gaps.
    std::ranges::sort(spheres, {}, &TreeSphere::index);
    return spheres;
}

} // namespace

std::string_view TreeSphere::description() const
{
    // Keyed by diagram index, so Keter and Da'at get a text even though they carry no attributes.
    return ReferenceTexts::Get().sphere(index);
}

const std::vector<TreeSphere>& TreeSpheres()
{
    static const std::vector<TreeSphere> spheres = buildSpheres();
    return spheres;
}

const TreeSphere* TreeSphereAt(int index)
{
    const auto& spheres = TreeSpheres();
    // Subscripts directly, relying on the sorted order above for entry i to be diagram index i.
    return index >= 0 && index < static_cast<int>(spheres.size()) ? &spheres[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

const TreeSphere* TreeSphereAtPosition(int position)
{
    // Da'at has position 0, and rejecting everything below 1 first keeps position 0 from finding
    // it.
    if (position < 1)
        return nullptr;
    const auto& spheres = TreeSpheres();
    const auto it = std::ranges::find(spheres, position, &TreeSphere::position);
    return it == spheres.end() ? nullptr : &*it;
}

} // namespace tavrin
