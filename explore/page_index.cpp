/*
 * Builds a dark tree with a heading for each page kind and, under each heading, an entry for every
 * page of that kind, each entry holding its kind and key in item data roles. Clicks and
 * activations on entries become pageChosen, filter hides entries and emptied headings, and mark,
 * showKind and firstShown walk the same two levels. The headings are made in kKinds order, which
 * showKind relies on.
 */
#include "explore/page_index.h"

#include "display/text_look.h"
#include "explore/engine_text.h"
#include "kit/look.h"

#include <QHeaderView>

#include <array>

namespace tavrin::explore {
namespace {

// A heading of the index: the kind it gathers and its untranslated text, translated when the
// heading is made.
struct KindRow {
    PageKind kind;
    const char* heading;
};

// The order here is the order of the top-level items, so showKind can look up a heading's kind by
// its position.
constexpr std::array<KindRow, 4> kKinds = {{
    {PageKind::Sphere, QT_TRANSLATE_NOOP("tavrin::explore::PageIndex", "Spheres")},
    {PageKind::Path, QT_TRANSLATE_NOOP("tavrin::explore::PageIndex", "Paths")},
    {PageKind::Archangel, QT_TRANSLATE_NOOP("tavrin::explore::PageIndex", "Archangels")},
    {PageKind::Hexagram, QT_TRANSLATE_NOOP("tavrin::explore::PageIndex", "Hexagrams")},
}};

// Where an entry keeps its page.
constexpr int kKindRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;

// Headings have no parent and so no page: clicking one chooses nothing.
std::optional<PageRef> pageOf(const QTreeWidgetItem* item)
{
    if (!item || !item->parent())
        return std::nullopt;
    // The kind is stored as an int by the constructor and cast back here.
    return PageRef{static_cast<PageKind>(item->data(0, kKindRole).toInt()), item->data(0, kKeyRole).toInt()};
}

} // namespace

PageIndex::PageIndex(QWidget* parent)
    : QTreeWidget(parent)
{
    Name(this, QStringLiteral("tvwIndex"), tr("Index"));
    setHeaderHidden(true);
    setColumnCount(1);
    // The kinds are headings, always open: the search hides what is not
    // wanted, and the dark panel would hide the style's branch arrows.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(14);
    setUniformRowHeights(true);
    setFont(VerdanaFont(points::kText));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour::kDarkBlue);
    colours.setColor(QPalette::Text, colour::kWhite);
    setPalette(colours);

    const QFont headingFont = VerdanaFont(points::kText, true, true);
    for (const KindRow& row : kKinds) {
        auto* heading = new QTreeWidgetItem(this, {tr(row.heading)});
        heading->setFont(0, headingFont);
        heading->setForeground(0, look::kFrameCaption.colour);
        // Headings can be current and selected, so showKind can put the current item on one.
        heading->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        for (const PageRef page : PagesOf(row.kind)) {
            auto* entry = new QTreeWidgetItem(heading, {EngineWords(IndexEntry(page))});
            // A long hexagram name may be cut at the index's width.
            entry->setToolTip(0, entry->text(0));
            entry->setData(0, kKindRole, static_cast<int>(page.kind));
            entry->setData(0, kKeyRole, page.key);
        }
    }
    // Users cannot expand or collapse items, so everything is opened once here.
    expandAll();

    connect(this, &QTreeWidget::itemClicked, this, &PageIndex::choose);
    // itemActivated covers Enter and the platform's activation, so the keyboard chooses as a click
    // does.
    connect(this, &QTreeWidget::itemActivated, this, &PageIndex::choose);
}

void PageIndex::choose(QTreeWidgetItem* item)
{
    if (const std::optional<PageRef> page = pageOf(item))
        emit pageChosen(*page);
}

void PageIndex::filter(const QString& query)
{
    const std::string text = query.toStdString();
    for (int k = 0; k < topLevelItemCount(); ++k) {
        QTreeWidgetItem* heading = topLevelItem(k);
        bool any = false;
        for (int i = 0; i < heading->childCount(); ++i) {
            QTreeWidgetItem* entry = heading->child(i);
            // Every entry is a heading's child, so pageOf always yields a page here.
            const bool matches = Matches(*pageOf(entry), text);
            entry->setHidden(!matches);
            any = any || matches;
        }
        // A kind with no matching entry loses its heading too.
        heading->setHidden(!any);
    }
}

void PageIndex::showKind(PageKind kind)
{
    for (int k = 0; k < topLevelItemCount(); ++k) {
        // The heading at position k has the kind kKinds[k]; only that heading is made current and
        // scrolled to the top.
        if (kKinds[static_cast<std::size_t>(k)].kind != kind)
            continue;
        QTreeWidgetItem* heading = topLevelItem(k);
        setCurrentItem(heading);
        scrollToItem(heading, QAbstractItemView::PositionAtTop);
    }
}

QTreeWidgetItem* PageIndex::entryOf(PageRef page) const
{
    for (int k = 0; k < topLevelItemCount(); ++k) {
        QTreeWidgetItem* heading = topLevelItem(k);
        for (int i = 0; i < heading->childCount(); ++i) {
            if (pageOf(heading->child(i)) == page)
                return heading->child(i);
        }
    }
    return nullptr;
}

void PageIndex::mark(PageRef page)
{
    QTreeWidgetItem* entry = entryOf(page);
    if (!entry)
        return;
    // The tree's signals are blocked while the current item moves, so no one listening to it hears
    // of the change.
    const QSignalBlocker quiet(this);
    setCurrentItem(entry);
    // A hidden entry is still made current but not scrolled to.
    if (!entry->isHidden())
        scrollToItem(entry);
}

std::optional<PageRef> PageIndex::firstShown() const
{
    // Walks in kKinds order, so with an empty query the first sphere comes back.
    for (int k = 0; k < topLevelItemCount(); ++k) {
        const QTreeWidgetItem* heading = topLevelItem(k);
        for (int i = 0; i < heading->childCount(); ++i) {
            if (!heading->child(i)->isHidden())
                return pageOf(heading->child(i));
        }
    }
    return std::nullopt;
}

} // namespace tavrin::explore
