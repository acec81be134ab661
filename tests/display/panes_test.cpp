// The description boxes, paragraph labels and hexagram card pictures.
#include "window_fixture.h"

#include "display/hexagram_picture.h"
#include "display/image_list.h"
#include "display/panes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace tavrin::testing {
namespace {

// Fixture for one description box, txtAboutYourPathsCardsOne: it shows the window, brings the
// box's tab forward, fills the box with text taller than the box and keeps the text the box ended
// up holding, so each test can compare against it.
class DescriptionBox : public ShownWindowTest {
protected:
    void SetUp() override
    {
        ShownWindowTest::SetUp();
        // Index 1 is the tab whose panel holds this box, so the box is visible before keys are
        // sent to it.
        tabs()->setCurrentIndex(1);
        box = control<QPlainTextEdit>(QStringLiteral("txtAboutYourPathsCardsOne"));
        // Forty lines of about fifty-five characters each overflow the 65-pixel-high box, which
        // gives the scroll bar the range that ScrollsAndSelectsWithTheCaret relies on.
        QString longText;
        for (int i = 1; i <= 40; ++i)
            longText += QStringLiteral("Line %1 of a description that is longer than its box.\r\n").arg(i);
        // The text goes in through applySettings, the same path a reading takes, with kNoIndex
        // because the box is not an element of a control array.
        window.applySettings({{"txtAboutYourPathsCardsOne", WindowSetting::kNoIndex, Property::Text,
                               longText.toStdString()}});
        // The expected text is read back from the box rather than taken from longText, so the
        // comparisons hold whatever the box does with the \r\n line endings.
        original = box->toPlainText();
        // The keyboard tests below need the box to have the focus, so that the caret and the key
        // handling behave as they would for the user.
        box->setFocus();
    }

    QPlainTextEdit* box = nullptr;
    QString original;
};

TEST_F(DescriptionBox, LooksLikeADescriptionBox)
{
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(64, 0, 0));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 8.25);
    EXPECT_TRUE(box->font().bold());
    // Both the look and the size are in pixels; changing the box's geometry in the window breaks
    // this check.
    EXPECT_EQ(box->size(), QSize(281, 65));
    // Setting a text shows its beginning.
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

TEST_F(DescriptionBox, RefusesTypingDeletingAndPasting)
{
    // Each way of editing is tried in turn: typing, Backspace, Delete, Return, Ctrl+V and a direct
    // paste() call. A read-only box must refuse every one of them.
    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Return);
    // The clipboard is filled first so the two paste attempts have something to insert; with an
    // empty clipboard the check would pass whether or not pasting is refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    box->paste();
    EXPECT_EQ(box->toPlainText(), original);
}

