// The whole road of a reading, through the real windows: the entry form, the
// reading command, the main window with the result window, Back and Exit.
#include "tests/support/program_fixture.h"
#include "build_facts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace tavrin {
namespace {

const QColor kHighlightColour(236, 28, 210);

struct SignCase {
    const char* sign;
    Day first;
    Day inside;
    Day last;
    std::set<int> circles;
    const char* line;
    int pathCards;
};

// Each sign's first and last day, a day inside it, and what its reading marks.
const SignCase kSigns[] = {
    {"Aries", {Mar, 21}, {Apr, 2}, {Apr, 20}, {1, 5}, "ln26", 1},
    {"Taurus", {Apr, 21}, {May, 3}, {May, 20}, {1, 3}, "ln24", 2},
    {"Gemini", {May, 21}, {Jun, 4}, {Jun, 20}, {2, 5}, "ln36", 1},
    {"Cancer", {Jun, 21}, {Jul, 5}, {Jul, 20}, {2, 4}, "ln35", 2},
    {"Leo", {Jul, 21}, {Aug, 6}, {Aug, 20}, {3, 4}, "ln45", 2},
    {"Virgo", {Aug, 21}, {Sep, 7}, {Sep, 20}, {3, 5}, "ln46", 1},
    {"Libra", {Sep, 21}, {Oct, 8}, {Oct, 20}, {4, 5}, "ln56", 1},
    {"Scorpio", {Oct, 21}, {Nov, 9}, {Nov, 20}, {5, 6}, "ln67", 1},
    {"Sagittarius", {Nov, 21}, {Dec, 10}, {Dec, 20}, {5, 8}, "ln69", 1},
    {"Capricorn", {Dec, 21}, {Jan, 1}, {Jan, 19}, {5, 7}, "ln68", 1},
    {"Aquarius", {Jan, 20}, {Feb, 11}, {Feb, 18}, {6, 8}, "ln79", 2},
    {"Pisces", {Feb, 19}, {Mar, 12}, {Mar, 20}, {6, 9}, "ln710", 2},
};

const char* const kTrumpLabels[] = {"lblAries", "lblTaurus", "lblGemini", "lblCancer", "lblLeo", "lblVirgo",
                                    "lblLibra", "lblScorpio", "lblSagittarius", "lblCapricorn", "lblAquarius",
                                    "lblPisces"};
const char* const kLines[] = {"ln12", "ln13", "ln16", "ln23", "ln24", "ln26", "ln35", "ln36", "ln45", "ln46", "ln47",
                              "ln56", "ln58", "ln67", "ln68", "ln69", "ln78", "ln79", "ln89", "ln710", "ln810", "ln910"};

// What a reading shows on the diagram and in the card slots.
struct Marks {
    std::set<int> circles;
    std::set<std::string> lines;
    std::set<std::string> trumps;
    int visiblePathCards = 0;
    int tab = -1;
    QString sign;

    bool operator==(const Marks&) const = default;
};

class ReadingRoad : public ProgramTest {
protected:
    static Marks marks()
    {
        Marks m;
        QWidget* window = mainChild("frmDisplay");
        if (!window)
            return m;
        for (QWidget* circle : window->findChildren<QWidget*>(QStringLiteral("ShpCircle"))) {
            if (circle->property("fillColor").value<QColor>() == kHighlightColour)
                m.circles.insert(circle->property("index").toInt());
        }
        for (const char* name : kLines) {
            QWidget* line = window->findChild<QWidget*>(QString::fromLatin1(name));
            if (line && line->property("lineColor").value<QColor>() == kHighlightColour)
                m.lines.insert(name);
        }
        for (const char* name : kTrumpLabels) {
            QWidget* label = window->findChild<QWidget*>(QString::fromLatin1(name));
            if (label && label->isVisible())
                m.trumps.insert(name);
        }
        for (const char* name : {"picPathsCardOne", "picPathsCardTwo"}) {
            QWidget* card = window->findChild<QWidget*>(QString::fromLatin1(name));
            if (card && !card->isHidden())
                ++m.visiblePathCards;
        }
        m.tab = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex();
        m.sign = window->findChild<QLabel*>(QStringLiteral("lblSunSignName"))->text();
        return m;
    }

