#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace tavrin {

// The dialogs the keeping commands open. Tests put answers in their place.

// Asks where to save, starting at `proposedPath`; the chosen path, or
// nothing when the user cancels. It does not ask about replacing a file.
QString ChooseSavePath(QWidget* parent, const QString& proposedPath);

// The system's print dialog for `printer`; true when the user prints.
bool ConfirmPrinting(QWidget* parent, QPrinter& printer);

using SavePathChooser = std::function<QString(const QString& proposedPath)>;
using PrintConfirmer = std::function<bool(QPrinter& printer)>;

// Replace the dialogs; an empty function puts the dialog back.
void SetSavePathChooser(SavePathChooser chooser);
void SetPrintConfirmer(PrintConfirmer confirmer);

} // namespace tavrin
