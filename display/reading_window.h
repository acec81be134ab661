#pragma once

#include "display/tab_pages.h"
#include "display/tree_diagram.h"
#include "reading/explore_pages.h"
#include "reading/window_settings.h"

#include <QWidget>

#include <vector>

class QTabWidget;

namespace tavrin {

class PaneLinks;

// The window that shows one reading: the Tree of Life on the left, three
// tabs of attributes and descriptions on the right. It computes nothing; a
// reading is written into it through applySettings(). Its spheres, paths and
// the names in its panes lead into the explorer through pageAsked().
class ReadingWindow : public QWidget { // objectName "frmDisplay"
    Q_OBJECT

public:
    // Builds everything and runs Form_Load; does not show the window.
    explicit ReadingWindow(QWidget* parent = nullptr);

    // Applies settings in order; a setting that cannot be applied (unknown
    // control, bad index, wrong kind, missing picture) is skipped and the rest
    // goes on. Returns the skipped ones.
    std::vector<WindowSetting> applySettings(const std::vector<WindowSetting>& settings);

signals:
    // A sphere, path, archangel or hexagram was clicked or followed from the
    // keyboard: its page in the explorer is asked for.
    void pageAsked(tavrin::explore::PageRef page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildDiagramFrame();
    void buildTabs();
    void routeMouseMoves();
    void letKeyboardWalkSpheres();
    void leadIntoTheExplorer();
    void letKeysSwitchTabs();
    void Form_Load();

    void showTabBeside(int step);
    void lblClick_MouseMove(int index);
    void clearSphereDisplay();
    void refreshSphereDisplayNames();

    QWidget* frame2_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    TreeDiagram diagram_{};
    SignTab signTab_{};
    PaneLinks* paneLinks_ = nullptr;
    std::vector<QWidget*> clearing_; // movements over these empty the display
};

} // namespace tavrin
