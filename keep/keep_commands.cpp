#include "keep/keep_commands.h"

#include "keep/keep_dialogs.h"
#include "keep/paper.h"
#include "keep/pdf_file.h"
#include "keep/plain_text.h"
#include "kit/look.h"
#include "kit/message_box.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QStandardPaths>

#include <array>

namespace tavrin {
namespace {

struct Command {
    const char* name;
    const char* caption;
    QKeySequence keys;
    void (*run)(QWidget* window, const ReadingDocument& document);
};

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
        QObject::connect(action, &QAction::triggered, window, [window, reading, run = command.run] {
            if (const std::optional<ReadingDocument> document = reading())
                run(window, *document);
        });
    }
    menu->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
}

QString ProposedSavePath(const ReadingDocument& document)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(document.fileName);
}

void SaveReadingAsPdf(QWidget* window, const ReadingDocument& document)
{
    const QString path = ChooseSavePath(window, ProposedSavePath(document));
    if (path.isEmpty())
        return;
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
    if (!PaintReadingDocument(printer, document))
        MessageBox::inform(window, QCoreApplication::translate("tavrin::KeepCommands",
                                                               "Your reading could not be printed on %1.")
                                       .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                                            : printer.printerName()));
}

void CopyReading(const ReadingDocument& document)
{
    QGuiApplication::clipboard()->setText(ReadingPlainText(document));
}

} // namespace tavrin
