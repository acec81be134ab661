#pragma once

#include "reading/explore_pages.h"

#include <optional>
#include <string_view>

namespace tavrin::explore {

// The page of what a reading wrote into a label of the result window, in the
// reading's own spelling: a sphere ("Chokmah"), an archangel ("Micheal"), a
// path's name ("Path Of He") or a card's name in any slot ("Inner Truth",
// "K'an The Abysmal(Water)"). None for an empty or unknown caption.
std::optional<PageRef> PageShownAs(PageKind kind, std::string_view caption);

} // namespace tavrin::explore
