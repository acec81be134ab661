#pragma once

#include <string_view>

namespace tavrin {

// The name of hexagram `number` (1..64) in the cards' form: the romanised
// Chinese name, then an English one ("Ch'ien The Creative"). The eighteen a
// reading shows go by the name the reading first gives them; empty outside
// 1..64.
std::string_view HexagramName(int number);

} // namespace tavrin
