#include "keep/pdf_file.h"

#include "keep/paper.h"
#include "kit/look.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

namespace tavrin {
namespace {

QString failure(const QString& path, const QString& reason)
{
    return QCoreApplication::translate(
               "tavrin::KeepCommands",
               "Your reading could not be saved as\n%1\n\n%2.\n\n"
               "Please choose a folder you can write to, or make room on the disk, and try again.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString SaveReadingPdf(const QString& path, const ReadingDocument& document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(document.title);
        writer.setCreator(WindowCaption());
        writer.setPageLayout(ReadingPageLayout());
        painted = PaintReadingDocument(writer, document);
    }
    if (!painted) {
        file.cancelWriting();
        return failure(path, QCoreApplication::translate("tavrin::KeepCommands", "The pages could not be drawn"));
    }
    // A failed write (a full disk) leaves the error on the file, and commit
    // then removes what was written instead of putting it in place.
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

} // namespace tavrin
