#include "keep/paper.h"

#include "display/hexagram_picture.h"
#include "display/tree_geometry.h"
#include "keep/paper_font.h"
#include "keep/tree_paper.h"
#include "kit/look.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <array>
#include <functional>
#include <memory>

namespace tavrin {
namespace {

using Kind = DocumentBlock::Kind;

// Sizes on paper, in millimetres.
constexpr qreal kMargin = 18;
constexpr qreal kTreeWidth = 80;
constexpr qreal kPictureWidth = 20;
constexpr qreal kPictureGap = 5;
constexpr qreal kAttributeCaptionWidth = 50;
constexpr qreal kVerseIndent = 6;

constexpr qreal kFooterPoints = 8;
constexpr qreal kFooterGap = 6; // between the title and the page number, in millimetres

// The title keeps the height of two of its lines, so that a long name does
// not lengthen the reading: a title that needs more is set in the next
// smaller size that holds it, and cut with an ellipsis when even the smallest
// does not (a name of some hundreds of letters still stands whole).
constexpr int kTitleLines = 2;
constexpr std::array<qreal, 5> kSmallerTitles = {15, 12.5, 10.5, 9, 8};

const QColor kInk{64, 0, 0};            // the text of the window's description boxes
const QColor kCaptionInk{72, 72, 192};  // the window's caption blue, deep enough for white paper
const QColor kRuleColour{128, 128, 255};

struct BlockStyle {
    qreal points;
    bool bold;
    bool italic;
    QColor colour;
    qreal spaceBefore; // points
    qreal lineSpacing; // times the height of a line
    bool leadsIn;      // never the last thing on a page
};

// By DocumentBlock::Kind, in its order.
const std::array<BlockStyle, 9> kStyles = {{
    {18, true, false, colour::kDarkBlue, 0, 1.1, true},   // Title
    {10.5, false, false, kInk, 3, 1.2, true},             // Subtitle
    {13, true, false, colour::kDarkBlue, 16, 1.1, true},  // Heading
    {10, true, false, kCaptionInk, 8, 1.15, true},        // Subheading
    {9.5, false, false, kInk, 4, 1.3, false},             // Paragraph
    {9.5, false, true, kInk, 4, 1.3, false},              // Verse
    {9.5, false, false, kInk, 2, 1.2, false},             // Attribute
    {9, false, true, kInk, 6, 1.25, false},               // Tree (its caption)
    {11, true, false, colour::kDarkBlue, 12, 1.2, true},  // Hexagram (its name)
}};

const BlockStyle& styleOf(Kind kind)
{
    return kStyles[static_cast<std::size_t>(kind)];
}

QFont fontOf(const BlockStyle& style)
{
    QFont font = PaperFont(style.points, style.bold);
    font.setItalic(style.italic);
    return font;
}

// Something placed on a page as a whole, `height` high, painted from `top`
// across the width of the page's body.
struct Piece {
    qreal height;
    qreal spaceBefore;
    bool keepWithNext;
    std::function<void(QPainter&, qreal top)> paint;
};

struct Placed {
    const Piece* piece;
    qreal top;
};

// Text laid out in lines, `height` high with its line spacing.
struct Text {
    std::shared_ptr<QTextLayout> layout;
    qreal height;
};

// Breaks the document into pieces sized for the pages of one device.
class Layout {
public:
    explicit Layout(const QPagedPaintDevice& device)
        : device_(device)
        , width_(device.width())
        , bodyHeight_(device.height() - footerHeight())
    {
    }

    qreal bodyHeight() const { return bodyHeight_; }

    std::vector<Piece> pieces(const ReadingDocument& document)
    {
        const std::vector<DocumentBlock>& blocks = document.blocks;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const DocumentBlock& block = blocks[i];
            switch (block.kind) {
            case Kind::Attribute:
                addAttribute(block, i + 1 < blocks.size() && blocks[i + 1].kind == Kind::Attribute);
                break;
            case Kind::Tree:
                addTree(block, document.sign);
                break;
            case Kind::Hexagram:
                addHexagram(block);
                break;
            case Kind::Verse:
                addText(block, mm(kVerseIndent));
                break;
            default:
                addText(block, 0);
                break;
            }
        }
        return std::move(pieces_);
    }

