// The program without a mouse: Tab and Shift+Tab through the main window in
// reading order, the keys that switch the reading's tabs, links pressed
// from the keyboard, and the focus frame that shows where the keyboard is.
#include "tests/support/print_qstring.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name().toStdString();
}

namespace tavrin {
namespace {

using Stops = std::vector<std::string>;

// A control as the tables name it: its object name, and its index for the
// controls of an array (the diagram's spheres).
std::string stopName(const QWidget* control)
{
    if (!control)
        return "(no focus)";
    std::string name = control->objectName().toStdString();
    const QVariant index = control->property("index");
    if (index.isValid())
        name += "#" + std::to_string(index.toInt());
    return name;
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
    QCoreApplication::processEvents();
}

// The main window's stops in reading order: the banner, the diagram's
// spheres, the tabs, what the shown tab holds, the offer, Back and Exit.
Stops mainWindowStops(const Stops& tabContents)
{
    Stops stops{"lblCorvaneBanner"};
    for (int sphere = 0; sphere < 11; ++sphere)
        stops.push_back("lblClick#" + std::to_string(sphere));
    stops.push_back("SSTab1Bar");
    stops.insert(stops.end(), tabContents.begin(), tabContents.end());
    stops.insert(stops.end(), {"Label8", "cmdBack", "cmdMdiExit"});
    return stops;
}

class MainWindowKeyboard : public ProgramTest {
protected:
    // Shows the reading of `day` and makes its main window the active one,
    // on tab `tab`.
    QMainWindow* showReading(Day day, int tab = 0)
    {
        enter(QStringLiteral("ANN"), day);
        askForReading();
        QMainWindow* main = mainWindow();
        if (!main)
            return nullptr;
        QApplication::setActiveWindow(main);
        selectTab(tab);
        QCoreApplication::processEvents();
        return main;
    }

    // The controls the focus visits, starting with the focused one, over
    // `count` presses of `key`.
    static Stops walk(int count, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Stops visited{stopName(focused())};
        for (int i = 0; i < count; ++i) {
            press(key, modifiers);
            visited.push_back(stopName(focused()));
        }
        return visited;
    }

    static QTabWidget* tabs() { return mainChild<QTabWidget>("SSTab1"); }

