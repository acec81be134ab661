/*
 * Maps a caption that a reading wrote into a label back to the page it names, with one finder for
 * each page kind. PageShownAs picks the finder by the kind's enumerator value and wraps the key it
 * returns in a PageRef. Each finder compares exact strings and returns the first match it meets.
 */
#include "reading/shown_pages.h"

#include "reading/archangels.h"
#include "reading/hexagram_lines.h"
#include "reading/hexagram_names.h"
#include "reading/tree_paths.h"
#include "reading/tree_spheres.h"

#include <array>

namespace tavrin::explore {
namespace {

std::optional<int> sphereShownAs(std::string_view caption)
{
    for (const TreeSphere& sphere : TreeSpheres()) {
        if (sphere.name == caption)
            return sphere.index;
    }
    return std::nullopt;
}

std::optional<int> archangelShownAs(std::string_view caption)
{
    for (const Archangel& archangel : Archangels()) {
        const SphereAttributes* shown = TreeSphereAt(archangel.sphere)->attributes;
        // Matches either the archangel's own name or the spelling its sphere's attributes give,
        // such as "Micheal", and returns its sphere as the key.
        if (archangel.name == caption || (shown && shown->archangel == caption))
            return archangel.sphere;
    }
    return std::nullopt;
}

std::optional<int> pathShownAs(std::string_view caption)
{
    for (const TreePath& path : TreePaths()) {
        // Only zodiacal paths carry a shown name; the key is the path's number, not a sign.
        if (path.zodiacal && path.zodiacal->pathName == caption)
            return path.number;
    }
    return std::nullopt;
}

// Every slot of every reading names its card in its own way.
std::optional<int> hexagramShownAs(std::string_view caption)
{
    // Each reading's own spellings are tried before the canonical names, so a variant such as
    // "K'an The Abysmal(Water)" still resolves; the first match returns.
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        for (const NamedCard& card : reading.pathCards) {
            if (card.name == caption)
                return card.number;
        }
        // A sphere slot's key is the hexagram attached to that sphere, since the row stores only
        // the caption.
        if (reading.sphereOneCardName == caption)
            return reading.sphereOne->hexagram;
        if (reading.sphereTwoCardName == caption)
            return reading.sphereTwo->hexagram;
    }
    for (int number = 1; number <= kHexagramCount; ++number) {
        if (HexagramName(number) == caption)
            return number;
    }
    return std::nullopt;
}

// Indexed by PageKind's enumerator value, so this order must follow the enum's order.
constexpr std::array<std::optional<int> (*)(std::string_view), 4> kShownAs = {sphereShownAs, pathShownAs,
                                                                              archangelShownAs, hexagramShownAs};

} // namespace

std::optional<PageRef> PageShownAs(PageKind kind, std::string_view caption)
{
    // An empty caption, as an empty label leaves, never reaches a finder.
    if (caption.empty())
        return std::nullopt;
    const std::optional<int> key = kShownAs[static_cast<std::size_t>(kind)](caption);
    if (!key)
        return std::nullopt;
    return PageRef{kind, *key};
}

} // namespace tavrin::explore