    // Everything the result window shows, by control: texts, visibility,
    // colours and pictures.
    static std::map<QString, QString> snapshot()
    {
        std::map<QString, QString> shown;
        QWidget* window = mainChild("frmDisplay");
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty())
                continue;
            QString key = w->objectName();
            if (w->property("index").isValid())
                key += QString::number(w->property("index").toInt());
            QString value = w->isHidden() ? QStringLiteral("hidden|") : QStringLiteral("shown|");
            if (auto* label = qobject_cast<QLabel*>(w)) {
                value += label->text();
                const QPixmap picture = label->pixmap();
                if (!picture.isNull())
                    value += QString::number(qHash(QByteArray(reinterpret_cast<const char*>(picture.toImage().constBits()),
                                                              picture.toImage().sizeInBytes())));
            } else if (auto* box = qobject_cast<QPlainTextEdit*>(w)) {
                value += box->toPlainText();
            } else if (auto* edit = qobject_cast<QTextEdit*>(w)) {
                value += edit->toPlainText();
            }
            for (const char* colour : {"fillColor", "lineColor"}) {
                if (w->property(colour).isValid())
                    value += w->property(colour).value<QColor>().name();
            }
            shown[key] = value;
        }
        return shown;
    }
};

TEST_F(ReadingRoad, EverySignFromItsFirstToItsLastDay)
{
    for (const SignCase& sign : kSigns) {
        for (Day day : {sign.first, sign.inside, sign.last}) {
            SCOPED_TRACE(std::string(sign.sign) + " " + std::to_string(day.month + 1) + "/" + std::to_string(day.day));
            enter(QStringLiteral("ANN"), day);
            askForReading();
            ASSERT_NE(mainWindow(), nullptr);
            EXPECT_FALSE(form->isVisible());
            EXPECT_TRUE(mainChild("frmDisplay")->isVisible());
            Marks expected{sign.circles, {sign.line}, {std::string("lbl") + sign.sign}, sign.pathCards, 0,
                           QString::fromLatin1(sign.sign)};
            EXPECT_EQ(marks(), expected);
            back();
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReadingRoad, BackShowsTheSameFormAndAsksNothing)
{
    enter(QStringLiteral("MIRA"), {Jul, 30}, 1964);
    askForReading();
    ASSERT_NE(mainWindow(), nullptr);
    back();
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(formChild<QLineEdit>("txtName")->text(), "MIRA");
    EXPECT_EQ(formChild<QComboBox>("cboDate")->currentText(), "30");
    EXPECT_EQ(formChild<QComboBox>("cboMonth")->currentText(), "July");
    EXPECT_EQ(formChild<QComboBox>("cboYear")->currentText(), "1964");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ended, 0);
}

TEST_F(ReadingRoad, ASecondReadingCarriesNoMarkOfTheFirst)
{
    enter(QStringLiteral("ANN"), {Apr, 2});
    askForReading();
    selectTab(2);
    back();
    enter(QStringLiteral("ANN"), {Mar, 12});
    askForReading();
    const Marks pisces{{6, 9}, {"ln710"}, {"lblPisces"}, 2, 0, QStringLiteral("Pisces")};
    EXPECT_EQ(marks(), pisces);
}

TEST_F(ReadingRoad, TheSameSignGivesTheSameWindowWhateverTheNameYearOrDay)
{
    enter(QStringLiteral("ANN"), {Oct, 22}, 1901);
    askForReading();
    const auto first = snapshot();
    back();
    enter(QStringLiteral("BARTHOLOMEW SMITH"), {Nov, 20}, 2050);
    askForReading();
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(first.at(QStringLiteral("lblSunSignName")), "shown|Scorpio");
}

TEST_F(ReadingRoad, ARefusedEntryShowsNoReading)
{
    enter(QStringLiteral("ANN"), {Apr, 31});
    askForReading();
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Please Enter Correct Date Or Month !");
}

TEST_F(ReadingRoad, TheFileMenuAsksForTheReadingAsTheButtonDoes)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    formChild<QAction>("mnuGetMyKabbalisticAstrology")->trigger();
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_EQ(marks().sign, "Aquarius");
}