    // The control named `name`, element `index` of its array if given.
    static QWidget* control(const char* name, int index = -1)
    {
        for (QWidget* found : mainWindow()->findChildren<QWidget*>(QString::fromLatin1(name))) {
            const QVariant element = found->property("index");
            if (index < 0 ? !element.isValid() : element.isValid() && element.toInt() == index)
                return found;
        }
        ADD_FAILURE() << "no control " << name << " (" << index << ")";
        return nullptr;
    }
};

struct TabOrderCase {
    const char* sign;
    Day day;
    int tab;
    Stops contents; // what the tab holds that Tab stops at, in order
};

const TabOrderCase kTabOrders[] = {
    {"Taurus, spheres tab",
     {May, 3},
     0,
     {"lbSephirothSOneCardName", "txtOneSephriothCardDesc", "lblOneArchangel", "lblOneSphereHead", "txtOneSphereDesc",
      "txtOneAngelDesc", "lbSephirothSTwoCardName", "txtTwoSephriothCardDesc", "lblTwoArchangel", "lblTwoSphereHead",
      "txtTwoSphereDesc", "txtTwoAngelDesc"}},
    {"Taurus, path tab (two cards)",
     {May, 3},
     1,
     {"lblPathName", "txtPathDecs", "lblPathsCardNameOne", "txtAboutYourPathsCardsOne", "lblPathsCardNameTwo",
      "txtAboutYourPathsCardsTwo"}},
    {"Aries, path tab (one card)",
     {Apr, 2},
     1,
     {"lblPathName", "txtPathDecs", "lblPathsCardNameOne", "txtAboutYourPathsCardsOne"}},
    {"Pisces, sun sign tab", {Mar, 12}, 2, {"lblLiesPathName"}},
};

TEST_F(MainWindowKeyboard, TabAndShiftTabGoRoundEveryControlInReadingOrder)
{
    for (const TabOrderCase& row : kTabOrders) {
        SCOPED_TRACE(row.sign);
        ASSERT_NE(showReading(row.day, row.tab), nullptr);
        const Stops cycle = mainWindowStops(row.contents);
        const int count = static_cast<int>(cycle.size());

        control("lblCorvaneBanner")->setFocus(Qt::TabFocusReason);
        Stops forward = cycle;
        forward.push_back(cycle.front());
        EXPECT_EQ(walk(count, Qt::Key_Tab), forward);

        Stops backward(cycle.rbegin(), cycle.rend());
        backward.insert(backward.begin(), cycle.front());
        backward.pop_back();
        backward.push_back(cycle.front());
        EXPECT_EQ(walk(count, Qt::Key_Backtab, Qt::ShiftModifier), backward);
        back();
    }
}

TEST_F(MainWindowKeyboard, TheReadingOpensWithTheFocusOnItsTabs)
{
    ASSERT_NE(showReading({Jan, 25}), nullptr);
    EXPECT_EQ(stopName(focused()), "SSTab1Bar");
    // Shift+Tab goes back into the diagram, to its last sphere; Tab on from
    // there comes back to the tabs.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(stopName(focused()), "lblClick#10");
    press(Qt::Key_Tab);
    EXPECT_EQ(stopName(focused()), "SSTab1Bar");
}

struct TabKeyCase {
    const char* focus; // where the focus stands: a control's name
    int focusIndex;    // its element in an array, or -1
    int fromTab;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int toTab;
    const char* focusAfter; // where the focus stands after the switch
};

constexpr auto kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// A control on the page that goes gives the focus to the tabs; any other
// keeps it.
const TabKeyCase kTabKeys[] = {
    {"SSTab1Bar", -1, 0, Qt::Key_Tab, kCtrl, 1, "SSTab1Bar"},
    {"SSTab1Bar", -1, 2, Qt::Key_Tab, kCtrl, 0, "SSTab1Bar"},
    {"SSTab1Bar", -1, 1, Qt::Key_Backtab, kCtrlShift, 0, "SSTab1Bar"},
    {"SSTab1Bar", -1, 0, Qt::Key_Tab, kCtrlShift, 2, "SSTab1Bar"},
    {"txtOneSphereDesc", -1, 0, Qt::Key_Tab, kCtrl, 1, "SSTab1Bar"},
    {"txtOneSphereDesc", -1, 0, Qt::Key_PageDown, kCtrl, 1, "SSTab1Bar"},
    {"txtOneAngelDesc", -1, 0, Qt::Key_PageUp, kCtrl, 2, "SSTab1Bar"},
    {"txtPathDecs", -1, 1, Qt::Key_PageUp, kCtrl, 0, "SSTab1Bar"},
    {"txtPathDecs", -1, 1, Qt::Key_Backtab, kCtrlShift, 0, "SSTab1Bar"},
    {"lblClick", 4, 0, Qt::Key_Tab, kCtrl, 1, "lblClick#4"},
    {"lblClick", 4, 2, Qt::Key_PageDown, kCtrl, 0, "lblClick#4"},
    {"lblClick", 9, 2, Qt::Key_PageUp, kCtrl, 1, "lblClick#9"},
    {"lblClick", 0, 0, Qt::Key_Backtab, kCtrlShift, 2, "lblClick#0"},
};

TEST_F(MainWindowKeyboard, CtrlTabAndCtrlPageKeysSwitchTabsFromAnywhereInTheReading)
{
    ASSERT_NE(showReading({May, 3}), nullptr);
    for (const TabKeyCase& row : kTabKeys) {
        SCOPED_TRACE(::testing::Message() << row.focus << " " << row.focusIndex << " on tab " << row.fromTab << ", key "
                                          << QKeySequence(row.key | row.modifiers).toString().toStdString());
        selectTab(row.fromTab);
        QWidget* start = control(row.focus, row.focusIndex);
        ASSERT_NE(start, nullptr);
        start->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focused(), start);
        press(row.key, row.modifiers);
        EXPECT_EQ(tabs()->currentIndex(), row.toTab);
        EXPECT_EQ(stopName(focused()), row.focusAfter);
    }
}

TEST_F(MainWindowKeyboard, TabAloneStillMovesTheFocusAndLeavesTheTab)
{
    ASSERT_NE(showReading({May, 3}, 1), nullptr);
    control("SSTab1Bar")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(stopName(focused()), "lblPathName");
}

// The links of the main window take the focus from Tab, so the keyboard
// presses them as the mouse clicks them.
TEST_F(MainWindowKeyboard, EnterOrSpaceOnALinkOpensItsPage)
{
    ASSERT_NE(showReading({Jan, 25}), nullptr);
    const QString base = PageAddress(Page::Home).chopped(PageKey(Page::Home).size());
    const struct {
        const char* link;
        Qt::Key key;
        const char* page;
    } links[] = {
        {"lblCorvaneBanner", Qt::Key_Return, "home-page"},
        {"lblCorvaneBanner", Qt::Key_Space, "home-page"},
        {"Label8", Qt::Key_Enter, "fully-branded"},
        {"Label8", Qt::Key_Space, "fully-branded"},
    };
    for (const auto& row : links) {
        SCOPED_TRACE(row.link);
        pages.clear();
        control(row.link)->setFocus(Qt::TabFocusReason);
        press(row.key);
        EXPECT_EQ(pages, QStringList{base + QString::fromLatin1(row.page)});
    }
    // Other keys do nothing.
    pages.clear();
    press(Qt::Key_A);
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(pages.isEmpty());
    ASSERT_NE(mainWindow(), nullptr);
}

// What the focus frame looks like in `image` (of the window) beside
// `control`: the two pixels of yellow outside its left edge, then the one of
// dark blue right beside it, halfway down.
struct FrameSeen {
    QColor outer;
    QColor inner;
};

FrameSeen frameBeside(const QImage& image, const QWidget* control)
{
    const QPoint left = control->mapTo(control->window(), QPoint(0, control->height() / 2));
    return {image.pixelColor(left.x() - 2, left.y()), image.pixelColor(left.x() - 1, left.y())};
}

const QColor kFrameYellow(255, 255, 0);
const QColor kDarkBlue(0, 0, 64);

// Every control the keyboard reaches shows that it has the focus: the
// frame on the white fields and buttons as on the dark panels; the spheres
// and the tabs mark it themselves.
TEST_F(MainWindowKeyboard, TheFocusIsSeenOnEveryControlOfBothWindows)
{
    const auto expectFramed = [](QWidget* window, const char* where) {
        QWidget* control = focused();
        ASSERT_NE(control, nullptr) << where;
        SCOPED_TRACE(::testing::Message() << where << ": " << stopName(control));
        const QImage image = window->grab().toImage();
        const FrameSeen seen = frameBeside(image, control);
        EXPECT_EQ(seen.outer, kFrameYellow);
        EXPECT_EQ(seen.inner, kDarkBlue);
    };

    // The entry form, name box to Exit.
    QApplication::setActiveWindow(form.get());
    formChild("txtName")->setFocus(Qt::TabFocusReason);
    for (const char* name : {"txtName", "cboDate", "cboMonth", "cboYear", "cmdProceed", "cmdExit"}) {
        EXPECT_EQ(stopName(focused()), name);
        expectFramed(form.get(), "entry form");
        press(Qt::Key_Tab);
    }

    QMainWindow* main = showReading({May, 3});
    ASSERT_NE(main, nullptr);
    const Stops cycle = mainWindowStops(kTabOrders[0].contents);
    control("lblCorvaneBanner")->setFocus(Qt::TabFocusReason);
    for (const std::string& stop : cycle) {
        ASSERT_EQ(stopName(focused()), stop);
        QWidget* control = focused();
        if (stop.starts_with("lblClick")) {
            const int index = control->property("index").toInt();
            EXPECT_TRUE(MainWindowKeyboard::control("ShpCircle", index)->property("focusMarked").toBool()) << stop;
        } else if (stop == "SSTab1Bar") {
            // Inside the current tab, two pixels in from its left edge.
            auto* bar = static_cast<QTabBar*>(control);
            const QRect tab = bar->tabRect(bar->currentIndex());
            const QImage image = bar->grab().toImage();
            EXPECT_EQ(image.pixelColor(tab.left() + 2, tab.center().y()), kFrameYellow);
            EXPECT_EQ(image.pixelColor(tab.left() + 4, tab.center().y()), kDarkBlue);
        } else {
            expectFramed(main, "main window");
        }
        press(Qt::Key_Tab);
    }
}

TEST_F(MainWindowKeyboard, TheFrameMovesWithTheFocusAndLeavesSelfMarkingControlsAlone)
{
    QMainWindow* main = showReading({May, 3});
    ASSERT_NE(main, nullptr);
    QWidget* box = control("txtOneSphereDesc");
    QWidget* exitButton = control("cmdMdiExit");
    const QColor boxBefore = frameBeside(main->grab().toImage(), box).outer;
    ASSERT_NE(boxBefore, kFrameYellow);

    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frameBeside(main->grab().toImage(), box).outer, kFrameYellow);
    exitButton->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frameBeside(main->grab().toImage(), box).outer, boxBefore);
    EXPECT_EQ(frameBeside(main->grab().toImage(), exitButton).outer, kFrameYellow);

    // The tabs and the spheres carry no frame of the window's.
    control("SSTab1Bar")->setFocus(Qt::TabFocusReason);
    control("lblClick", 3)->setFocus(Qt::TabFocusReason);
    EXPECT_NE(frameBeside(main->grab().toImage(), exitButton).outer, kFrameYellow);
    EXPECT_NE(frameBeside(main->grab().toImage(), control("lblClick", 3)).outer, kFrameYellow);
}

} // namespace
} // namespace tavrin
