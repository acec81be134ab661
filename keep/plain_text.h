#pragma once

#include "keep/reading_document.h"

#include <QString>

namespace tavrin {

// The document as plain text for a mail or a forum post: headings underlined,
// blocks separated by empty lines, running text unwrapped (the reader's
// program wraps it), poems line by line, lines ending in '\n'.
QString ReadingPlainText(const ReadingDocument& document);

} // namespace tavrin
