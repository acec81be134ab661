// The result window without a mouse: walking the spheres of the Tree of Life
// with the keyboard, and what a screen reader is told about each control.
#include "window_fixture.h"

#include "display/accessible_names.h"
#include "display/diagram_shapes.h"
#include "display/tree_diagram.h"
#include "reading/window_settings.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTabBar>

namespace tavrin::testing {
namespace {

// Accessible and displayed names of the spheres, in index order 0 to 10.
const QStringList kSphereNames = {"Keter",   "Chokmah", "Binah", "Chesed",   "Gevurah", "Tiphereth",
                                  "Netzach", "Hod",     "Yesod", "Malkhuth", "Daat"};

QString accessibleName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    // An object with no accessible interface reads as an empty name.
    return face ? face->text(QAccessible::Name) : QString();
}

// The shown window, active, so that it takes the keyboard.
class KeyboardWalk : public ShownWindowTest {
protected:
    void SetUp() override
    {
        ShownWindowTest::SetUp();
        // The window must be active for key presses to reach its focus widget. The ASSERT stops
        // the test if it never becomes active.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The label named lblClick for the sphere at `index`, which takes the keyboard focus.
    QLabel* sphere(int index) { return label(QStringLiteral("lblClick"), index); }
    // The circle drawn for the same sphere, which carries the focus mark.
    SphereCircle* circle(int index) { return control<SphereCircle>(QStringLiteral("ShpCircle"), index); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to whichever widget has the focus now, so successive presses follow the focus as
        // it moves.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QList<int> markedSpheres()
    {
        QList<int> marked;
        // Indices of all circles now showing the focus mark.
        for (int i = 0; i < kDiagramSphereCount; ++i) {
            if (circle(i)->focusMarked())
                marked.push_back(i);
        }
        return marked;
    }

    // Sphere `index` has the focus, carries the only mark, and fills the
    // hover display as a pointer over it would.
    void expectExplored(int index)
    {
        EXPECT_EQ(QApplication::focusWidget(), sphere(index)) << "sphere " << index;
        EXPECT_EQ(accessibleName(QApplication::focusWidget()), kSphereNames[index]);
        // Exactly one sphere carries the mark, the focused one.
        EXPECT_EQ(markedSpheres(), QList<int>({index}));
        EXPECT_EQ(shownSphereName(), kSphereNames[index]);
        EXPECT_EQ(shownSphereDescription(), SphereDescription(index));
        // Reaching a sphere by keyboard hides the hint, just as a hover does.
        EXPECT_TRUE(control(QStringLiteral("ImgMoveMouseButton"))->isHidden());
        EXPECT_TRUE(control(QStringLiteral("lblMoveMouseButton"))->isHidden());
    }
};

TEST_F(KeyboardWalk, TheWindowOpensWithTheFocusOnTheTabsAndNoSphereMarked)
{
    // On opening, the tab bar has the focus.
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tabs()->tabBar()));
    EXPECT_TRUE(markedSpheres().isEmpty());
    EXPECT_TRUE(shownSphereName().isEmpty());
    EXPECT_FALSE(control(QStringLiteral("ImgMoveMouseButton"))->isHidden());
    // Shift+Tab from the tabs goes back into the diagram, to its last sphere.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectExplored(10);
}

TEST_F(KeyboardWalk, TabVisitsTheSpheresInOrderAndShiftTabGoesBack)
{
    sphere(0)->setFocus(Qt::TabFocusReason);
    expectExplored(0);
    // Tab moves from sphere 0 through every sphere in index order.
    for (int i = 1; i < kDiagramSphereCount; ++i) {
        press(Qt::Key_Tab);
        expectExplored(i);
    }
    // On past the last sphere: the mark goes, the display stays.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tabs()->tabBar()));
    EXPECT_TRUE(markedSpheres().isEmpty());
    // Leaving the diagram removes the mark but keeps Daat on display.
    EXPECT_EQ(shownSphereName(), kSphereNames[10]);
    EXPECT_EQ(shownSphereDescription(), SphereDescription(10));

    // Shift+Tab from the tab bar walks back down from sphere 10 to 0.
    for (int i = kDiagramSphereCount - 1; i >= 0; --i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        expectExplored(i);
    }
}

// One arrow press: the key, the sphere focused before it and the sphere expected after it.
struct ArrowCase {
    Qt::Key key;
    int from;
    int to;
};

// Right and Down step to the next index, Left and Up to the previous one. Both wrap between 10 and
// 0, as {Right, 10, 0} and {Left, 0, 10} show.
const ArrowCase kArrows[] = {
    {Qt::Key_Right, 0, 1}, {Qt::Key_Down, 4, 5},  {Qt::Key_Right, 10, 0}, {Qt::Key_Left, 5, 4},
    {Qt::Key_Up, 9, 8},    {Qt::Key_Left, 0, 10}, {Qt::Key_Up, 0, 10},    {Qt::Key_Down, 10, 0},
};

TEST_F(KeyboardWalk, ArrowKeysStepToTheNextOrPreviousSphereRoundTheEnds)
{
    for (const ArrowCase& arrow : kArrows) {
        sphere(arrow.from)->setFocus(Qt::TabFocusReason);
        press(arrow.key);
        expectExplored(arrow.to);
    }
    // Right all the way round comes back to the start through every sphere.
    sphere(0)->setFocus(Qt::TabFocusReason);
    // Eleven presses from sphere 0 visit 1 to 10 and end back at 0, since 11 % 11 is 0.
    for (int i = 1; i <= kDiagramSphereCount; ++i) {
        press(Qt::Key_Right);
        expectExplored(i % kDiagramSphereCount);
    }
}

TEST_F(KeyboardWalk, TheFocusMarkIsARingThatLeavesTheFillAlone)
{
    // With the Aries reading applied, sphere 1 is filled with the highlight colour checked next.
    window.applySettings(FillSettings(SunSign::Aries));
    const QColor highlight(236, 28, 210);
    ASSERT_EQ(circle(1)->fillColor(), highlight);
    QWidget* diagram = control(QStringLiteral("Frame2"));
    const auto pixelsOf = [diagram](SphereCircle* shape) {
        // Grabs the part of the panel under the circle's geometry, so the picture shows the circle
        // together with any ring drawn on it.
        const QImage image = diagram->grab(shape->geometry()).toImage();
        // Top middle of the edge, and the middle of the circle's left half.
        return std::pair(image.pixelColor(image.width() / 2, 1),
                         image.pixelColor(image.width() / 4, image.height() / 2));
    };
    for (int index : {1, 2}) {
        SphereCircle* shape = circle(index);
        const QColor fill = shape->fillColor();
        const auto [edgeBefore, insideBefore] = pixelsOf(shape);
        EXPECT_NE(edgeBefore, QColor(Qt::white));

        sphere(index)->setFocus(Qt::TabFocusReason);
        const auto [edgeFocused, insideFocused] = pixelsOf(shape);
        // The focus ring turns the edge white, while the inside keeps the fill colour.
        EXPECT_EQ(edgeFocused, QColor(Qt::white)) << "sphere " << index;
        EXPECT_EQ(insideFocused, fill) << "sphere " << index;
        EXPECT_EQ(shape->fillColor(), fill);

        // Moving the focus elsewhere by a mouse reason removes the mark.
        control(QStringLiteral("txtOneSphereDesc"))->setFocus(Qt::MouseFocusReason);
        EXPECT_FALSE(shape->focusMarked());
        // The edge returns to its colour from before the focus.
        EXPECT_EQ(pixelsOf(shape).first, edgeBefore) << "sphere " << index;
        EXPECT_EQ(shape->fillColor(), fill);
        // Losing the focus leaves the display showing this sphere.
        EXPECT_EQ(shownSphereName(), kSphereNames[index]) << "losing the focus cleared the display";
    }
}

// The focus comes back to the sphere that had it when a menu closes or the
// window is activated again; that is no step of the user's, so a display
// the pointer has cleared stays clear.
TEST_F(KeyboardWalk, FocusThatComesBackLeavesAClearedDisplayAlone)
{
    sphere(4)->setFocus(Qt::TabFocusReason);
    expectExplored(4);
    // The bare panel clears the display while the focus stays on sphere 4.
    movePointerOver(control(QStringLiteral("Frame2")));
    ASSERT_TRUE(shownSphereName().isEmpty());
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MenuBarFocusReason,
                                         Qt::OtherFocusReason}) {
        // Clearing the focus first makes each setFocus a real change of focus.
        sphere(4)->clearFocus();
        sphere(4)->setFocus(reason);
        EXPECT_EQ(QApplication::focusWidget(), sphere(4)) << reason;
        // None of these reasons counts as the user's step, so the cleared display must stay empty.
        EXPECT_TRUE(shownSphereName().isEmpty()) << "focus for reason " << reason;
        EXPECT_TRUE(shownSphereDescription().isEmpty()) << "focus for reason " << reason;
    }
}