TEST_F(ReadingRoad, FileBackIsTheBackButton)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    askForReading();
    mainChild<QAction>("mnuBack")->trigger();
    settle();
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ended, 0);
}

// Exit, File > Exit and the main window's close box all end the program,
// although the entry form still exists, hidden.
TEST_F(ReadingRoad, EveryExitOfTheMainWindowEndsTheProgram)
{
    const std::vector<std::pair<const char*, std::function<void()>>> exits = {
        {"Exit button", [] { mainChild<QAbstractButton>("cmdMdiExit")->click(); }},
        {"File > Exit", [] { mainChild<QAction>("mnuExit")->trigger(); }},
        {"close box", [] { mainWindow()->close(); }},
    };
    for (const auto& [how, exit] : exits) {
        SCOPED_TRACE(how);
        enter(QStringLiteral("ANN"), {Jan, 25});
        askForReading();
        ASSERT_NE(mainWindow(), nullptr);
        const int before = ended;
        exit();
        settle();
        EXPECT_EQ(ended, before + 1);
        EXPECT_EQ(mainWindow(), nullptr);
        EXPECT_FALSE(form->isVisible());
        form->show();
    }
}

TEST_F(ReadingRoad, TheMainWindowsLinksOpenTheirPagesAndChangeNothing)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    askForReading();
    const auto before = snapshot();
    const QString base = PageAddress(Page::Home).chopped(PageKey(Page::Home).size());
    const std::vector<std::pair<std::function<void()>, QString>> links = {
        {[] { mainChild<QAction>("mnuOnline")->trigger(); }, "help-web-page"},
        {[] { mainChild<QAction>("mnuVisit")->trigger(); }, "home-page"},
        {[] { mainChild<QAction>("mnuUpdate")->trigger(); }, "download-web-page"},
        {[] { mainChild<QAction>("mnuDonate")->trigger(); }, "donate"},
        {[] { QTest::mouseClick(mainChild("lblCorvaneBanner"), Qt::LeftButton); }, "home-page"},
        {[] { QTest::mouseClick(mainChild("Label8"), Qt::LeftButton); }, "fully-branded"},
    };
    for (const auto& [click, key] : links) {
        pages.clear();
        click();
        EXPECT_EQ(pages, QStringList{base + key});
    }
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(ended, 0);
}

TEST_F(ReadingRoad, TheMainWindowsMenusReadAsDesigned)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    askForReading();
    const std::pair<const char*, const char*> captions[] = {
        {"mnuBack", "&Back"},   {"mnuExit", "E&xit"},   {"mnuOnline", "&Online Help"},
        {"mnuVisit", "&Visit Us Online"}, {"mnuUpdate", "Check for Software &Update"},
        {"mnuAbout", "&About Software"},  {"mnuDonate", "&Donate"},
    };
    for (const auto& [name, caption] : captions) {
        auto* action = mainChild<QAction>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), caption) << name;
    }
    for (const char* separator : {"mnuSep1", "mnuSep2"})
        EXPECT_TRUE(mainChild<QAction>(separator)->isSeparator()) << separator;
    EXPECT_EQ(mainChild<QAbstractButton>("cmdBack")->text(), "&Back");
    EXPECT_EQ(mainChild<QAbstractButton>("cmdMdiExit")->text(), "&Exit");
    EXPECT_EQ(mainChild<QLabel>("lblSoftwareName")->text(), "Tavrin");
    EXPECT_EQ(mainWindow()->windowTitle(), "Tavrin v" TAVRIN_VERSION);
    EXPECT_TRUE(mainWindow()->isMaximized());
}

