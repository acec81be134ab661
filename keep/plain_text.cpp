/*
 * Turns document blocks into plain text. blockText renders each block by its kind, and PlainText
 * joins the results, ending each block with a line break. It adds an empty line between two blocks
 * unless runsOn says the second continues the first.
 */
#include "keep/plain_text.h"

#include <QCoreApplication>

namespace tavrin {
namespace {

using Kind = DocumentBlock::Kind;

// The rule has one character per UTF-16 unit of the text, so "Intro" gets "=====" beneath it.
QString underlined(const QString& text, QChar rule)
{
    return text + QLatin1Char('\n') + QString(text.size(), rule);
}

QString blockText(const DocumentBlock& block)
{
    switch (block.kind) {
    case Kind::Title:
        return underlined(block.text, QLatin1Char('='));
    case Kind::Heading:
        return underlined(block.text, QLatin1Char('-'));
    case Kind::Attribute:
        return block.lead + QStringLiteral(": ") + block.text;
    case Kind::Hexagram:
        return QCoreApplication::translate("tavrin::ReadingDocument", "%1: %2 (hexagram %3)")
            .arg(block.lead, block.text)
            .arg(block.hexagram);
    default:
        return block.lead + block.text;
    }
}

// Lines that belong together: the lines under the title, the rows of a
// table, a subheading and its text.
bool runsOn(const DocumentBlock& block, const DocumentBlock& next)
{
    const bool sameTable = block.kind == Kind::Attribute && next.kind == Kind::Attribute;
    // Subtitles run on from whatever comes before them, which keeps the two subtitles directly
    // under the title. Consecutive Attribute rows stay together, and a subheading runs into
    // whatever follows it.
    return next.kind == Kind::Subtitle || sameTable || block.kind == Kind::Subheading;
}

} // namespace

QString ReadingPlainText(const ReadingDocument& document)
{
    return PlainText(document.blocks);
}

QString PlainText(const std::vector<DocumentBlock>& blocks)
{
    QString out;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        out += blockText(blocks[i]);
        out += QLatin1Char('\n');
        // No empty line follows the last block, so the text ends in a single '\n'.
        if (i + 1 < blocks.size() && !runsOn(blocks[i], blocks[i + 1]))
            out += QLatin1Char('\n');
    }
    return out;
}

} // namespace tavrin
