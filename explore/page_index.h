#pragma once

#include "reading/explore_pages.h"

#include <QTreeWidget>

#include <optional>

namespace tavrin::explore {

// The index beside the page: every page under its kind (Spheres, Paths,
// Archangels, Hexagrams), each entry read as a person looks it up.
class PageIndex : public QTreeWidget {
    Q_OBJECT
public:
    explicit PageIndex(QWidget* parent = nullptr);

    // Shows only the entries that answer `query` (and the kinds that still
    // have one); an empty query shows them all.
    void filter(const QString& query);

    // Brings the kind's entries into view, the kind's heading at the top,
    // and makes it the current item.
    void showKind(PageKind kind);

    // Marks the page's entry as the one shown, without choosing it.
    void mark(PageRef page);

    // The first entry the filter leaves, if any.
    std::optional<PageRef> firstShown() const;

signals:
    // An entry was clicked, or Enter pressed on it.
    void pageChosen(tavrin::explore::PageRef page);

private:
    QTreeWidgetItem* entryOf(PageRef page) const;
    void choose(QTreeWidgetItem* item);
};

} // namespace tavrin::explore
