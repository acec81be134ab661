#pragma once

#include "keep/reading_document.h"

#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace tavrin {

// Gives the reading shown in `window`, if it shows one.
using ShownReading = std::function<std::optional<ReadingDocument>()>;

// Adds to `menu` the commands that keep a reading, then a separator:
// "Save Reading as PDF..." (Ctrl+S), "Print Reading..." (Ctrl+P) and "Copy
// Reading" (Ctrl+Shift+C). Without a reading they do nothing.
void AddKeepCommands(QMenu* menu, QWidget* window, ShownReading reading);

// Asks where to save, starting in the documents folder, and saves the reading
// there as a PDF file; tells the user when that fails.
void SaveReadingAsPdf(QWidget* window, const ReadingDocument& document);

// The print dialog, then the reading on the chosen printer.
void PrintReading(QWidget* window, const ReadingDocument& document);

// The reading as plain text on the clipboard.
void CopyReading(const ReadingDocument& document);

// Where the save dialog starts: the document's file name in the user's
// documents folder, or in the home folder when there is no such folder.
QString ProposedSavePath(const ReadingDocument& document);

} // namespace tavrin
