// The Explore menu of the entry form and of the main window, and the one
// explorer of a run as the program puts it together: made only when asked
// for, brought forward on the index asked, open beside the form or a
// reading, closed with the program.
#include "explore/explorer_window.h"
#include "kit/end_application.h"
#include "tests/support/print_qstring.h"
#include "tests/support/program_fixture.h"
#include "build_facts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTreeWidget>

#include <map>

namespace tavrin {
namespace {

using explore::ExplorerWindow;
using explore::PageKind;
using explore::PageRef;

// Every explorer window there is, shown or not.
QList<ExplorerWindow*> explorers()
{
    QList<ExplorerWindow*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* explorer = qobject_cast<ExplorerWindow*>(window))
            found.append(explorer);
    }
    return found;
}

ExplorerWindow* theExplorer()
{
    const QList<ExplorerWindow*> found = explorers();
    return found.size() == 1 ? found.front() : nullptr;
}

// The access key of a caption ("E&xplore": 'x'), or none.
QChar accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (caption[i + 1] != '&')
                return caption[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// Adds `caption`'s access key to `keys`, under where it was found; a key
// met twice is a clash.
void collect(std::map<QChar, QStringList>& keys, const QString& caption, const QString& where)
{
    const QChar key = accessKey(caption);
    if (!key.isNull())
        keys[key].append(where + ": " + caption);
}

QStringList clashes(const std::map<QChar, QStringList>& keys)
{
    QStringList found;
    for (const auto& [key, captions] : keys) {
        if (captions.size() > 1)
            found.append(captions.join(" / "));
    }
    return found;
}

// The keys Alt reaches in the window itself: the menu bar's menus, the
// buttons, the tabs and the captions of other controls.
QStringList windowClashes(QMainWindow* window)
{
    std::map<QChar, QStringList> keys;
    for (const QAction* action : window->menuBar()->actions())
        collect(keys, action->text(), "menu bar");
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        collect(keys, button->text(), button->objectName());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            collect(keys, label->text(), label->objectName());
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            collect(keys, tabs->tabText(i), tabs->objectName());
    }
    return clashes(keys);
}

// The keys of every menu of the window, each menu on its own.
QStringList menuClashes(QMainWindow* window)
{
    QStringList found;
    std::vector<QMenu*> menus;
    for (const QAction* action : window->menuBar()->actions()) {
        if (action->menu())
            menus.push_back(action->menu());
    }
    while (!menus.empty()) {
        QMenu* menu = menus.back();
        menus.pop_back();
        std::map<QChar, QStringList> keys;
        for (const QAction* action : menu->actions()) {
            collect(keys, action->text(), menu->objectName());
            if (action->menu())
                menus.push_back(action->menu());
        }
        found += clashes(keys);
    }
    return found;
}

class ExploreMenus : public ProgramTest {
protected:
    void showReading()
    {
        enter(QStringLiteral("ANN"), {Mar, 21});
        askForReading();
        ASSERT_NE(mainWindow(), nullptr);
    }

    static QString currentEntry()
    {
        const QTreeWidgetItem* item = theExplorer()->findChild<QTreeWidget*>("tvwIndex")->currentItem();
        return item ? item->text(0) : QString();
    }
};

TEST_F(ExploreMenus, NothingOfTheExplorerIsBuiltBeforeItIsAskedFor)
{
    EXPECT_TRUE(explorers().isEmpty()) << "the explorer was built on the way to the entry form";
    showReading();
    EXPECT_TRUE(explorers().isEmpty()) << "a reading built the explorer";
    mainChild<QAction>("mnuExploreBook")->trigger();
    EXPECT_EQ(explorers().size(), 1);
}

TEST_F(ExploreMenus, BothMenuBarsHaveExploreBetweenFileAndHelp)
{
    const auto check = [](QMainWindow* window, const char* which) {
        QStringList bar;
        for (const QAction* action : window->menuBar()->actions())
            bar.append(action->text());
        EXPECT_EQ(bar, (QStringList{"&File", "E&xplore", "&Help", "&Donate"})) << which;
        auto* menu = window->findChild<QMenu*>("mnuExplore");
        ASSERT_NE(menu, nullptr) << which;
        EXPECT_EQ(menu->accessibleName(), "Explore") << which;
        EXPECT_EQ(menu->menuAction(), window->menuBar()->actions()[1]) << which;
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), 2) << which;
        EXPECT_EQ(items[0]->objectName(), "mnuExploreTree");
        EXPECT_EQ(items[0]->text(), "The &Tree of Life...");
        EXPECT_EQ(items[1]->objectName(), "mnuExploreBook");
        EXPECT_EQ(items[1]->text(), "The &Book of Changes...");
    };
    check(form.get(), "entry form");
    showReading();
    check(mainWindow(), "main window");
}