// Waits up to two seconds for `condition`, letting the window system's
// events (a new size, activation) arrive.
template <typename Condition>
bool eventually(Condition condition)
{
    for (int i = 0; i < 200 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}

// The main window's client area at `width` x `height`: maximized (0 x 0),
// or resized as a window beside a dock or on a small screen is.
bool sizeMainWindow(QMainWindow* main, int width, int height)
{
    if (width == 0)
        return eventually([main] { return main->frameGeometry() == main->screen()->availableGeometry(); });
    main->showNormal();
    main->resize(width, height);
    return eventually([=] { return main->width() == width && main->height() == height; });
}

// Exit stands 20 twips from the right edge of the window's client area and
// Back 1400 twips, leaving a gap of 45 twips (3 px) between them; the titles
// and the result window are centred in it, and what is wider than it keeps its
// left edge inside. A dock beside a maximized window makes the window
// narrower than the screen, and any window may be resized.
TEST_F(ReadingRoad, TheStripsArePlacedAgainstTheWindowWidth)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    askForReading();
    QMainWindow* main = mainWindow();
    ASSERT_NE(main, nullptr);
    const int screenWidth = main->screen()->availableGeometry().width();
    ASSERT_NE(screenWidth, 1180);
    const QSize sizes[] = {{0, 0}, {1180, 900}, {1400, 800}, {screenWidth - 100, 500}, {640, 480}, {1280, 1024}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        ASSERT_TRUE(sizeMainWindow(main, size.width(), size.height())) << main->width() << "x" << main->height();
        const int width = main->width();
        auto* exitButton = mainChild("cmdMdiExit");
        auto* backButton = mainChild("cmdBack");
        EXPECT_EQ(exitButton->width(), 89);
        EXPECT_EQ(backButton->width(), 84);
        EXPECT_NEAR(exitButton->x() + exitButton->width(), width - 1, 1);
        EXPECT_NEAR(exitButton->x() - (backButton->x() + backButton->width()), 3, 1);
        for (const char* title : {"lblCorvaneBanner", "lblSoftwareName"}) {
            QWidget* label = mainChild(title);
            if (label->width() <= width)
                EXPECT_NEAR(label->x() * 2 + label->width(), width, 2) << title;
            else
                EXPECT_EQ(label->x(), 0) << title;
        }
        // The offer ends before Back.
        QWidget* offer = mainChild("Label8");
        EXPECT_LT(offer->x() + offer->width(), backButton->x());

        auto* area = mainChild<QMdiArea>("mdiArea");
        QWidget* reading = mainChild("frmDisplayFrame");
        const int view = area->viewport()->width();
        const int left = reading->x() + area->horizontalScrollBar()->value();
        if (reading->width() <= view)
            EXPECT_NEAR(left * 2 + reading->width(), view, 2);
        else
            EXPECT_EQ(left, 0);
    }
}

// The part of `control` that shows in the area's visible part.
QRect visiblePart(const QMdiArea* area, const QWidget* control)
{
    const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return shown.intersected(area->viewport()->rect());
}

