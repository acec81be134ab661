#pragma once

#include "reading/explore_pages.h"

#include <QObject>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace tavrin {

// Makes the labels of the panes that name a sphere, an archangel, a path or a
// hexagram links into the explorer: a pointing hand over them, a stop on the
// Tab road while they hold a name, and a click or Enter asks for the page of
// the name they hold, so the page follows whatever the reading wrote there.
class PaneLinks : public QObject {
    Q_OBJECT

public:
    // Finds the labels among `window`'s controls by their names.
    explicit PaneLinks(QWidget* window);

    // After a reading is written: a link that holds a name takes the focus
    // by Tab, an empty one does not.
    void refresh();

signals:
    void pageAsked(tavrin::explore::PageRef page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(const QLabel* label, explore::PageKind kind);

    std::vector<std::pair<QLabel*, explore::PageKind>> links_;
};

} // namespace tavrin