TEST_F(ExploreMenus, NoAccessKeyClashesInAnyWindowOrMenu)
{
    formChild<QAction>("mnuExploreTree")->trigger();
    showReading();
    const std::pair<const char*, QMainWindow*> windows[] = {
        {"entry form", form.get()}, {"main window", mainWindow()}, {"explorer", theExplorer()}};
    for (const auto& [which, window] : windows) {
        ASSERT_NE(window, nullptr) << which;
        EXPECT_EQ(windowClashes(window), QStringList()) << which;
        EXPECT_EQ(menuClashes(window), QStringList()) << which;
    }
}

TEST_F(ExploreMenus, BothItemsOpenOneExplorerOnTheIndexAsked)
{
    formChild<QAction>("mnuExploreTree")->trigger();
    ExplorerWindow* explorer = theExplorer();
    ASSERT_NE(explorer, nullptr);
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(explorer));
    EXPECT_EQ(currentEntry(), "Spheres");
    EXPECT_EQ(explorer->currentPage(), (PageRef{PageKind::Sphere, 0}));
    EXPECT_EQ(explorer->windowTitle(), QString::fromStdString(explore::BuildPage({PageKind::Sphere, 0}).title.english()) +
                                           " - Tavrin v" TAVRIN_VERSION);

    // Asked again, it keeps its page and shows the other index.
    explorer->showPage({PageKind::Path, 15});
    form->activateWindow();
    explorer->showMinimized();
    formChild<QAction>("mnuExploreBook")->trigger();
    EXPECT_EQ(theExplorer(), explorer);
    EXPECT_FALSE(explorer->isMinimized());
    EXPECT_EQ(currentEntry(), "Hexagrams");
    EXPECT_EQ(explorer->currentPage(), (PageRef{PageKind::Path, 15}));

    showReading();
    mainChild<QAction>("mnuExploreTree")->trigger();
    EXPECT_EQ(explorers(), QList<ExplorerWindow*>{explorer});
    EXPECT_EQ(currentEntry(), "Spheres");
    EXPECT_TRUE(QTest::qWaitForWindowActive(explorer));
    mainChild<QAction>("mnuExploreBook")->trigger();
    EXPECT_EQ(currentEntry(), "Hexagrams");
    EXPECT_EQ(explorer->currentPage(), (PageRef{PageKind::Path, 15}));
}

// The first page opened is the first of the index asked for.
TEST_F(ExploreMenus, TheBookOpensOnTheFirstHexagram)
{
    formChild<QAction>("mnuExploreBook")->trigger();
    EXPECT_EQ(theExplorer()->currentPage(), (PageRef{PageKind::Hexagram, 1}));
    EXPECT_EQ(currentEntry(), "Hexagrams");
}

TEST_F(ExploreMenus, TheExplorerStaysThroughBackAndClosesWithTheProgram)
{
    formChild<QAction>("mnuExploreTree")->trigger();
    ExplorerWindow* explorer = theExplorer();
    showReading();
    EXPECT_TRUE(explorer->isVisible());
    back();
    EXPECT_TRUE(explorer->isVisible()) << "Back closed the explorer";
    EXPECT_EQ(ended, 0);

    // Closing the explorer alone ends nothing; it opens again as it was.
    explorer->close();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(form->isVisible());
    formChild<QAction>("mnuExploreBook")->trigger();
    EXPECT_EQ(theExplorer(), explorer);
    EXPECT_TRUE(explorer->isVisible());

    showReading();
    mainChild<QAbstractButton>("cmdMdiExit")->click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(explorer->isVisible()) << "Exit left the explorer open";
}

// The reading's diagram leads into the explorer: the first click makes it,
// the next turns its page; the reading stays as it is.
TEST_F(ExploreMenus, TheReadingsDiagramOpensItsPagesInTheOneExplorer)
{
    showReading();
    const auto clickOn = [](QWidget* control) {
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    };
    clickOn(mainChild<QLabel>("lblPathOfZain"));
    ASSERT_NE(theExplorer(), nullptr);
    EXPECT_TRUE(theExplorer()->isVisible());
    EXPECT_EQ(theExplorer()->currentPage(), (PageRef{PageKind::Path, 17}));

    QLabel* tiphereth = nullptr;
    for (QLabel* sphere : mainWindow()->findChildren<QLabel*>("lblClick")) {
        if (sphere->property("index") == 5)
            tiphereth = sphere;
    }
    clickOn(tiphereth);
    EXPECT_EQ(explorers().size(), 1);
    EXPECT_EQ(theExplorer()->currentPage(), (PageRef{PageKind::Sphere, 5}));
    EXPECT_EQ(theExplorer()->windowTitle(), "Tiphereth - Tavrin v" TAVRIN_VERSION);
    theExplorer()->goBack();
    EXPECT_EQ(theExplorer()->currentPage(), (PageRef{PageKind::Path, 17}));
    EXPECT_TRUE(mainWindow()->isVisible());
}

TEST_F(ExploreMenus, ClosingTheEntryFormEndsTheProgramWithTheExplorerOpen)
{
    formChild<QAction>("mnuExploreTree")->trigger();
    form->close();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(theExplorer()->isVisible());
}

} // namespace
} // namespace tavrin
