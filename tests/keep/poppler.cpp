/*
 * Runs poppler's command-line tools on a saved PDF and turns their standard output into what the
 * tests compare: page texts, positioned words, metadata fields, font rows, an image count and a
 * rendered page. Every reader goes through RunPoppler and replaces its empty optional with an
 * empty string, so a failed tool yields empty pages, fields or rows rather than an error.
 * Normalised and FirstMissingInOrder then match expected text against the extracted text
 * regardless of line breaks.
 */
#include "tests/keep/poppler.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace tavrin::testing {

std::optional<QString> RunPoppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that does not finish within 60 seconds, crashes, or exits with a non-zero code counts
    // as failed; its command line, Qt's error text and its own error output go to stderr.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed: %s\n%s\n", qPrintable(tool), qPrintable(arguments.join(' ')),
                     qPrintable(process.errorString()), process.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList PdfPageTexts(const QString& pdf)
{
    // Pages come from splitting on form feeds, so the empty output of a failed run becomes one
    // blank page, which the check below drops, leaving an empty list.
    QStringList pages = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                                 QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                            .value_or(QString())
                            .split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

std::vector<std::vector<PdfWord>> PdfPageWords(const QString& pdf)
{
    const QString html = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                                  QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                             .value_or(QString());
    // The alternation matches either a page start, which captures nothing, or one word with its
    // four coordinates and its text.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<std::vector<PdfWord>> pages;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        // A null first capture means the page branch matched, so a new page begins; a word seen
        // before any page ends the scan.
        if (match.captured(1).isNull()) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            break;
        const auto number = [&match](int i) { return match.captured(i).toDouble(); };
        QString text = match.captured(5);
        // "&amp;" is decoded last, so an escaped "&amp;lt;" becomes the literal "&lt;" rather than
        // "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.back().push_back({text, QRectF(QPointF(number(1), number(2)), QPointF(number(3), number(4)))});
    }
    return pages;
}

QString PdfInfoField(const QString& pdf, const QString& field)
{
    const QString report = RunPoppler(QStringLiteral("pdfinfo"), {pdf}).value_or(QString());
    // With the multiline option, ^ and $ anchor each line of the report, and the escaped field
    // name matches literally; a field not in the report gives an empty string.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(report).captured(1).trimmed();
}

QStringList PdfFontRows(const QString& pdf)
{
    QStringList rows = RunPoppler(QStringLiteral("pdffonts"), {pdf}).value_or(QString()).split(QLatin1Char('\n'),
                                                                                                 Qt::SkipEmptyParts);
    // A heading line and a line of dashes stand above the fonts.
    return rows.mid(2);
}

int PdfImageCount(const QString& pdf)
{
    const QStringList rows = RunPoppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                 .value_or(QString())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The two heading lines are subtracted, so an empty output gives -2.
    return static_cast<int>(rows.size()) - 2;
}

QImage PdfPageImage(const QString& pdf, int page, int dpi)
{
    QTemporaryDir folder;
    const QString base = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    // With -singlefile, pdftoppm writes exactly base + ".png". The image is loaded before the
    // temporary folder is removed on return.
    if (!RunPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                 QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                                 number, QStringLiteral("-l"), number, pdf, base}))
        return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString Normalised(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression hyphenBreak(QStringLiteral("- "));
    // White space is collapsed first, so a hyphen followed by a line break becomes "- " and is
    // then joined, as in "well-\n known" becoming "well-known".
    return text.replace(space, QStringLiteral(" ")).replace(hyphenBreak, QStringLiteral("-")).trimmed();
}

std::optional<QString> FirstMissingInOrder(const QString& text, const QStringList& expected)
{
    const QString haystack = Normalised(text);
    qsizetype from = 0;
    for (const QString& item : expected) {
        const qsizetype at = haystack.indexOf(Normalised(item), from);
        if (at < 0)
            return item;
        // The next search starts after the end of this match, so consecutive items may not
        // overlap. An empty list returns nothing.
        from = at + Normalised(item).size();
    }
    return std::nullopt;
}

} // namespace tavrin::testing