TEST_F(KeyboardWalk, ThePointerNeverGivesASphereTheFocus)
{
    // Whatever widget had the focus before must still have it after the hover and the click.
    QWidget* before = QApplication::focusWidget();
    movePointerOver(sphere(3));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      sphere(3)->mapTo(&window, pointOn(sphere(3))));
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_TRUE(markedSpheres().isEmpty());
    // The hover still fills the display with Chesed, though the focus does not move.
    EXPECT_EQ(shownSphereName(), kSphereNames[3]);
}

// What a screen reader finds: the interfaces it asks the window for. (Qt
// tells it of each change of focus; the offscreen platform has no reader
// to tell, so the tests ask as the reader would on being told.)
using ScreenReader = KeyboardWalk;

TEST_F(ScreenReader, FindsTheSphereTheKeyboardReachedFocusedUnderItsName)
{
    QAccessibleInterface* windowFace = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(windowFace, nullptr);
    const auto expectFocused = [&](int index) {
        // The window's focused accessible child is what a screen reader would ask for after a
        // focus change.
        QAccessibleInterface* focused = windowFace->focusChild();
        ASSERT_NE(focused, nullptr) << "sphere " << index;
        EXPECT_EQ(focused->object(), sphere(index));
        EXPECT_EQ(focused->text(QAccessible::Name), kSphereNames[index]);
        EXPECT_EQ(focused->text(QAccessible::Description), SphereDescription(index));
        EXPECT_TRUE(focused->state().focused) << "sphere " << index;
    };
    sphere(0)->setFocus(Qt::TabFocusReason);
    expectFocused(0);
    press(Qt::Key_Tab);
    // Tab moves from sphere 0 to 1; Down then steps 1 to 2, Left 2 to 1, Up 1 to 0.
    expectFocused(1);
    press(Qt::Key_Down);
    expectFocused(2);
    press(Qt::Key_Left);
    expectFocused(1);
    press(Qt::Key_Up);
    expectFocused(0);
}

