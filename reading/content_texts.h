#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// The compiled-in text with this key ("paths/aries"), empty when there is none.
std::string_view ContentText(std::string_view key);

// The lower-case name under which a sign's or a letter's texts are filed
// ("sagittarius", "aleph").
std::string TextFileName(std::string_view name);

// The blocks of a text that are separated by empty lines, each with its inner
// line breaks turned into CR LF, the form the description boxes show.
std::vector<std::string> Paragraphs(std::string_view text);

} // namespace tavrin
