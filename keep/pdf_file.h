#pragma once

#include "keep/reading_document.h"

#include <QString>

namespace tavrin {

// Writes the document as a PDF file at `path`, titled and signed by the
// program. The file appears whole or not at all: a file already there is
// replaced only once the new one is complete. Returns what to tell the user
// when it failed, or nothing.
QString SaveReadingPdf(const QString& path, const ReadingDocument& document);

} // namespace tavrin