TEST_F(ScreenReader, ReadsEachSphereByItsNameAndDescription)
{
    for (int i = 0; i < kDiagramSphereCount; ++i) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(sphere(i));
        ASSERT_NE(face, nullptr);
        // The accessible name is the plain sphere name, even though the label's text is different.
        EXPECT_EQ(face->text(QAccessible::Name), kSphereNames[i]);
        EXPECT_EQ(face->text(QAccessible::Description), SphereDescription(i));
        // Each sphere is offered to assistive tools as focusable.
        EXPECT_TRUE(face->state().focusable) << i;
        // The label itself keeps its spaced caption.
        EXPECT_NE(sphere(i)->text(), kSphereNames[i]) << i;
        EXPECT_TRUE(sphere(i)->text().endsWith(kSphereNames[i])) << i;
    }
}

using AccessibleNames = ShownWindowTest;

// Every value label next to its caption label: lbl<X> beside lblCaption<X>.
std::vector<std::pair<QLabel*, QLabel*>> captionedValues(QWidget& window)
{
    // Pairs each label named lblCaption<X> with a label named lbl<X>. A caption with no such
    // partner is skipped.
    std::vector<std::pair<QLabel*, QLabel*>> pairs;
    for (QLabel* caption : window.findChildren<QLabel*>()) {
        const QString name = caption->objectName();
        if (!name.startsWith(QLatin1String("lblCaption")))
            continue;
        // mid(10) drops the ten characters of "lblCaption", so lblCaptionOneSphereSign finds
        // lblOneSphereSign.
        if (auto* value = window.findChild<QLabel*>(QStringLiteral("lbl") + name.mid(10)))
            pairs.emplace_back(value, caption);
    }
    return pairs;
}