    void paintFooter(QPainter& painter, const QString& title, std::size_t page, std::size_t pages) const
    {
        const qreal top = bodyHeight_ + pt(6);
        painter.setPen(QPen(kRuleColour, pt(0.5)));
        painter.drawLine(QPointF(0, top), QPointF(width_, top));
        painter.setFont(PaperFont(kFooterPoints, false));
        painter.setPen(kCaptionInk);
        const QRectF area(0, top + pt(2), width_, pt(2 * kFooterPoints));
        const QString number =
            QCoreApplication::translate("tavrin::ReadingDocument", "Page %1 of %2").arg(page).arg(pages);
        // The title gets what the page number leaves of the line.
        const QFontMetricsF metrics(painter.font(), &device_);
        const qreal room = width_ - metrics.horizontalAdvance(number) - mm(kFooterGap);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(title, Qt::ElideRight, room));
        painter.drawText(area, Qt::AlignRight | Qt::AlignTop, number);
    }

private:
    qreal pt(qreal points) const { return points * device_.logicalDpiY() / 72.0; }
    qreal mm(qreal millimetres) const { return millimetres * device_.logicalDpiX() / 25.4; }
    qreal footerHeight() const { return pt(8 + 2 * kFooterPoints); }

    // `lead` runs in bold in the caption blue, then `body` in the style's
    // font; in `maxLines` lines at most, the last one elided, unless 0.
    Text lay(const QString& lead, const QString& body, const BlockStyle& style, qreal width, int maxLines = 0) const
    {
        QString all = lead + body;
        all.replace(QLatin1Char('\n'), QChar::LineSeparator);
        Text text = layLines(all, lead.size(), style, width);
        if (maxLines == 0 || text.layout->lineCount() <= maxLines)
            return text;
        // The lines before the last one allowed stay as they broke; the last
        // one takes what fits of the rest.
        const qsizetype lastStart = text.layout->lineAt(maxLines - 1).textStart();
        const QFontMetricsF metrics(fontOf(style), &device_);
        const QString rest = metrics.elidedText(all.mid(lastStart), Qt::ElideRight, width);
        return layLines(all.left(lastStart) + rest, lead.size(), style, width);
    }

    // The title in the height of kTitleLines of its lines, in the largest
    // size that holds it.
    Text layTitle(const DocumentBlock& block, const BlockStyle& style) const
    {
        Text text = lay(block.lead, block.text, style, width_);
        const int lines = text.layout->lineCount();
        if (lines <= kTitleLines)
            return text;
        const qreal room = text.height / lines * kTitleLines;
        BlockStyle smaller = style;
        for (const qreal points : kSmallerTitles) {
            smaller.points = points;
            text = lay(block.lead, block.text, smaller, width_);
            if (text.height <= room)
                return text;
        }
        const qreal lineHeight = text.height / text.layout->lineCount();
        return lay(block.lead, block.text, smaller, width_, std::max(1, static_cast<int>(room / lineHeight)));
    }

