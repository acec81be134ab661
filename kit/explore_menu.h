#pragma once

#include <functional>

class QMenuBar;

namespace tavrin {

// The two ways into the explorer: the Tree of Life's index (its spheres
// first) or the Book of Changes' (its hexagrams).
enum class ExploreIndex { Tree, Book };

// Adds the Explore menu ("The Tree of Life...", "The Book of Changes...") to
// `bar`; `open` answers both items with the index asked for. Every window
// adds it after its File menu, so that it stands between File and Help.
void AddExploreMenu(QMenuBar* bar, std::function<void(ExploreIndex)> open);

} // namespace tavrin