TEST_F(AccessibleNames, ValueLabelsReadCaptionAndValueAfterEachReading)
{
    // Expected reads for some labels. The card-name entry ends at the colon because the card text
    // is appended below.
    const std::pair<const char*, const char*> examples[] = {
        {"lblOneSphereSign", "Sphere Sign: Chokmah"},
        {"lblTwoSphereSign", "Sphere Sign: Tiphereth"},
        {"lblHebrewLetter", "Hebrew Letter: Heh, which means window"},
        {"lbSephirothSOneCardName", "Iching hexagram: "},
    };
    const std::vector<std::pair<QLabel*, QLabel*>> pairs = captionedValues(window);
    ASSERT_EQ(pairs.size(), 24u); // nine per sphere, six of the path
    for (SunSign sign : {SunSign::Aries, SunSign::Pisces}) {
        window.applySettings(FillSettings(sign));
        for (const auto& [value, caption] : pairs) {
            // The read is the caption without surrounding spaces, then ": ", then the value's
            // current text. It is checked after each of two readings, so it must follow the value
            // as it changes.
            EXPECT_EQ(accessibleName(value), caption->text().trimmed() + QStringLiteral(": ") + value->text())
                << value->objectName().toStdString();
        }
    }
    window.applySettings(FillSettings(SunSign::Aries));
    for (const auto& [name, expected] : examples) {
        const QString card = label(QStringLiteral("lbSephirothSOneCardName"))->text();
        // Only the card-name entry has the card's current text appended to the fixed part.
        const QString wanted = QString::fromUtf8(expected) + (QByteArray(name).contains("CardName") ? card : QString());
        EXPECT_EQ(accessibleName(label(name)), wanted) << name;
    }
}

TEST_F(AccessibleNames, AnEmptyValueReadsItsCaptionAlone)
{
    // An empty value still reads its caption and the ": " separator.
    EXPECT_EQ(accessibleName(label(QStringLiteral("lblOneLuckyDay"))), QStringLiteral("Lucky Day: "));
    EXPECT_EQ(accessibleName(label(QStringLiteral("lblColor"))), QStringLiteral("Color: "));
    // The empty picture frame reads its plain caption, with no colon.
    EXPECT_EQ(accessibleName(label(QStringLiteral("picPathsCardOne"))), QStringLiteral("Iching hexagram"));
}

// A value shown on more than one line is read as one: its line breaks as
// spaces.
TEST_F(AccessibleNames, AValueWithLineBreaksIsReadWithSpaces)
{
    QLabel* value = label(QStringLiteral("lblOneLuckyDay"));
    // Both "\r\n" and "\n" occur, to check that each becomes a single space.
    value->setText(QStringLiteral("Sunday\r\nand\nMonday"));
    // After changing the text directly, the accessible name is recomputed from the new value.
    RefreshAccessibleName(value);
    EXPECT_EQ(accessibleName(value), QStringLiteral("Lucky Day: Sunday and Monday"));
    // Only the accessible name is changed; the displayed text keeps its line breaks.
    EXPECT_EQ(value->text(), QStringLiteral("Sunday\r\nand\nMonday"));
}