    Text layLines(const QString& all, qsizetype leadLength, const BlockStyle& style, qreal width) const
    {
        auto layout = std::make_shared<QTextLayout>(all, fontOf(style), &device_);
        if (leadLength > 0) {
            QTextLayout::FormatRange range;
            range.start = 0;
            range.length = static_cast<int>(leadLength);
            range.format.setFontWeight(QFont::Bold);
            range.format.setFontItalic(false);
            range.format.setForeground(kCaptionInk);
            layout->setFormats({range});
        }
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        qreal y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height() * style.lineSpacing;
        }
        layout->endLayout();
        return {std::move(layout), y};
    }

    // A heading's rule, across the page at `y`.
    void drawRule(QPainter& painter, qreal y) const
    {
        painter.setPen(QPen(kRuleColour, pt(0.75)));
        painter.drawLine(QPointF(0, y), QPointF(width_, y));
    }

    // One piece a line, so that running text can go on on the next page. A
    // block that leads in stays with what follows; running text keeps its
    // first two and its last two lines together.
    void addText(const DocumentBlock& block, qreal indent)
    {
        const BlockStyle& style = styleOf(block.kind);
        const Text text = block.kind == Kind::Title ? layTitle(block, style)
                                                    : lay(block.lead, block.text, style, width_ - indent);
        const int count = text.layout->lineCount();
        const bool ruled = block.kind == Kind::Heading;
        for (int i = 0; i < count; ++i) {
            const QTextLine line = text.layout->lineAt(i);
            const bool last = i + 1 == count;
            const bool keep = style.leadsIn || (!last && (i == 0 || i + 2 == count));
            const qreal rule = ruled && last ? pt(4) : 0;
            const auto paint = [this, layout = text.layout, i, indent, rule, colour = style.colour](QPainter& painter,
                                                                                              qreal top) {
                const QTextLine drawn = layout->lineAt(i);
                painter.setPen(colour);
                drawn.draw(&painter, QPointF(indent, top - drawn.y()));
                if (rule > 0)
                    drawRule(painter, top + drawn.height() + rule / 2);
            };
            pieces_.push_back({line.height() * style.lineSpacing + rule, i == 0 ? pt(style.spaceBefore) : 0, keep,
                               paint});
        }
    }

    // The caption in a column of its own, the value beside it; the rows of
    // one table stay together.
    void addAttribute(const DocumentBlock& block, bool moreFollow)
    {
        const BlockStyle& style = styleOf(block.kind);
        const qreal column = mm(kAttributeCaptionWidth);
        const Text caption = lay(block.lead, {}, style, column - mm(2));
        const Text value = lay({}, block.text, style, width_ - column);
        pieces_.push_back({std::max(caption.height, value.height), pt(style.spaceBefore), moreFollow,
                           [caption, value, column, colour = style.colour](QPainter& painter, qreal top) {
                               caption.layout->draw(&painter, QPointF(0, top));
                               painter.setPen(colour);
                               value.layout->draw(&painter, QPointF(column, top));
                           }});
    }

    // The Tree, centred, with its caption under it.
    void addTree(const DocumentBlock& block, SunSign sign)
    {
        const qreal width = mm(kTreeWidth);
        const qreal height = width * tree::kPanelSize.height() / tree::kPanelSize.width();
        pieces_.push_back({height, pt(styleOf(Kind::Heading).spaceBefore) / 2, true,
                           [this, width, height, sign](QPainter& painter, qreal top) {
                               PaintTree(painter, QRectF((width_ - width) / 2, top, width, height), sign);
                           }});
        addText(block, 0);
    }

    // The card's picture with whose card it is and its name beside it.
    void addHexagram(const DocumentBlock& block)
    {
        const BlockStyle& style = styleOf(block.kind);
        const qreal pictureWidth = mm(kPictureWidth);
        const qreal pictureHeight = pictureWidth * kHexagramPictureSize.height() / kHexagramPictureSize.width();
        const qreal textLeft = pictureWidth + mm(kPictureGap);
        const Text whose = lay({}, block.lead, styleOf(Kind::Subheading), width_ - textLeft);
        const Text name = lay({}, block.text, style, width_ - textLeft);
        const qreal height = std::max(pictureHeight, whose.height + name.height);
        pieces_.push_back({height, pt(style.spaceBefore), true,
                           [=, number = block.hexagram](QPainter& painter, qreal top) {
                               PaintHexagram(painter, number, QRectF(0, top, pictureWidth, pictureHeight));
                               const qreal textTop = top + (height - whose.height - name.height) / 2;
                               painter.setPen(styleOf(Kind::Subheading).colour);
                               whose.layout->draw(&painter, QPointF(textLeft, textTop));
                               painter.setPen(style.colour);
                               name.layout->draw(&painter, QPointF(textLeft, textTop + whose.height));
                           }});
    }

    const QPagedPaintDevice& device_;
    qreal width_;
    qreal bodyHeight_;
    std::vector<Piece> pieces_;
};

// Fills pages from the top. A piece goes to the next page when it, with the
// pieces it must stay with, does not fit below what the page holds already.
std::vector<std::vector<Placed>> paginate(const std::vector<Piece>& pieces, qreal pageHeight)
{
    std::vector<std::vector<Placed>> pages(1);
    qreal y = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool pageEmpty = pages.back().empty();
        qreal together = (pageEmpty ? 0 : pieces[i].spaceBefore) + pieces[i].height;
        for (std::size_t j = i; pieces[j].keepWithNext && j + 1 < pieces.size(); ++j)
            together += pieces[j + 1].spaceBefore + pieces[j + 1].height;
        if (!pageEmpty && y + together > pageHeight) {
            pages.emplace_back();
            y = 0;
        } else if (!pageEmpty) {
            y += pieces[i].spaceBefore;
        }
        pages.back().push_back({&pieces[i], y});
        y += pieces[i].height;
    }
    return pages;
}

} // namespace

QPageLayout ReadingPageLayout(const QLocale& locale)
{
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

bool PaintReadingDocument(QPagedPaintDevice& device, const ReadingDocument& document)
{
    Layout layout(device);
    const std::vector<Piece> pieces = layout.pieces(document);
    const std::vector<std::vector<Placed>> pages = paginate(pieces, layout.bodyHeight());

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        for (const Placed& placed : pages[page])
            placed.piece->paint(painter, placed.top);
        layout.paintFooter(painter, document.title, page + 1, pages.size());
    }
    return painter.end();
}

} // namespace tavrin
