#pragma once

#include "keep/reading_document.h"

#include <QByteArray>
#include <QString>

class QPrinter;

namespace tavrin {

// The document as the bytes of a PDF file, titled and signed by the program,
// made in memory; empty when its pages could not be drawn.
QByteArray ReadingPdf(const ReadingDocument& document);

// Writes the document as a PDF file at `path` (through a link, to the file it
// leads to). The file appears whole or not at all: a file already there is
// replaced only once the new one is complete, keeping its mode; a read-only
// file or another user's is refused. Returns what to tell the user when it
// failed, or nothing.
QString SaveReadingPdf(const QString& path, const ReadingDocument& document);

// Prints the document on `printer`, which prints to a PDF file (its output
// file name), whole or not at all as SaveReadingPdf writes. Returns what to
// tell the user when it failed, or nothing.
QString PrintReadingToFile(QPrinter& printer, const ReadingDocument& document);

} // namespace tavrin
