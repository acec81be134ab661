#pragma once

// Reads a PDF file back as a person's PDF viewer would, through poppler's
// command-line tools (Debian's poppler-utils).
#include "tests/support/print_qstring.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tavrin::testing {

// The tool's standard output; an empty optional when it could not run or
// failed, with its error output on stderr.
std::optional<QString> RunPoppler(const QString& tool, const QStringList& arguments);

// The text of each page, laid out as on the page (pdftotext -layout).
QStringList PdfPageTexts(const QString& pdf);

// A word as poppler finds it on a page, in points from the page's top left.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of each page with their boxes (pdftotext -bbox).
std::vector<std::vector<PdfWord>> PdfPageWords(const QString& pdf);

// One field of pdfinfo's report ("Title", "Page size").
QString PdfInfoField(const QString& pdf, const QString& field);

// pdffonts' rows, one a font.
QStringList PdfFontRows(const QString& pdf);

// How many raster images pdfimages finds.
int PdfImageCount(const QString& pdf);

// Page `page` (from 1) rendered at `dpi`.
QImage PdfPageImage(const QString& pdf, int page, int dpi);

// Text as the comparisons see it: any run of white space one blank, and no
// blank after a hyphen, where a line may have broken.
QString Normalised(QString text);

// The first of `expected` not found after the one before it in `text`, both
// normalised; nothing when all are there in order.
std::optional<QString> FirstMissingInOrder(const QString& text, const QStringList& expected);

} // namespace tavrin::testing
