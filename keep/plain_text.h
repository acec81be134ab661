#pragma once

#include "keep/reading_document.h"

#include <QString>

namespace tavrin {

// The document as plain text for a mail or a forum post: headings underlined,
// blocks separated by empty lines, running text unwrapped (the reader's
// program wraps it), poems line by line, lines ending in '\n'.
QString ReadingPlainText(const ReadingDocument& document);

// Blocks of the same kinds, kept in the same style: a page of the explorer.
QString PlainText(const std::vector<DocumentBlock>& blocks);

} // namespace tavrin
