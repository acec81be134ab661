/*
 * Opens the save and print dialogs for the keeping commands, unless a replacement function has
 * been set. If one has, the call goes to that function and no dialog is made. The replacements
 * live in two function-local statics that SetSavePathChooser and SetPrintConfirmer overwrite, and
 * an empty function makes the next call open the real dialog again.
 */
#include "keep/keep_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>

namespace tavrin {
namespace {

SavePathChooser& savePathChooser()
{
    static SavePathChooser chooser;
    return chooser;
}

PrintConfirmer& printConfirmer()
{
    static PrintConfirmer confirmer;
    return confirmer;
}

} // namespace

QString ChooseSavePath(QWidget* parent, const QString& proposedPath)
{
    // The replacement is checked before any widget is built, so a test's chooser gets only the
    // proposed path and never sees `parent`.
    if (savePathChooser())
        return savePathChooser()(proposedPath);
    QFileDialog dialog(parent, QCoreApplication::translate("tavrin::KeepCommands", "Save Reading as PDF"));
    dialog.setObjectName(QStringLiteral("dlgSavePdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QCoreApplication::translate("tavrin::KeepCommands", "PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The save command asks itself, and about links too, which the dialog
    // follows without a word.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(proposedPath);
    // A cancelled dialog, or one accepted with no file selected, gives an empty QString, which is
    // the header's "nothing".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool ConfirmPrinting(QWidget* parent, QPrinter& printer)
{
    if (printConfirmer())
        return printConfirmer()(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("tavrin::KeepCommands", "Print Reading"));
    return dialog.exec() == QDialog::Accepted;
}

void SetSavePathChooser(SavePathChooser chooser)
{
    // Moved into the static that ChooseSavePath reads on every call, so the replacement holds
    // until it is set again.
    savePathChooser() = std::move(chooser);
}

void SetPrintConfirmer(PrintConfirmer confirmer)
{
    printConfirmer() = std::move(confirmer);
}

} // namespace tavrin
