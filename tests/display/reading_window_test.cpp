// The result window as created: its regions, tabs, controls and their look.
#include "window_fixture.h"

#include "display/diagram_shapes.h"
#include "display/image_list.h"
#include "display/pointing_hand.h"
#include "display/tab_control.h"

#include <QGroupBox>
#include <QPlainTextEdit>

namespace tavrin::testing {
namespace {

using ReadingWindowLayout = WindowTest;

// The window is frameless, 933 x 561 pixels, with a navy background. Frame1 holds the diagram on
// the left and the tab widget fills the right.
TEST_F(ReadingWindowLayout, HasTheSizeAndRegionsOfTheDesign)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.objectName(), QStringLiteral("frmDisplay"));
    EXPECT_EQ(window.size(), QSize(933, 561));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0, 0, 64));

    auto* frame1 = control<QGroupBox>(QStringLiteral("Frame1"));
    ASSERT_NE(frame1, nullptr);
    EXPECT_EQ(frame1->title(), QStringLiteral("Kabbalah Tree Of Life"));
    EXPECT_EQ(frame1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_TRUE(frame1->font().bold());
    // Without a template argument, control returns a plain QWidget, which is all that is needed
    // here.
    QWidget* frame2 = control(QStringLiteral("Frame2"));
    ASSERT_NE(frame2, nullptr);
    // Frame2 lies inside Frame1, so it moves with it and draws within it.
    EXPECT_EQ(frame2->parentWidget(), frame1);
    EXPECT_EQ(frame2->size(), QSize(353, 497));
    // The tab widget starts at x 362 and is 569 pixels wide, so its right edge is at x 930, within
    // the window's 933-pixel width.
    EXPECT_EQ(tabs()->geometry(), QRect(362, 0, 569, 561));
    // The panels start under the tab row, 40 pixels down.
    for (const char* panel : {"picSplit", "picSplitTwo", "picSplitThree"})
        EXPECT_EQ(control(panel)->mapTo(tabs(), QPoint()), QPoint(2, 40)) << panel;
}

TEST_F(ReadingWindowLayout, TabsCarryTheirCaptionsCharacterForCharacter)
{
    // The captions are compared exactly, including their double spaces, the lower-case "with" and
    // the trailing space of the third one.
    const QStringList captions = {
        QStringLiteral("Attributes Of Sephiroths  Associated With Your Sun Sign"),
        QStringLiteral("Attributes Of The Path  Associated with Your Sun Sign"),
        QStringLiteral("About Your Sun Sign And Sephiroths "),
    };
    const QStringList panels = {QStringLiteral("picSplit"), QStringLiteral("picSplitTwo"),
                                QStringLiteral("picSplitThree")};
    ASSERT_EQ(tabs()->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs()->tabText(i), captions[i]);
        // Tab order must match panel order, so tab i shows panel i.
        EXPECT_EQ(tabs()->widget(i)->objectName(), panels[i]);
    }
}

TEST_F(ReadingWindowLayout, TabsShareOneRowAndWrapTheirCaptionsOntoTwoLines)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A failed cast means the tab widget uses a standard tab bar instead of the wrapping one.
    auto* bar = qobject_cast<WrappedTabBar*>(tabs()->tabBar());
    ASSERT_NE(bar, nullptr);
    const QFontMetrics metrics(bar->font());
    int widths = 0;
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        // Every tab shares the top edge of tab 0, so all three fit on a single row rather than
        // stacking.
        EXPECT_EQ(tab.top(), bar->tabRect(0).top()) << "tab " << i << " left the row";
        // 569 / 3 is 189 in integer division, so each tab must be 188 to 190 pixels wide. Together
        // with the total checked below, that allows a split such as 190 + 190 + 189.
        EXPECT_NEAR(tab.width(), 569 / 3, 1);
        widths += tab.width();
        const QRect place = bar->captionRect(i);
        // boundingRect, with word wrap inside the caption's own rectangle, gives the space the
        // caption needs. That space must lie within the rectangle and be exactly two lines of the
        // bar's font high.
        const QRect needed = metrics.boundingRect(place, Qt::AlignCenter | Qt::TextWordWrap, bar->tabText(i));
        EXPECT_TRUE(place.contains(needed)) << "caption " << i << " is cut";
        EXPECT_EQ(needed.height(), 2 * metrics.height()) << "caption " << i << " is not on two lines";
    }
    // The tabs' widths must add up to exactly the tab widget's 569 pixels.
    EXPECT_EQ(widths, 569);
}

