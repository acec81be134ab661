/*
 * Shortens a text to fit a size budget by adding each grapheme cluster's measured size to the
 * ellipsis's until one overflows.
 */
#include "keep/elided_text.h"

#include <QTextBoundaryFinder>

namespace tavrin {

QString ElidedText(const QString& text, qsizetype room, TextSize size)
{
    if (size(text) <= room)
        return text;
    const QString ellipsis = QStringLiteral("\u2026");
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    qsizetype used = size(ellipsis);
    for (qsizetype at = boundaries.toNextBoundary(); at > 0; at = boundaries.toNextBoundary()) {
        used += size(QStringView(text).sliced(fits, at - fits));
        if (used > room)
            break;
        fits = at;
    }
    // Trimming drops a space left before the ellipsis, which can only shrink the result.
    return text.left(fits).trimmed() + ellipsis;
}

} // namespace tavrin