TEST_F(AccessibleNames, PictureFramesReadTheirCardsName)
{
    const std::pair<const char*, const char*> frames[] = {
        {"PicOneSephirothsCard", "lbSephirothSOneCardName"},
        {"PicTwoSephirothsCard", "lbSephirothSTwoCardName"},
        {"picPathsCardOne", "lblPathsCardNameOne"},
        {"picPathsCardTwo", "lblPathsCardNameTwo"},
    };
    // The Pisces reading fills both path cards, so all four frames have a card to name.
    window.applySettings(FillSettings(SunSign::Pisces));
    for (const auto& [frame, cardName] : frames) {
        // The card name is compared with its white space collapsed, as the frame reads it.
        const QString card = label(cardName)->text().simplified();
        ASSERT_FALSE(card.isEmpty()) << cardName;
        EXPECT_EQ(accessibleName(label(frame)), QStringLiteral("Iching hexagram ") + card) << frame;
    }
}

TEST_F(AccessibleNames, TheHoveredSphereIsReadWithItsCaption)
{
    movePointerOver(label(QStringLiteral("lblClick"), 5));
    // The hovered sphere's name label reads "Sphere: " followed by its name.
    EXPECT_EQ(accessibleName(label(QStringLiteral("lblSphereName"))), QStringLiteral("Sphere: Tiphereth"));
    EXPECT_EQ(accessibleName(label(QStringLiteral("lblSphereDesc"))),
              QStringLiteral("About the sphere: ") + SphereDescription(5));
    movePointerOver(control(QStringLiteral("Frame2")));
    // Once the display is cleared, the caption is read alone.
    EXPECT_EQ(accessibleName(label(QStringLiteral("lblSphereName"))), QStringLiteral("Sphere: "));
}

TEST_F(AccessibleNames, FramesBoxesAndTabsAreNamedForWhatTheyHold)
{
    const std::pair<const char*, const char*> named[] = {
        {"Frame1", "Kabbalah Tree Of Life"},
        {"Frame2", "Kabbalah Tree Of Life"},
        {"txtOneAngelDesc", "About Your Archangel, first sphere"},
        {"txtTwoAngelDesc", "About Your Archangel, second sphere"},
        {"txtOneSephriothCardDesc", "Iching hexagram card text, first sphere"},
        {"txtPathDecs", "About your path"},
        {"picSplitThree", "About Your Sun Sign And Sephiroths"},
        {"lblCaptionOneSphereSign", "Sphere Sign"},
        {"lblPathOfZain", "Path of Zain"},
        {"ln26", "Path from Chokmah to Tiphereth"},
        {"ln710", "Path from Netzach to Malkhuth"},
        {"lnPointerZain", "Pointer to Path of Zain"},
    };
    // Line, pointer, frame and box widgets each read a name for what they show.
    for (const auto& [name, expected] : named)
        EXPECT_EQ(accessibleName(control(name)), QString::fromUtf8(expected)) << name;
    for (int i = 0; i < kDiagramSphereCount; ++i)
        EXPECT_EQ(accessibleName(control(QStringLiteral("ShpCircle"), i)), kSphereNames[i] + QStringLiteral(" circle"));

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs()->tabBar());
    ASSERT_NE(bar, nullptr);
    QStringList tabNames;
    for (int i = 0; i < bar->childCount(); ++i) {
        // Only the tab bar's children with the page-tab role are counted, so any other children
        // are left out.
        if (bar->child(i)->role() == QAccessible::PageTab)
            tabNames.push_back(bar->child(i)->text(QAccessible::Name));
    }
    // The tabs must read the same text as their visible captions, in order.
    EXPECT_EQ(tabNames, QStringList({tabs()->tabText(0), tabs()->tabText(1), tabs()->tabText(2)}));
}

TEST_F(AccessibleNames, EveryControlTheUserSeesHasAName)
{
    window.applySettings(FillSettings(SunSign::Aries));
    // Each tab is selected in turn, so that the widgets on it count as visible.
    for (int tab = 0; tab < tabs()->count(); ++tab) {
        tabs()->setCurrentIndex(tab);
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            // Every visible widget, of any class, must have a non-empty accessible name.
            EXPECT_FALSE(accessibleName(widget).isEmpty())
                << "tab " << tab << ": " << widget->metaObject()->className() << " "
                << widget->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace tavrin::testing
