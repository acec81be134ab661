#pragma once

#include "explore/page_history.h"
#include "kit/explore_menu.h"
#include "reading/explore_pages.h"

#include <QMainWindow>

class QAction;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tavrin::explore {

class PageIndex;
class PageView;

// The explorer of the Tree and the Book: an index of every sphere, path,
// archangel and hexagram with a search field above it, beside one page.
// Back and Forward walk the pages visited; Copy Page puts the page on the
// clipboard as text. Closing it only hides it: it keeps its pages and its
// history for the next time it is asked for.
class ExplorerWindow : public QMainWindow { // objectName "frmExplorer"
    Q_OBJECT
public:
    explicit ExplorerWindow(QWidget* parent = nullptr);

    // Brings the window forward on the index asked for: the spheres for the
    // Tree, the hexagrams for the Book. Opens the kind's first page when no
    // page is shown yet.
    void showIndex(ExploreIndex index);

    // Brings the window forward on `page`.
    void showPage(PageRef page);

    // The page shown.
    std::optional<PageRef> currentPage() const { return history_.current(); }

    void goBack();
    void goForward();
    void copyPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitScreen();
    void buildMenus();
    QWidget* buildIndexColumn();
    QWidget* buildPageColumn();
    void visit(PageRef page);
    void display(PageRef page);
    void updateCommands();
    void bringForward();
    void openFirstMatch();
    bool stepByMouse(QObject* watched, QEvent* event);
    bool letCopyPass(QObject* watched, QEvent* event) const;

    PageHistory history_;
    PageIndex* index_ = nullptr;
    QLineEdit* search_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    PageView* view_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
};

} // namespace tavrin::explore