TEST_F(DescriptionBox, ScrollsAndSelectsWithTheCaret)
{
    // This is an assertion because, without a scroll range, PageDown cannot scroll and the checks
    // that follow would prove nothing.
    ASSERT_GT(box->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_GT(box->verticalScrollBar()->value(), 0);
    // A read-only box still moves its caret with the keys, which lets the reader page through the
    // text.
    EXPECT_GT(box->textCursor().position(), 0) << "the caret did not move";

    // Shift+End extends a selection from the caret's new position, so selecting for copying still
    // works.
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_TRUE(box->textCursor().hasSelection());
}

TEST_F(DescriptionBox, AHiddenBoxKeepsItsText)
{
    // Hiding goes through the Visible property of applySettings; the text must survive it
    // untouched.
    window.applySettings({{"txtAboutYourPathsCardsOne", WindowSetting::kNoIndex, Property::Visible, false}});
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(box->toPlainText(), original);
}

// A description box keeps the glyphs it shaped for each paragraph. It must
// paint what Qt's own box paints, and after its text changes, the new text.
TEST(DescriptionBoxPicture, IsWhatQtsOwnBoxPaintsBeforeAndAfterANewText)
{
    // The two texts differ in length, in wording and in line breaks, so the second one changes the
    // wrapped layout of the first.
    const QString first = QStringLiteral("The first text of the box, long enough to wrap twice or more within it.\n"
                                         "A second paragraph, shorter.");
    const QString second = QStringLiteral("Another text entirely: it has other words and other line breaks, and "
                                          "runs on for one line more than the first did, if not two.\nEnd.");
    QWidget parent;
    // Both boxes are created the same way and with the same size, one under the other, so their
    // pictures can be compared pixel for pixel.
    QPlainTextEdit* kept = AddDescriptionBox(&parent, QStringLiteral("kept"), QRect(0, 0, 4215, 975));
    QPlainTextEdit* own = AddDescriptionBox(&parent, QStringLiteral("own"), QRect(0, 1000, 4215, 975));
    // Without the box's own handling of its document, Qt alone lays it out.
    QObject::disconnect(own->document(), &QTextDocument::contentsChange, own->document(), nullptr);
    // Neither takes the focus, whose caret only one could show.
    for (QPlainTextEdit* box : {kept, own})
        box->setFocusPolicy(Qt::NoFocus);
    // The parent is shown and exposed before grabbing, so both boxes paint a real laid-out
    // document.
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // The texts are set in order on the same boxes, so the second pass checks the kept box after
    // its text has been replaced.
    for (const QString& text : {first, second}) {
        kept->setPlainText(text);
        own->setPlainText(text);
        const QImage picture = kept->grab().toImage();
        // The images are compared with == inside EXPECT_TRUE, so a failure reports the text that
        // was set.
        EXPECT_TRUE(picture == own->grab().toImage()) << "differs with the text " << text.toStdString();
    }
}

using ParagraphLabel = WindowTest;

TEST_F(ParagraphLabel, IsAFixedCentredWrappedLabelThatCannotBeSelected)
{
    for (const char* name : {"lblSunSignDesc", "lblSphereDesc"}) {
        QLabel* paragraph = label(name);
        EXPECT_TRUE(paragraph->wordWrap()) << name;
        // Alignment is tested bitwise because the label's alignment can also carry a vertical
        // flag.
        EXPECT_TRUE(paragraph->alignment() & Qt::AlignHCenter) << name;
        EXPECT_EQ(paragraph->textInteractionFlags(), Qt::NoTextInteraction) << name;
        EXPECT_EQ(paragraph->width(), 545) << name;
    }
    EXPECT_EQ(label("lblSunSignDesc")->height(), 185);
    EXPECT_EQ(label("lblSphereDesc")->height(), 177);

    // A text longer than the label keeps the label's size: it is cut off.
    const std::string longText(5000, 'x');
    window.applySettings({{"lblSunSignDesc", WindowSetting::kNoIndex, Property::Caption, longText}});
    EXPECT_EQ(label("lblSunSignDesc")->size(), QSize(545, 185));
}

// The six lines of a picture from the bottom up, read from its pixels: one
// white bar per line, solid if its middle is white too.
QString readLines(const QImage& picture)
{
    // Bars are detected in the column at a quarter of the width, which falls inside both halves of
    // a broken line. Solidity is judged at the middle column, where a broken line has its gap.
    const int quarter = picture.width() / 4;
    const int middle = picture.width() / 2;
    QString lines;
    bool inBar = false;
    // The scan runs from the bottom row upward, so the first bar found is the hexagram's bottom
    // line and the string reads bottom first.
    for (int y = picture.height() - 1; y >= 0; --y) {
        const bool white = picture.pixelColor(quarter, y) == Qt::white;
        // A bar is counted where white begins after non-white. The middle is sampled one row
        // higher (y - 1), which is still inside that bar.
        if (white && !inBar)
            lines += picture.pixelColor(middle, y - 1) == Qt::white ? QLatin1Char('1') : QLatin1Char('0');
        inBar = white;
    }
    return lines;
}

// One expected picture: the hexagram number and its six lines listed from the bottom, with '1' for
// solid and '0' for broken.
struct HexagramRow {
    int number;
    const char* linesFromBottom;
};

// Hexagrams 1 and 2 are all solid and all broken, 11 has three solid lines below three broken
// ones, and 63 and 64 are each other's reverse, so a picture drawn upside down fails.
const HexagramRow kHexagrams[] = {
    {1, "111111"}, {2, "000000"}, {11, "111000"}, {63, "101010"}, {64, "010101"},
};

TEST(HexagramPicture, ShowsTheLinesOfItsHexagramBottomLineAtTheBottom)
{
    // At ratio 2.0 the pixmap holds 164 x 154 device pixels but still reports 82 x 77
    // device-independent pixels; readLines works on the device pixels of the image.
    for (qreal ratio : {1.0, 2.0}) {
        for (const HexagramRow& row : kHexagrams) {
            const QPixmap picture = DrawHexagram(row.number, ratio);
            EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), ratio);
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(82, 77));
            const QImage image = picture.toImage();
            EXPECT_EQ(readLines(image), QString::fromLatin1(row.linesFromBottom))
                << "hexagram " << row.number << " at ratio " << ratio;
            // The top-left corner shows the black background around the lines.
            EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
        }
    }
}

TEST(HexagramPicture, BrokenLinesHaveAClearGapInTheMiddle)
{
    // Hexagram 2 has six broken lines, so its bottom line has a gap.
    const QImage image = DrawHexagram(2, 1.0).toImage();
    const int y = image.height() - 12; // inside the bottom line
    int gap = 0;
    // Only black pixels more than 20 pixels from either edge are counted, so the black margins
    // around the bar do not add to the gap. At least 8 of them means the gap is at least 8 pixels
    // wide.
    for (int x = 0; x < image.width(); ++x)
        gap += image.pixelColor(x, y) == Qt::black && x > 20 && x < image.width() - 20 ? 1 : 0;
    EXPECT_GE(gap, 8);
}

using CardImageLists = WindowTest;

// The three image lists must hand out identical pictures for every number from 1 to 64, and null
// pixmaps just outside that range, for 0, -1 and 65.
TEST_F(CardImageLists, HandOutTheSamePicturesFromOneToSixtyFour)
{
    const auto* sphereOne = window.findChild<ImageList*>(QStringLiteral("IMGSephirothsOneCard"));
    const auto* sphereTwo = window.findChild<ImageList*>(QStringLiteral("IMGSephirothsTwoCard"));
    const auto* paths = window.findChild<ImageList*>(QStringLiteral("IMGPathsCard"));
    ASSERT_TRUE(sphereOne && sphereTwo && paths);
    for (int n : {0, -1, 65})
        EXPECT_TRUE(paths->picture(n).isNull()) << n;
    for (int n : {1, 30, 64}) {
        const QImage picture = paths->picture(n).toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(sphereOne->picture(n).toImage(), picture);
        EXPECT_EQ(sphereTwo->picture(n).toImage(), picture);
    }
    // Pictures 1 and 2 differ, so a list that repeats one picture for every number fails.
    EXPECT_NE(paths->picture(1).toImage(), paths->picture(2).toImage());
    // The whole picture fits its frame.
    const QSize frame = label(QStringLiteral("picPathsCardOne"))->size();
    EXPECT_LE(paths->picture(1).deviceIndependentSize().width(), frame.width());
    EXPECT_LE(paths->picture(1).deviceIndependentSize().height(), frame.height());
}

} // namespace
} // namespace tavrin::testing
