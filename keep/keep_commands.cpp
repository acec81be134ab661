/*
 * Adds Save as PDF, Print and Copy entries to a menu and runs them on the reading the window
 * shows. On each trigger, an entry asks the ShownReading callback for a document and does nothing
 * when it gives none. Saving, and printing to a file, first check the chosen path with
 * WholeFileTarget and ask before replacing a file or writing through a link. A failure message
 * from the write is shown in a box.
 */
#include "keep/keep_commands.h"

#include "keep/keep_dialogs.h"
#include "keep/paper.h"
#include "keep/pdf_file.h"
#include "keep/plain_text.h"
#include "kit/look.h"
#include "kit/message_box.h"
#include "kit/whole_file.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QStandardPaths>

#include <array>

namespace tavrin {
namespace {

// One menu entry: its object name, its untranslated caption, its shortcut and the function run
// with the window and the current document.
struct Command {
    const char* name;
    const char* caption;
    QKeySequence keys;
    void (*run)(QWidget* window, const ReadingDocument& document);
};

// Translates a text marked with QT_TRANSLATE_NOOP under the "KeepCommands" context, which must
// match the context it was marked with.
QString say(const char* text)
{
    return QCoreApplication::translate("KeepCommands", text);
}

// Paths in questions are shown cleaned and with the platform's separators, so on Windows
// "C:/a/../b.pdf" becomes "C:\b.pdf".
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

// What to ask before writing to `chosen`, whose target is `target`, or
// nothing. A link is never followed unasked, whether its file exists or not;
// a file in place is asked about unless the dialog asked already.
QString replaceQuestion(const QString& chosen, const FileTarget& target, bool dialogAskedAboutFiles)
{
    // Existence is checked on the link's target, so a dangling link still gets a question of its
    // own.
    const bool exists = QFileInfo::exists(target.fileName);
    if (target.throughLink) {
        const char* question = exists ? QT_TRANSLATE_NOOP("KeepCommands", "%1 is a link to %2; replace that file?")
                                      : QT_TRANSLATE_NOOP("KeepCommands",
                                                          "%1 is a link to %2, which does not exist yet; save the "
                                                          "reading there?");
        return say(question).arg(shown(chosen), shown(target.fileName));
    }
    if (exists && !dialogAskedAboutFiles)
        return say(QT_TRANSLATE_NOOP("KeepCommands", "%1 already exists; replace it?")).arg(shown(chosen));
    return {};
}

// True when the reading may be written to `chosen`: nothing to ask, the user
// said Yes, or the write will refuse and say why.
bool mayWrite(QWidget* window, const QString& chosen, bool dialogAskedAboutFiles)
{
    const FileTarget target = WholeFileTarget(chosen);
    if (!target.problem.isEmpty())
        return true;
    const QString question = replaceQuestion(chosen, target, dialogAskedAboutFiles);
    return question.isEmpty() || MessageBox::ask(window, question) == MessageBox::Answer::Yes;
}

} // namespace

void AddKeepCommands(QMenu* menu, QWidget* window, ShownReading reading)
{
    const std::array<Command, 3> commands = {{
        {"mnuSavePdf", QT_TRANSLATE_NOOP("tavrin::KeepCommands", "&Save Reading as PDF..."), QKeySequence::Save,
         &SaveReadingAsPdf},
        {"mnuPrint", QT_TRANSLATE_NOOP("tavrin::KeepCommands", "&Print Reading..."), QKeySequence::Print,
         &PrintReading},
        {"mnuCopy", QT_TRANSLATE_NOOP("tavrin::KeepCommands", "&Copy Reading"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         [](QWidget*, const ReadingDocument& document) { CopyReading(document); }},
    }};
    for (const Command& command : commands) {
        QAction* action = menu->addAction(QCoreApplication::translate("tavrin::KeepCommands", command.caption));
        action->setObjectName(QString::fromLatin1(command.name));
        action->setShortcut(command.keys);
        // The lambda copies the callback and the function pointer, so it outlives the local array,
        // and it fetches a fresh document on each trigger.
        QObject::connect(action, &QAction::triggered, window, [window, reading, run = command.run] {
            if (const std::optional<ReadingDocument> document = reading())
                run(window, *document);
        });
    }
    menu->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
}

QString ProposedSavePath(const ReadingDocument& document)
{
    // Falls back to the home folder when the platform names no Documents folder or that folder is
    // missing.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(document.fileName);
}

void SaveReadingAsPdf(QWidget* window, const ReadingDocument& document)
{
    // No to a question about the chosen file goes back to the dialog.
    QString path = ProposedSavePath(document);
    // After each No, the dialog reopens at the path chosen last; an empty path ends without
    // saving.
    do {
        path = ChooseSavePath(window, path);
        if (path.isEmpty())
            return;
    } while (!mayWrite(window, path, false));
    const QString failure = SaveReadingPdf(path, document);
    if (!failure.isEmpty())
        MessageBox::inform(window, failure);
}

void PrintReading(QWidget* window, const ReadingDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.title);
    printer.setCreator(WindowCaption());
    printer.setPageLayout(ReadingPageLayout());
    if (!ConfirmPrinting(window, printer))
        return;
    // Only a PDF output with a file name counts as Print to File; any other output is painted
    // straight to the printer.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        if (!PaintReadingDocument(printer, document))
            MessageBox::inform(window, QCoreApplication::translate("tavrin::KeepCommands",
                                                                   "Your reading could not be printed on %1.")
                                           .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                                                : printer.printerName()));
        return;
    }
    // Print to File. The print dialog asks before it replaces a file, but
    // follows a link unasked.
    if (!mayWrite(window, printer.outputFileName(), true))
        return;
    const QString failure = PrintReadingToFile(printer, document);
    if (!failure.isEmpty())
        MessageBox::inform(window, failure);
}

void CopyReading(const ReadingDocument& document)
{
    // Puts the reading's plain-text form on the system clipboard, replacing what it held.
    QGuiApplication::clipboard()->setText(ReadingPlainText(document));
}

} // namespace tavrin
