#include "explore/page_view.h"

#include "display/text_look.h"
#include "explore/engine_text.h"
#include "explore/hexagram_figure.h"
#include "explore/page_link_widget.h"
#include "kit/look.h"
#include "kit/wrapped_label.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace tavrin::explore {
namespace {

// The page's text classes, in the colours and sizes of the reading's.
const TextLook& kTitle = look::kCardName;
const TextLook& kCaption = look::kFieldCaption;
const TextLook& kValue = look::kFieldValue;
const TextLook& kLink = look::kPathLabel;
const TextLook& kTextHeading = look::kSectionCaption;
const TextLook& kTextBody = look::kParagraph;

// A wrapping label of the page whose text can be selected and copied.
QLabel* pageLabel(const QString& objectName, int index, const QString& text, const TextLook& textLook,
                  QWidget* parent)
{
    auto* label = new WrappedLabel(text, parent);
    Name(label, objectName, text);
    if (index >= 0)
        label->setProperty("index", index);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ApplyLook(label, textLook);
    return label;
}

} // namespace

PageView::PageView(const Page& page, QWidget* parent)
    : QWidget(parent)
    , page_(page)
{
    Name(this, QStringLiteral("fraPage"), EngineWords(page.title));
    SetBackground(this, colour::kDarkBlue);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 14);
    column->setSpacing(8);
    addTitle(column);
    addFields(column);
    for (std::size_t i = 0; i < page_.texts.size(); ++i)
        addText(column, static_cast<int>(i), page_.texts[i]);
    column->addStretch();
}

void PageView::addTitle(QVBoxLayout* column)
{
    column->addWidget(pageLabel(QStringLiteral("lblPageTitle"), -1, EngineWords(page_.title), kTitle, this));
}

// The fields in two columns, captions and values, with the picture beside
// them where the page has one.
void PageView::addFields(QVBoxLayout* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);
    for (std::size_t i = 0; i < page_.fields.size(); ++i)
        addField(grid, static_cast<int>(i), page_.fields[i]);
    row->addLayout(grid, 1);
    if (page_.hexagramPicture > 0)
        row->addWidget(new HexagramFigure(page_.hexagramPicture, this), 0, Qt::AlignTop);
    column->addLayout(row);
}

void PageView::addField(QGridLayout* grid, int row, const PageField& field)
{
    QLabel* caption = pageLabel(QStringLiteral("lblFieldCaption"), row, EngineCaption(field.caption), kCaption, this);
    // The caption stays on one line; the value wraps beside it.
    caption->setWordWrap(false);
    QWidget* value = field.links.empty() ? fieldValue(row, field) : fieldLinks(row, field);
    // A link's text stands inside the room for its focus frame; the caption
    // keeps level with it.
    if (!field.links.empty())
        caption->setContentsMargins(0, kLinkMargin, 0, 0);
    caption->setBuddy(value);
    grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(value, row, 1);
}

QWidget* PageView::fieldValue(int row, const PageField& field)
{
    return pageLabel(QStringLiteral("lblFieldValue"), row, EngineWords(field.value), kValue, this);
}

// A value that leads to other pages: its links one under another, so that a
// sphere's eight paths stay readable in a narrow window.
QWidget* PageView::fieldLinks(int row, const PageField& field)
{
    auto* links = new QWidget(this);
    Name(links, QStringLiteral("fraFieldLinks"), EngineCaption(field.caption));
    links->setProperty("index", row);
    auto* list = new QVBoxLayout(links);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    for (const PageLink& link : field.links) {
        auto* widget = new PageLinkWidget(EngineWords(link.text), link.target, links);
        ApplyLook(widget, kLink);
        widget->setAccessibleDescription(tr("Opens its page"));
        connect(widget, &PageLinkWidget::followed, this, &PageView::linkFollowed);
        list->addWidget(widget, 0, Qt::AlignLeft);
    }
    return links;
}

void PageView::addText(QVBoxLayout* column, int index, const PageText& text)
{
    column->addSpacing(6);
    column->addWidget(pageLabel(QStringLiteral("lblTextHeading"), index, EngineCaption(text.heading), kTextHeading,
                                this));
    column->addWidget(pageLabel(QStringLiteral("lblText"), index, EngineText(text.body), kTextBody, this));
}

} // namespace tavrin::explore
