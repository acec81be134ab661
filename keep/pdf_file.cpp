#include "keep/pdf_file.h"

#include "keep/paper.h"
#include "kit/look.h"
#include "kit/whole_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>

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

QString say(const char* text)
{
    return QCoreApplication::translate("PdfFile", text);
}

QString writeWhole(const QString& path, const QByteArray& pdf)
{
    const FileTarget target = WriteWholeFile(path, pdf);
    return target.problem.isEmpty() ? QString() : failure(QDir::cleanPath(target.fileName), target.problem);
}

// Qt's printer does not report a write that failed. A PDF it wrote is whole
// when it ends as Qt ends one, to the last line break of "%%EOF\n", and its
// cross-reference table stands where the trailer says: a write lost anywhere
// before moves or cuts it.
bool isWholePdf(const QByteArray& pdf)
{
    static constexpr QByteArrayView kPointer = "startxref\n";
    static constexpr QByteArrayView kEnd = "\n%%EOF\n";
    const qsizetype pointer = pdf.lastIndexOf(kPointer);
    if (pointer < 0 || !pdf.endsWith(kEnd))
        return false;
    const qsizetype number = pointer + kPointer.size();
    bool isNumber = false;
    const qsizetype table = pdf.mid(number, pdf.size() - kEnd.size() - number).trimmed().toLongLong(&isNumber);
    return isNumber && table >= 0 && pdf.mid(table, 4) == "xref";
}

} // namespace

QByteArray ReadingPdf(const ReadingDocument& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.title);
    writer.setCreator(WindowCaption());
    writer.setPageLayout(ReadingPageLayout());
    if (!PaintReadingDocument(writer, document))
        return {};
    return buffer.data();
}

QString SaveReadingPdf(const QString& path, const ReadingDocument& document)
{
    const QByteArray pdf = ReadingPdf(document);
    if (pdf.isEmpty())
        return failure(path, say(QT_TRANSLATE_NOOP("PdfFile", "The pages could not be drawn")));
    return writeWhole(path, pdf);
}

QString PrintReadingToFile(QPrinter& printer, const ReadingDocument& document)
{
    // The printer writes where it is told and says nothing of a failed write;
    // it writes to a file of ours, which is checked and then put in place whole.
    const QString path = printer.outputFileName();
    QTemporaryFile printed(QDir(QDir::tempPath()).filePath(QStringLiteral("tavrin-print-XXXXXX.pdf")));
    if (!printed.open())
        return failure(path, printed.errorString());
    printer.setOutputFileName(printed.fileName());
    // A printer to a file fails to draw when it cannot write.
    const bool painted = PaintReadingDocument(printer, document);
    printer.setOutputFileName(path);
    const QByteArray pdf = painted ? printed.readAll() : QByteArray();
    if (!isWholePdf(pdf))
        return failure(path, say(QT_TRANSLATE_NOOP("PdfFile", "The printed pages could not be written in full to the "
                                                              "temporary folder %1"))
                                 .arg(QDir::toNativeSeparators(QDir::tempPath())));
    return writeWhole(path, pdf);
}

} // namespace tavrin