// On a window smaller than the result window, the reading opens at its top
// left corner, and a control that the keyboard focuses is scrolled wholly
// into view, whichever way it lies.
TEST_F(ReadingRoad, TheFocusedControlIsScrolledIntoView)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    askForReading();
    QMainWindow* main = mainWindow();
    ASSERT_TRUE(sizeMainWindow(main, 500, 360));
    auto* area = mainChild<QMdiArea>("mdiArea");
    QApplication::setActiveWindow(main);
    ASSERT_TRUE(eventually([main] { return main->isActiveWindow(); }));
    ASSERT_NE(main->focusWidget(), nullptr);
    EXPECT_EQ(mainChild("frmDisplayFrame")->pos(), QPoint(0, 0));
    // Right and down, then up and left, then right again.
    for (const char* name : {"txtTwoAngelDesc", "txtOneSphereDesc", "txtOneAngelDesc"}) {
        SCOPED_TRACE(name);
        QWidget* control = mainChild(name);
        ASSERT_NE(control, nullptr);
        EXPECT_NE(visiblePart(area, control).size(), control->size()) << "already wholly in view";
        control->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(visiblePart(area, control).size(), control->size());
    }
}

// A wheel turn down over `control`, as the window system delivers it there.
void turnWheelDown(QWidget* control)
{
    const QPointF middle(control->width() / 2.0, control->height() / 2.0);
    QWheelEvent turn(middle, control->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &turn);
}

// On a window smaller than the result window, the wheel scrolls the area
// wherever the pointer stands, unless the control under it scrolls itself: a
// description box with more text than it shows.
TEST_F(ReadingRoad, TheWheelScrollsTheAreaWhereTheControlHasNoUseForIt)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    askForReading();
    ASSERT_TRUE(sizeMainWindow(mainWindow(), 500, 360));
    const QScrollBar* areaBar = mainChild<QMdiArea>("mdiArea")->verticalScrollBar();
    auto* box = mainChild<QPlainTextEdit>("txtOneSphereDesc");
    ASSERT_GT(box->verticalScrollBar()->maximum(), 0) << "the box has nothing to scroll";
    const struct {
        QWidget* control;
        bool areaScrolls;
    } cases[] = {
        {mainChild("Frame1"), true},
        {mainChild("lblOneSphereHead"), true},
        {box->viewport(), false},
    };
    for (const auto& row : cases) {
        ASSERT_NE(row.control, nullptr);
        SCOPED_TRACE(row.control->objectName().toStdString());
        const int areaBefore = areaBar->value();
        const int boxBefore = box->verticalScrollBar()->value();
        turnWheelDown(row.control);
        EXPECT_EQ(areaBar->value() > areaBefore, row.areaScrolls);
        EXPECT_EQ(box->verticalScrollBar()->value() > boxBefore, !row.areaScrolls);
    }
}

// The result window has no close box: it closes only with the main window,
// whatever keys a multiple-document frame would usually take for its children.
TEST_F(ReadingRoad, TheResultWindowCannotBeClosedOnItsOwn)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    askForReading();
    QPointer<QWidget> window = mainChild("frmDisplay");
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(mainWindow());
    QWidget* box = mainChild("txtOneSphereDesc");
    box->setFocus();
    for (const QKeyCombination keys : {QKeyCombination(Qt::ControlModifier, Qt::Key_F4),
                                       QKeyCombination(Qt::ControlModifier, Qt::Key_W),
                                       QKeyCombination(Qt::AltModifier, Qt::Key_Minus)}) {
        QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
        settle();
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(ended, 0);
}

// Inside the main window, Tab walks the whole result window and comes round
// to every sphere of the diagram, each keeping the focus it was given.
TEST_F(ReadingRoad, TabReachesEverySphereInsideTheMainWindow)
{
    enter(QStringLiteral("ANN"), {Jan, 25});
    askForReading();
    QWidget* window = mainChild("frmDisplay");
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(mainWindow());
    selectTab(1);
    std::set<int> visited;
    for (int press = 0; press < 80 && visited.size() < 11; ++press) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
        QCoreApplication::processEvents();
        focused = QApplication::focusWidget();
        if (focused && focused->objectName() == QLatin1String("lblClick"))
            visited.insert(focused->property("index").toInt());
    }
    EXPECT_EQ(visited, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

} // namespace
} // namespace tavrin
