// Writing a reading into the window: what a sign's settings mark, and how a
// setting that does not fit is passed over.
#include "window_fixture.h"

#include "display/diagram_shapes.h"
#include "display/hexagram_picture.h"
#include "reading/window_settings.h"

#include <QPlainTextEdit>

namespace tavrin::testing {
namespace {

// The colour a reading marks spheres and paths with; the helpers below count a circle or line as
// marked only when its colour equals this exactly.
const QColor kHighlightColour(236, 28, 210);

using ApplySettings = WindowTest;

// Indexes of the ShpCircle circles filled in the highlight colour, sorted so the result does not
// depend on the order findChildren returns them in.
QList<int> markedCircles(QWidget& window)
{
    QList<int> marked;
    for (auto* circle : window.findChildren<SphereCircle*>(QStringLiteral("ShpCircle"))) {
        if (circle->fillColor() == kHighlightColour)
            marked.push_back(circle->property("index").toInt());
    }
    std::sort(marked.begin(), marked.end());
    return marked;
}

// Object names of the path lines drawn in the highlight colour, in the order findChildren returns
// them.
QStringList markedLines(QWidget& window)
{
    QStringList marked;
    for (auto* line : window.findChildren<PathLine*>()) {
        if (line->lineColor() == kHighlightColour)
            marked.push_back(line->objectName());
    }
    return marked;
}

// Which of the twelve trump labels, listed in sign order, are not hidden. isHidden reads each
// widget's own hide flag, so the check holds whether or not the window is on screen.
QStringList shownTrumps(QWidget& window)
{
    static const QStringList trumps = {"lblAries", "lblTaurus", "lblGemini",      "lblCancer",
                                       "lblLeo",   "lblVirgo",  "lblLibra",       "lblScorpio",
                                       "lblSagittarius", "lblCapricorn", "lblAquarius", "lblPisces"};
    QStringList shown;
    for (const QString& trump : trumps) {
        if (!window.findChild<QWidget*>(trump)->isHidden())
            shown.push_back(trump);
    }
    return shown;
}

// Controls of the second card column, hidden for a sign with one path card (Aries) and shown for
// one with two (Pisces).
const QStringList kSecondCardColumn = {"lblPathsCardNameTwo", "picPathsCardTwo", "lblMoreAboutCaption",
                                       "txtAboutYourPathsCardsTwo"};

TEST_F(ApplySettings, AriesMarksItsTwoSpheresItsPathAndItsTrump)
{
    window.applySettings(FillSettings(SunSign::Aries));

    EXPECT_EQ(markedCircles(window), QList<int>({1, 5}));
    EXPECT_EQ(markedLines(window), QStringList({"ln26"}));
    EXPECT_EQ(shownTrumps(window), QStringList({"lblAries"}));
    for (const QString& name : kSecondCardColumn)
        EXPECT_TRUE(control(name)->isHidden()) << name.toStdString();
    EXPECT_FALSE(control(QStringLiteral("picPathsCardOne"))->isHidden());

    EXPECT_EQ(label(QStringLiteral("lblOneSphereSign"))->text(), QStringLiteral("Chokmah"));
    EXPECT_EQ(label(QStringLiteral("lblTwoSphereSign"))->text(), QStringLiteral("Tiphereth"));
    EXPECT_EQ(label(QStringLiteral("lblSunSignName"))->text(), QStringLiteral("Aries"));
    EXPECT_EQ(label(QStringLiteral("lblPathName"))->text(), QStringLiteral("Path Of He"));
    // Chokmah's card is hexagram 1, and the path card is hexagram 1 too.
    const QImage creative = DrawHexagram(1, window.devicePixelRatioF()).toImage();
    EXPECT_EQ(label(QStringLiteral("PicOneSephirothsCard"))->pixmap().toImage(), creative);
    EXPECT_EQ(label(QStringLiteral("picPathsCardOne"))->pixmap().toImage(), creative);
    EXPECT_FALSE(control<QPlainTextEdit>(QStringLiteral("txtPathDecs"))->toPlainText().isEmpty());
}

TEST_F(ApplySettings, MarksAreDrawnInTheHighlightColour)
{
    QWidget* diagram = control(QStringLiteral("Frame2"));
    QWidget* circle = control(QStringLiteral("ShpCircle"), 1);
    // A point 6 pixels in from the circle's left edge at half its height lies inside its fill, and
    // the middle of the path's end points lies on the drawn line.
    const QPoint insideCircle = circle->geometry().topLeft() + QPoint(6, circle->height() / 2);
    const QLine path = control<PathLine>(QStringLiteral("ln26"))->line();
    const QPoint onPath = (path.p1() + path.p2()) / 2;
    const QImage before = diagram->grab().toImage();
    // Before any settings, both points show the unmarked grey, so a change afterwards can come
    // only from applySettings.
    EXPECT_EQ(before.pixelColor(insideCircle), QColor(64, 64, 64));
    EXPECT_EQ(before.pixelColor(onPath), QColor(64, 64, 64));

    window.applySettings(FillSettings(SunSign::Aries));
    const QImage after = diagram->grab().toImage();
    EXPECT_EQ(after.pixelColor(insideCircle), kHighlightColour);
    EXPECT_EQ(after.pixelColor(onPath), kHighlightColour);
}

TEST_F(ApplySettings, PiscesShowsBothCardColumns)
{
    window.applySettings(FillSettings(SunSign::Pisces));

    EXPECT_EQ(markedCircles(window), QList<int>({6, 9}));
    EXPECT_EQ(markedLines(window), QStringList({"ln710"}));
    EXPECT_EQ(shownTrumps(window), QStringList({"lblPisces"}));
    for (const QString& name : kSecondCardColumn)
        EXPECT_FALSE(control(name)->isHidden()) << name.toStdString();
    EXPECT_FALSE(label(QStringLiteral("picPathsCardTwo"))->pixmap().isNull());
}

// Leo is used because its card texts run to four paragraphs.
TEST_F(ApplySettings, CardTextShowsFourParagraphsWithOneEmptyLineBetween)
{
    window.applySettings(FillSettings(SunSign::Leo));
    for (const char* box : {"txtOneSephriothCardDesc", "txtAboutYourPathsCardsOne", "txtAboutYourPathsCardsTwo"}) {
        const QString text = control<QPlainTextEdit>(box)->toPlainText();
        EXPECT_FALSE(text.contains(QLatin1Char('\r'))) << box;
        // Splitting on one empty line giving four pieces means four paragraphs, and no triple
        // break means no paragraph is followed by two empty lines.
        EXPECT_EQ(text.split(QStringLiteral("\n\n")).size(), 4) << box;
        EXPECT_FALSE(text.contains(QStringLiteral("\n\n\n"))) << box;
    }
}

TEST_F(ApplySettings, LineBreaksOfCaptionsAndTextsAreShownAsLineBreaks)
{
    window.applySettings({
        {"txtPathDecs", WindowSetting::kNoIndex, Property::Text, std::string("first\r\nsecond")},
        {"lblSunSignDesc", WindowSetting::kNoIndex, Property::Caption, std::string("one\r\ntwo")},
    });
    auto* box = control<QPlainTextEdit>(QStringLiteral("txtPathDecs"));
    // The "\r\n" becomes a single "\n", and two blocks show that the box breaks the line rather
    // than drawing a stray character.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("first\nsecond"));
    EXPECT_EQ(box->blockCount(), 2);
    EXPECT_EQ(label(QStringLiteral("lblSunSignDesc"))->text(), QStringLiteral("one\ntwo"));
}

TEST_F(ApplySettings, SettingsThatDoNotFitAreSkippedAndTheRestApplied)
{
    constexpr int none = WindowSetting::kNoIndex;
    // Each of the first twelve settings fails in one way: an unknown control, an index no circle
    // has, no index for an indexed control, an index for an unindexed one, picture numbers 0 and
    // 65 outside hexagrams 1 to 64, an unknown image list, a property the control lacks, or a
    // value of the wrong type. The last six are valid.
    window.applySettings({
        {"lblNoSuchControl", none, Property::Caption, std::string("lost")},
        {"ShpCircle", 11, Property::FillColour, kHighlight},
        {"ShpCircle", none, Property::FillColour, kHighlight},
        {"lblPathName", 0, Property::Caption, std::string("wrong index")},
        {"PicOneSephirothsCard", none, Property::Picture, PictureRef{"IMGSephirothsOneCard", 0}},
        {"PicTwoSephirothsCard", none, Property::Picture, PictureRef{"IMGNoSuchList", 1}},
        {"picPathsCardOne", none, Property::Picture, PictureRef{"IMGPathsCard", 65}},
        {"txtPathDecs", none, Property::Caption, std::string("a box has no caption")},
        {"lblLocation", none, Property::Text, std::string("a label has no text")},
        {"ln26", none, Property::FillColour, kHighlight},
        {"lblAries", none, Property::Visible, std::string("not a flag")},
        {"lblHebrewLetter", none, Property::Caption, true},

        {"lblPathName", none, Property::Caption, std::string("Path Of He")},
        {"ShpCircle", 3, Property::FillColour, kHighlight},
        {"ln47", none, Property::LineColour, kHighlight},
        {"PicTwoSephirothsCard", none, Property::Picture, PictureRef{"IMGSephirothsTwoCard", 64}},
        {"lblTaurus", none, Property::Visible, true},
        {"txtAboutYourPathsCardsOne", none, Property::Text, std::string("card")},
    });

    // Only what the six valid settings set shows up, which shows that each rejected setting left
    // its control untouched and did not stop the ones after it.
    EXPECT_EQ(markedCircles(window), QList<int>({3}));
    EXPECT_EQ(markedLines(window), QStringList({"ln47"}));
    EXPECT_EQ(shownTrumps(window), QStringList({"lblTaurus"}));
    EXPECT_EQ(label(QStringLiteral("lblPathName"))->text(), QStringLiteral("Path Of He"));
    // The caption given as a bool is skipped, so the label keeps its empty text.
    EXPECT_TRUE(label(QStringLiteral("lblHebrewLetter"))->text().isEmpty());
    EXPECT_TRUE(label(QStringLiteral("lblLocation"))->text().isEmpty());
    EXPECT_TRUE(control<QPlainTextEdit>(QStringLiteral("txtPathDecs"))->toPlainText().isEmpty());
    // Both out-of-range picture numbers leave their labels with no pixmap.
    EXPECT_TRUE(label(QStringLiteral("PicOneSephirothsCard"))->pixmap().isNull());
    EXPECT_TRUE(label(QStringLiteral("picPathsCardOne"))->pixmap().isNull());
    EXPECT_EQ(label(QStringLiteral("PicTwoSephirothsCard"))->pixmap().toImage(),
              DrawHexagram(64, window.devicePixelRatioF()).toImage());
    EXPECT_EQ(control<QPlainTextEdit>(QStringLiteral("txtAboutYourPathsCardsOne"))->toPlainText(),
              QStringLiteral("card"));
}

// Nothing a reading writes may be cut off by its place, in the fallback font
// too. The two paragraph labels are meant to cut long texts.
TEST_F(ApplySettings, FilledTextsFitTheirPlaces)
{
    // A fresh window for each sign, so nothing set for one sign is left over when the next sign's
    // texts are checked.
    for (SunSign sign : kAllSigns) {
        ReadingWindow filled;
        filled.applySettings(FillSettings(sign));
        for (QLabel* shown : filled.findChildren<QLabel*>()) {
            const QString name = shown->objectName();
            // Empty labels have nothing to cut. lblSunSignDesc and lblSphereDesc may cut long
            // texts, and lblClick is passed over as well.
            if (shown->text().isEmpty() || name == "lblSunSignDesc" || name == "lblSphereDesc" || name == "lblClick")
                continue;
            const QFontMetrics metrics(shown->font());
            // A word-wrapped label fits when the height it needs at its own width is no more than
            // its height. Any other label fits when its text's width in the label's font is no
            // more than its width.
            if (shown->wordWrap())
                EXPECT_LE(shown->heightForWidth(shown->width()), shown->height())
                    << name.toStdString() << " for " << SignName(sign);
            else
                EXPECT_LE(metrics.horizontalAdvance(shown->text()), shown->width()) << name.toStdString();
        }
    }
}

} // namespace
} // namespace tavrin::testing
