#pragma once

#include "reading/explore_pages.h"

#include <QString>

namespace tavrin::explore {

// The page as plain text for the clipboard, in the style of a copied
// reading: the title underlined, a line "Caption: value" for each field
// (links by their texts), each text under its heading.
QString PagePlainText(const Page& page);

} // namespace tavrin::explore
