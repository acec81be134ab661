#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// `text` (UTF-8) as search compares it: lower case, the accented letters of
// Latin-1 and Latin Extended-A as their plain letters ("Tipheréth" reads
// "tiphereth", "Æ" "ae"), apostrophes and the like dropped ("K'an" reads
// "kan", "Da'at" "daat"), and so are accents typed as marks of their own.
// Everything else passes unchanged, malformed bytes included.
std::string FoldForSearch(std::string_view text);

} // namespace tavrin
