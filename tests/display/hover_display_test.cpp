// The hover display: moving the pointer over a sphere of the diagram shows
// its name and description on the third tab; moving over certain other
// places empties them; everywhere else nothing changes.
#include "window_fixture.h"

#include "reading/reference_texts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>

namespace tavrin::testing {
namespace {

using HoverDisplay = ShownWindowTest;

QString sphereDescription(int index)
{
    // The text comes as a string_view, which need not end in a null. It is converted with its
    // explicit size.
    const std::string_view text = ReferenceTexts::Get().sphere(index);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST_F(HoverDisplay, EachSphereShowsItsNameAndDescriptionWhicheverTabIsSelected)
{
    // Names in index order 0 to 10; index 10 is the sphere with no number.
    const QStringList names = {"Keter", "Chokmah", "Binah", "Chesed",   "Gevurah", "Tiphereth",
                               "Netzach", "Hod",   "Yesod", "Malkhuth", "Daat"};
    for (int tab = 0; tab < 3; ++tab) {
        tabs()->setCurrentIndex(tab);
        for (int i = 0; i <= 10; ++i) {
            // Passing over the bare panel first clears the display, so each sphere's check sees a
            // fresh change and not what was left from before.
            movePointerOver(control(QStringLiteral("Frame2")));
            movePointerOver(label(QStringLiteral("lblClick"), i));
            EXPECT_EQ(shownSphereName(), names[i]) << "sphere " << i << " on tab " << tab;
            EXPECT_FALSE(sphereDescription(i).isEmpty());
            EXPECT_EQ(shownSphereDescription(), sphereDescription(i)) << "sphere " << i;
            // Hovering must never switch the selected tab.
            EXPECT_EQ(tabs()->currentIndex(), tab) << "hovering changed the tab";
        }
    }
}

TEST_F(HoverDisplay, TheFirstHoverHidesTheHintForGood)
{
    QWidget* hintPicture = control(QStringLiteral("ImgMoveMouseButton"));
    QWidget* hintCaption = control(QStringLiteral("lblMoveMouseButton"));
    // A move over the bare panel alone does not count as the first hover; the hint stays.
    movePointerOver(control(QStringLiteral("Frame2")));
    EXPECT_TRUE(hintPicture->isVisible());

    movePointerOver(label(QStringLiteral("lblClick"), 7));
    EXPECT_TRUE(hintPicture->isHidden());
    EXPECT_TRUE(hintCaption->isHidden());

    // Clearing the display later does not bring the hint back.
    movePointerOver(control(QStringLiteral("Frame2")));
    EXPECT_TRUE(shownSphereName().isEmpty());
    EXPECT_TRUE(hintPicture->isHidden());
    EXPECT_TRUE(hintCaption->isHidden());
}

TEST_F(HoverDisplay, APathLineIsPartOfTheDiagramBackground)
{
    movePointerOver(label(QStringLiteral("lblClick"), 0));
    ASSERT_FALSE(shownSphereName().isEmpty());
    // The middle of the line from Keter down to Tiphereth, clear of labels.
    QWidget* line = control(QStringLiteral("ln16"));
    // Three quarters down the line's own widget, a point that lies on the line and clear of the
    // labels.
    const QPoint onLine(line->width() / 2, line->height() * 3 / 4);
    // At that point the hit test must reach the panel and not the line's widget, so the line takes
    // no part in hovering.
    ASSERT_EQ(window.childAt(line->mapTo(&window, onLine)), control(QStringLiteral("Frame2")));
    movePointer(line, onLine);
    // The move therefore acts like one over the bare panel and clears the display.
    EXPECT_TRUE(shownSphereName().isEmpty());
}

// Where a movement happens: the control, and the tab that must be selected
// for it to be seen.
struct Place {
    // Object name of the control the pointer moves over.
    const char* name;
    // Tab index selected before the move, so that the control can be reached.
    int tab;
};

// Places whose move empties the hover display.
const Place kClearing[] = {
    {"Frame2", 0},        {"lblSphereDesc", 2}, {"lblSunSignDesc", 2},
    {"picSplit", 0},      {"picSplitTwo", 1},   {"SSTab1", 1},
};

// Places whose move leaves the shown sphere as it was.
const Place kNoEffect[] = {
    {"Frame1", 0},
    {"picSplitThree", 2},
    {"lblSphereName", 2},
    {"lblSunSignName", 2},
    {"lblCaptionMoveYourMouse", 2},
    {"lblOneSphereSign", 0},
    {"lblCaptionOneSphereSign", 0},
    {"lbSephirothSTwoCardName", 0},
    {"PicOneSephirothsCard", 0},
    {"txtOneSphereDesc", 0},
    {"txtTwoAngelDesc", 0},
    {"lblPathName", 1},
    {"lblCaptionHebrewLetter", 1},
    {"lblElement", 1},
    {"picPathsCardOne", 1},
    {"txtPathDecs", 1},
    {"lblPathOfZain", 0},
    {"lblAries", 0},
    {"ImgMoveMouseButton", 0},
    {"lblMoveMouseButton", 0},
};

class HoverPlaces : public ShownWindowTest {
protected:
    void SetUp() override
    {
        ShownWindowTest::SetUp();
        // Every place is tested with the Aries reading shown, so the value labels and boxes have
        // content.
        window.applySettings(FillSettings(SunSign::Aries));
    }

    // Shows Chesed, then selects the place's tab.
    void showChesedAndGoTo(const Place& place)
    {
        tabs()->setCurrentIndex(0);
        // Sphere index 3 is Chesed. Hovering it first gives every place a display it could change.
        movePointerOver(label(QStringLiteral("lblClick"), 3));
        ASSERT_EQ(shownSphereName(), QStringLiteral("Chesed"));
        tabs()->setCurrentIndex(place.tab);
        // The hint is gone after the first hover; bring it back to point at it.
        if (QByteArray(place.name).contains("MoveMouseButton"))
            control(place.name)->show();
    }
};

TEST_F(HoverPlaces, MovingOverAClearingPlaceEmptiesBothLabels)
{
    for (const Place& place : kClearing) {
        showChesedAndGoTo(place);
        movePointerOver(control(place.name));
        EXPECT_TRUE(shownSphereName().isEmpty()) << place.name;
        // Both the name and the description must empty.
        EXPECT_TRUE(shownSphereDescription().isEmpty()) << place.name;
    }
}

TEST_F(HoverPlaces, MovingOverTheTabStripEmptiesBothLabels)
{
    for (int tab = 0; tab < 3; ++tab) {
        showChesedAndGoTo({"SSTab1", tab});
        QTabBar* bar = tabs()->tabBar();
        // tabRect(2 - tab) points at tab 2, 1 and 0 in turn, so one run points at the selected tab
        // itself.
        movePointer(bar, bar->tabRect(2 - tab).center());
        EXPECT_TRUE(shownSphereName().isEmpty()) << "tab " << tab;
    }
}

TEST_F(HoverPlaces, MovingElsewhereLeavesTheDisplayAlone)
{
    for (const Place& place : kNoEffect) {
        showChesedAndGoTo(place);
        QWidget* target = control(place.name);
        // A hidden control could not receive the move, and the check would pass for nothing.
        ASSERT_TRUE(target->isVisible()) << place.name;
        movePointerOver(target);
        EXPECT_EQ(shownSphereName(), QStringLiteral("Chesed")) << place.name;
        // The description must stay too, not only the name.
        EXPECT_EQ(shownSphereDescription(), sphereDescription(3)) << place.name;
    }
}

TEST_F(HoverPlaces, ScrollBarsOfABoxOnAClearingPanelLeaveTheDisplayAlone)
{
    // txtOneAngelDesc is on tab 0, whose panel clears the display, yet its own scroll bar must
    // not.
    showChesedAndGoTo({"txtOneAngelDesc", 0});
    QScrollBar* bar = control<QPlainTextEdit>(QStringLiteral("txtOneAngelDesc"))->verticalScrollBar();
    movePointerOver(bar);
    EXPECT_EQ(shownSphereName(), QStringLiteral("Chesed"));
}

// A movement handed straight to a control, as the toolkit does once it has
// found the control under the pointer: an ignored movement would travel on
// to the panel below and clear the display on its behalf.
TEST_F(HoverPlaces, AMovementSentToAValueLabelStopsThere)
{
    showChesedAndGoTo({"lblOneSphereSign", 0});
    // Sends the move straight to the widget, skipping the hit test, as Qt does once it has found
    // the widget under the pointer.
    const auto send = [](QWidget* target) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    };
    send(label(QStringLiteral("lblOneSphereSign")));
    send(label(QStringLiteral("lblCaptionOneKeyword")));
    send(control<QPlainTextEdit>(QStringLiteral("txtOneSphereDesc"))->viewport());
    // None of the three moves may reach a clearing panel.
    EXPECT_EQ(shownSphereName(), QStringLiteral("Chesed"));

    send(control(QStringLiteral("picSplit")));
    // The clearing place is sent last, so any clearing by the earlier three would already have
    // shown above.
    EXPECT_TRUE(shownSphereName().isEmpty());

    send(label(QStringLiteral("lblClick"), 10));
    // A direct move to a sphere's label still shows that sphere.
    EXPECT_EQ(shownSphereName(), QStringLiteral("Daat"));
}

TEST_F(HoverDisplay, EachHoverLabelShowsNumberAndNameOnTwoLinesWithinItsWidth)
{
    for (int i = 0; i <= 10; ++i) {
        QLabel* hover = label(QStringLiteral("lblClick"), i);
        const QFontMetrics metrics(hover->font());
        const QStringList words = hover->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Each label's text is a number and a name, except index 10, which has only the name.
        ASSERT_EQ(words.size(), i == 10 ? 1 : 2) << i;
        for (const QString& word : words)
            EXPECT_LE(metrics.horizontalAdvance(word), hover->width()) << word.toStdString();
        // The words' lines, stacked one per word, must fit the label's height.
        EXPECT_LE(words.size() * metrics.height(), hover->height()) << i;
    }
}

} // namespace
} // namespace tavrin::testing
