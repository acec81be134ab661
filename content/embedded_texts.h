#pragma once

#include <string_view>
#include <vector>

namespace tavrin::content {

// One text file of content/, compiled in. The key is the file's path below
// content/ without ".txt", for example "hexagrams/01".
struct EmbeddedText {
    std::string_view key;
    std::string_view text;
};

const std::vector<EmbeddedText>& EmbeddedTexts();

} // namespace tavrin::content