// What a control holds when the window is created.
enum class Role {
    Fixed,   // structure, or a caption that never changes
    Value,   // a label the reading writes, empty until then
    Box,     // a description box, empty until then
    Picture, // a card picture frame, empty until then
};

// Every named control, its kind, the region that holds it and its role.
struct ControlRow {
    // The object name, looked up with findChildren.
    const char* name;
    // The expected class. It is checked with inherits, so a subclass also passes.
    const QMetaObject* kind;
    // Object name of the control's ancestor. "frmDisplay" stands for the window itself.
    const char* region;
    // Rows built without a role default to Fixed, which the fresh-window test skips.
    Role role = Role::Fixed;
};

// Both EveryNamedControlExistsOnceWithItsKindInItsRegion and
// FreshWindowIsEmptyOnTabZeroWithTheHintShown walk this table: the first checks each control's
// kind and place, the second checks its initial content by role.
const ControlRow kControls[] = {
    {"Frame1", &QGroupBox::staticMetaObject, "frmDisplay", Role::Fixed},
    {"Frame2", &QWidget::staticMetaObject, "Frame1", Role::Fixed},
    {"SSTab1", &QTabWidget::staticMetaObject, "frmDisplay", Role::Fixed},
    {"picSplit", &QWidget::staticMetaObject, "SSTab1", Role::Fixed},
    {"picSplitTwo", &QWidget::staticMetaObject, "SSTab1", Role::Fixed},
    {"picSplitThree", &QWidget::staticMetaObject, "SSTab1", Role::Fixed},
    {"Line13", &QWidget::staticMetaObject, "picSplit", Role::Fixed},
    {"lbSephirothSOneCardName", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"txtOneSephriothCardDesc", &QPlainTextEdit::staticMetaObject, "picSplit", Role::Box},
    {"PicOneSephirothsCard", &QLabel::staticMetaObject, "picSplit", Role::Picture},
    {"lblOneSphereSign", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblOnePositionInTreeOfLife", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblOneColor", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblOneArchangel", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblOneLuckyDay", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblOneWood", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblOneMetal", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblOnePlanetaryRuler", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblOneKeyword", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblOneSphereHead", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"txtOneSphereDesc", &QPlainTextEdit::staticMetaObject, "picSplit", Role::Box},
    {"txtOneAngelDesc", &QPlainTextEdit::staticMetaObject, "picSplit", Role::Box},
    {"lbSephirothSTwoCardName", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"txtTwoSephriothCardDesc", &QPlainTextEdit::staticMetaObject, "picSplit", Role::Box},
    {"PicTwoSephirothsCard", &QLabel::staticMetaObject, "picSplit", Role::Picture},
    {"lblTwoSphereSign", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblTwoPositionInTreeOfLife", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblTwoColor", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblTwoArchangel", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblTwoLuckyDay", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblTwoWood", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblTwoMetal", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblTwoPlanetaryRuler", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblTwoKeyword", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"lblTwoSphereHead", &QLabel::staticMetaObject, "picSplit", Role::Value},
    {"txtTwoSphereDesc", &QPlainTextEdit::staticMetaObject, "picSplit", Role::Box},
    {"txtTwoAngelDesc", &QPlainTextEdit::staticMetaObject, "picSplit", Role::Box},
    {"IMGSephirothsOneCard", &ImageList::staticMetaObject, "picSplit", Role::Fixed},
    {"IMGSephirothsTwoCard", &ImageList::staticMetaObject, "picSplit", Role::Fixed},
    {"lblPathName", &QLabel::staticMetaObject, "picSplitTwo", Role::Value},
    {"txtPathDecs", &QPlainTextEdit::staticMetaObject, "picSplitTwo", Role::Box},
    {"lblPathsCardNameOne", &QLabel::staticMetaObject, "picSplitTwo", Role::Value},
    {"picPathsCardOne", &QLabel::staticMetaObject, "picSplitTwo", Role::Picture},
    {"txtAboutYourPathsCardsOne", &QPlainTextEdit::staticMetaObject, "picSplitTwo", Role::Box},
    {"lblPathsCardNameTwo", &QLabel::staticMetaObject, "picSplitTwo", Role::Value},
    {"picPathsCardTwo", &QLabel::staticMetaObject, "picSplitTwo", Role::Picture},
    {"lblMoreAboutCaption", &QLabel::staticMetaObject, "picSplitTwo", Role::Fixed},
    {"txtAboutYourPathsCardsTwo", &QPlainTextEdit::staticMetaObject, "picSplitTwo", Role::Box},
    {"lblHebrewLetter", &QLabel::staticMetaObject, "picSplitTwo", Role::Value},
    {"lblLocation", &QLabel::staticMetaObject, "picSplitTwo", Role::Value},
    {"lblCorrespondingPlanet", &QLabel::staticMetaObject, "picSplitTwo", Role::Value},
    {"lblYetsiraticAttribution", &QLabel::staticMetaObject, "picSplitTwo", Role::Value},
    {"lblColor", &QLabel::staticMetaObject, "picSplitTwo", Role::Value},
    {"lblElement", &QLabel::staticMetaObject, "picSplitTwo", Role::Value},
    {"IMGPathsCard", &ImageList::staticMetaObject, "picSplitTwo", Role::Fixed},
    {"lblSunSignName", &QLabel::staticMetaObject, "picSplitThree", Role::Value},
    {"lblSunSignDesc", &QLabel::staticMetaObject, "picSplitThree", Role::Value},
    {"lblLiesPathName", &QLabel::staticMetaObject, "picSplitThree", Role::Value},
    {"lblSphereName", &QLabel::staticMetaObject, "picSplitThree", Role::Value},
    {"lblSphereDesc", &QLabel::staticMetaObject, "picSplitThree", Role::Value},
    {"ImgMoveMouseButton", &PointingHand::staticMetaObject, "Frame2", Role::Fixed},
    {"lblMoveMouseButton", &QLabel::staticMetaObject, "Frame2", Role::Fixed},
};

// The 22 path lines of the diagram, all drawn inside Frame2.
const char* const kPathLines[] = {"ln12", "ln13", "ln16", "ln23", "ln24", "ln26", "ln35", "ln36",
                                  "ln45", "ln46", "ln47", "ln56", "ln58", "ln67", "ln68", "ln69",
                                  "ln78", "ln79", "ln89", "ln710", "ln810", "ln910"};

// Twelve labels in Frame2, all hidden in a fresh window.
const char* const kTrumpLabels[] = {"lblAries", "lblTaurus",  "lblGemini",      "lblCancer",
                                    "lblLeo",   "lblVirgo",   "lblLibra",       "lblScorpio",
                                    "lblSagittarius", "lblCapricorn", "lblAquarius", "lblPisces"};

TEST_F(ReadingWindowLayout, EveryNamedControlExistsOnceWithItsKindInItsRegion)
{
    // The path lines and the twelve labels are appended with their kind and Frame2 as their
    // region. Their role is Fixed by default.
    std::vector<ControlRow> rows(std::begin(kControls), std::end(kControls));
    for (const char* line : kPathLines)
        rows.push_back({line, &PathLine::staticMetaObject, "Frame2"});
    for (const char* trump : kTrumpLabels)
        rows.push_back({trump, &QLabel::staticMetaObject, "Frame2"});

    for (const ControlRow& row : rows) {
        // findChildren searches all descendants by name, so a count of exactly one also rules out
        // duplicate names anywhere in the window.
        const QList<QObject*> found = window.findChildren<QObject*>(row.name);
        ASSERT_EQ(found.size(), 1) << row.name;
        EXPECT_TRUE(found[0]->metaObject()->inherits(row.kind))
            << row.name << " is a " << found[0]->metaObject()->className();
        // The window itself is matched by its own name, because findChild only searches the
        // window's descendants.
        QObject* region = window.objectName() == row.region ? &window : window.findChild<QObject*>(row.region);
        ASSERT_NE(region, nullptr) << row.region;
        // Walking up the parent chain reaches null when the control lies outside the region, and
        // the check below then fails.
        QObject* ancestor = found[0]->parent();
        while (ancestor && ancestor != region)
            ancestor = ancestor->parent();
        EXPECT_EQ(ancestor, region) << row.name << " is not in " << row.region;
    }
}

// A control array is eleven widgets sharing one name, told apart by their "index" property.
TEST_F(ReadingWindowLayout, ControlArraysHaveElevenElementsIndexedZeroToTen)
{
    for (const char* name : {"ShpCircle", "lblClick"}) {
        const QList<QWidget*> elements = control(QStringLiteral("Frame2"))->findChildren<QWidget*>(name);
        ASSERT_EQ(elements.size(), 11) << name;
        QList<int> indexes;
        for (QWidget* element : elements)
            indexes.push_back(element->property("index").toInt());
        // The indexes are sorted so the check does not depend on the order of the children. The
        // result must then be exactly 0 to 10, with no gap and no duplicate.
        std::sort(indexes.begin(), indexes.end());
        EXPECT_EQ(indexes, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << name;
    }
    // Each index is looked up on its own and must resolve to a SphereCircle.
    for (int i = 0; i <= 10; ++i)
        EXPECT_NE(qobject_cast<SphereCircle*>(control(QStringLiteral("ShpCircle"), i)), nullptr) << i;
}

// Fixed captions by the panel that shows them, and how often.
struct CaptionRow {
    // Object name of the widget whose labels are searched.
    const char* panel;
    // Exact text. "Color " on picSplit, with its trailing space, is a different caption from
    // "Color" on picSplitTwo.
    const char* caption;
    // How many named labels under the panel must carry exactly this text.
    int count;
};

const CaptionRow kCaptions[] = {
    {"picSplit", "Iching hexagram", 2},
    {"picSplit", "Sphere Sign", 2},
    {"picSplit", "Position In Tree Of Life", 2},
    {"picSplit", "Color ", 2},
    {"picSplit", "Archangel", 2},
    {"picSplit", "Lucky Day", 2},
    {"picSplit", "Wood", 2},
    {"picSplit", "Metal", 2},
    {"picSplit", "Planetary Ruler", 2},
    {"picSplit", "Keyword", 2},
    {"picSplit", "About Your Archangel", 2},
    {"picSplitTwo", "More About Iching Hexagram", 2},
    {"picSplitTwo", "Hebrew Letter", 1},
    {"picSplitTwo", "Location", 1},
    {"picSplitTwo", "Corresponding Planet", 1},
    {"picSplitTwo", "Yetsiratic Attribution", 1},
    {"picSplitTwo", "Color", 1},
    {"picSplitTwo", "Element", 1},
    {"picSplitThree", "Path Associated With Your Sun Sign", 1},
    {"picSplitThree", "Move Your Mouse Over The Sephiroths To Know More About Sephiroths", 1},
    {"Frame2", "Move Your Mouse Button", 1},
};

TEST_F(ReadingWindowLayout, FixedCaptionsStandOnTheirTabs)
{
    for (const CaptionRow& row : kCaptions) {
        // findChildren gathers every label beneath the panel, nested or not.
        const QList<QLabel*> labels = control(row.panel)->findChildren<QLabel*>();
        const auto count = std::count_if(labels.begin(), labels.end(), [&row](QLabel* label) {
            // Only labels that have an object name are counted.
            return label->text() == QString::fromLatin1(row.caption) && !label->objectName().isEmpty();
        });
        EXPECT_EQ(count, row.count) << row.panel << ": \"" << row.caption << '"';
    }
    // The caption with the count of two on picSplitTwo is also checked directly through its own
    // name.
    EXPECT_EQ(label(QStringLiteral("lblMoreAboutCaption"))->text(), QStringLiteral("More About Iching Hexagram"));
}

// The look of one class of text, checked on one member.
struct LookRow {
    // Object name of the label that stands for the class.
    const char* name;
    // Expected WindowText colour of the label's palette.
    QColor colour;
    // Expected size in points, compared as a double, so 8.25 must match exactly.
    double points;
    // Whether the font is underlined. Boldness is not a field because every row must be bold.
    bool underline;
};

// One row per class of text, each checked on one member of the class.
const LookRow kLooks[] = {
    {"lblCaptionOneSphereSign", {128, 128, 255}, 8.25, true},
    {"lblCaptionOneAboutYourArchangel", {128, 128, 255}, 9.75, true},
    {"lblTwoKeyword", {255, 128, 0}, 8.25, false},
    {"lblElement", {255, 128, 0}, 8.25, false},
    {"lblPathName", {255, 128, 0}, 9.75, true},
    {"lbSephirothSOneCardName", {255, 255, 0}, 9.75, false},
    {"lblPathsCardNameTwo", {255, 255, 0}, 9.75, false},
    {"lblOneSphereHead", {0, 255, 255}, 9.75, true},
    {"lblSunSignName", {255, 128, 0}, 9.75, true},
    {"lblCaptionPathAssociated", {255, 128, 0}, 9.75, true},
    {"lblLiesPathName", {0, 255, 0}, 9.75, true},
    {"lblSunSignDesc", {255, 255, 128}, 8.25, false},
    {"lblSphereDesc", {255, 255, 128}, 8.25, false},
    {"lblSphereName", {255, 0, 255}, 9, true},
    {"lblCaptionMoveYourMouse", {255, 0, 255}, 9.75, false},
    {"lblPathOfZain", {0, 255, 0}, 8.25, true},
    {"lblCapricorn", {255, 255, 255}, 8.25, false},
    {"lblMoveMouseButton", {255, 255, 0}, 8.25, false},
};

TEST_F(ReadingWindowLayout, TextsHaveTheColourAndFontOfTheirClass)
{
    for (const LookRow& row : kLooks) {
        QLabel* shown = label(row.name);
        ASSERT_NE(shown, nullptr) << row.name;
        EXPECT_EQ(shown->palette().color(QPalette::WindowText), row.colour) << row.name;
        EXPECT_DOUBLE_EQ(shown->font().pointSizeF(), row.points) << row.name;
        EXPECT_TRUE(shown->font().bold()) << row.name;
        EXPECT_EQ(shown->font().underline(), row.underline) << row.name;
        // A label that filled its background would paint over the navy panel behind it.
        EXPECT_FALSE(shown->autoFillBackground()) << row.name << " hides the panel";
    }
    // All eleven hover labels are cyan and show a pointing hand over them.
    for (int i = 0; i <= 10; ++i) {
        QLabel* hover = label(QStringLiteral("lblClick"), i);
        EXPECT_EQ(hover->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        EXPECT_EQ(hover->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(ReadingWindowLayout, HoverLabelsKeepTheirBlanksAndSphereOrder)
{
    // Leading and inner blanks are part of each caption and must be kept exactly. Index 10 is
    // "Daat", the only caption without a number.
    const QStringList captions = {"   1   Keter", " 2 Chokmah", "     3     Binah", " 4 Chesed",
                                  "5 Gevurah",     "6 Tiphereth", " 7 Netzach",       "    8    Hod",
                                  " 9  Yesod",     " 10 Malkhuth", "         Daat"};
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(label(QStringLiteral("lblClick"), i)->text(), captions[i]) << i;
    // Keter's hover area is 735 x 615 twips at (1560, 120).
    EXPECT_EQ(label(QStringLiteral("lblClick"), 0)->geometry(), QRect(104, 8, 49, 41));
    // The circle at index 1 is as large as the hover area.
    EXPECT_EQ(control(QStringLiteral("ShpCircle"), 1)->geometry(), QRect(184, 72, 49, 41));
}

TEST_F(ReadingWindowLayout, DiagramIsDrawnPathsFirstAndHoverAreasOnTop)
{
    // children() lists siblings in stacking order, and a later child paints over an earlier one,
    // so positions in this list tell what lies on top.
    const QObjectList children = control(QStringLiteral("Frame2"))->children();
    const auto position = [&children, this](const QString& name, int index = -1) {
        return children.indexOf(control(name, index));
    };
    // The last path line comes before the first circle, so the circles cover the ends of the
    // lines.
    EXPECT_LT(position(QStringLiteral("ln910")), position(QStringLiteral("ShpCircle"), 0));
    EXPECT_LT(position(QStringLiteral("ShpCircle"), 10), position(QStringLiteral("lblPathOfZain")));
    EXPECT_LT(position(QStringLiteral("ShpCircle"), 10), position(QStringLiteral("lblAries")));
    // The hover labels come after every other part of the diagram, so they lie on top and receive
    // the mouse.
    EXPECT_LT(position(QStringLiteral("lblPisces")), position(QStringLiteral("lblClick"), 0));
    // The circles and the path lines let mouse events pass through to the hover labels, whatever
    // the stacking order.
    for (QWidget* shape : control(QStringLiteral("Frame2"))->findChildren<QWidget*>()) {
        if (qobject_cast<SphereCircle*>(shape) || qobject_cast<PathLine*>(shape)) {
            EXPECT_TRUE(shape->testAttribute(Qt::WA_TransparentForMouseEvents)) << shape->objectName().toStdString();
        }
    }
}

// A fresh window shows tab 0 and the hint picture and label at their places. The twelve labels
// stay hidden, and every circle and path line is dark grey.
TEST_F(ReadingWindowLayout, FreshWindowIsEmptyOnTabZeroWithTheHintShown)
{
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_FALSE(control(QStringLiteral("ImgMoveMouseButton"))->isHidden());
    EXPECT_FALSE(control(QStringLiteral("lblMoveMouseButton"))->isHidden());
    EXPECT_EQ(control(QStringLiteral("ImgMoveMouseButton"))->pos(), QPoint(16, 344));
    EXPECT_EQ(control(QStringLiteral("lblMoveMouseButton"))->pos(), QPoint(0, 376));
    for (const char* trump : kTrumpLabels)
        EXPECT_TRUE(control(trump)->isHidden()) << trump;
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(control<SphereCircle>(QStringLiteral("ShpCircle"), i)->fillColor(), QColor(64, 64, 64)) << i;
    for (const char* line : kPathLines)
        EXPECT_EQ(control<PathLine>(line)->lineColor(), QColor(64, 64, 64)) << line;

    // Each row is checked by role: a Value label has no text, a Box has no plain text and a
    // Picture label has no pixmap, while Fixed controls are skipped.
    for (const ControlRow& row : kControls) {
        QObject* found = window.findChild<QObject*>(row.name);
        switch (row.role) {
        case Role::Value:
            EXPECT_TRUE(qobject_cast<QLabel*>(found)->text().isEmpty()) << row.name;
            break;
        case Role::Box:
            EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(found)->toPlainText().isEmpty()) << row.name;
            break;
        case Role::Picture:
            EXPECT_TRUE(qobject_cast<QLabel*>(found)->pixmap().isNull()) << row.name;
            break;
        case Role::Fixed:
            break;
        }
    }
}

} // namespace
} // namespace tavrin::testing
