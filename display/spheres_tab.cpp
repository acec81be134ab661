/*
 * Lays out the first tab as two blocks of controls, one per sphere. The second block repeats the
 * first, shifted down by kSecondBlockTop, with a white rule between them. Each block holds a
 * hexagram caption, card name, card text, picture, a grid of nine caption and value pairs driven
 * by kFields, a heading, two description boxes and an image list. Control names come through a
 * pointer-to-member into control::SphereBlock, so one function fills either block. Value labels
 * start empty and get their spoken names from their captions.
 */
#include "display/accessible_names.h"
#include "display/image_list.h"
#include "display/panes.h"
#include "display/tab_pages.h"
#include "display/text_look.h"
#include "kit/look.h"
#include "reading/control_names.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <array>

namespace tavrin {
namespace {

// Positions in twips inside one sphere block; the second block repeats the
// first one lower down, below the white rule.
constexpr int kSecondBlockTop = 3915;
// The rule is 15 twips high and ends at 3900. That is below the first block's lowest box (3075+735
// = 3810) and above the second block's first caption (3915+30).
constexpr int kRuleTop = 3885;
// The rule spans the panel from its left edge at 0.
constexpr int kPanelWidth = 8475;
constexpr int kCaptionHeight = 210;
constexpr int kHeadingHeight = 240;

using Control = std::string_view control::SphereBlock::*;

// One attribute of the grid: its caption with the value right under it.
struct FieldRow {
    const char* caption;
    // `controls.*value` picks this attribute's control name out of whichever block is being built.
    Control value;
    // These are in twips relative to the block. `top` is added to the block's own top.
    int left, top, width;
};

// Rows sit at 1065, 1500, 1935 and 2370, which is 435 twips apart, and each pair needs 210+210 =
// 420. The trailing blank in "Color " is trimmed before the caption becomes a spoken name.
constexpr std::array<FieldRow, 9> kFields = {{
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Sphere Sign"), &control::SphereBlock::sign, 120, 1065, 2100},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Position In Tree Of Life"), &control::SphereBlock::position, 2250,
     1065, 2475},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Color "), &control::SphereBlock::colour, 4800, 1065, 2100},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Archangel"), &control::SphereBlock::archangel, 120, 1500, 2100},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Lucky Day"), &control::SphereBlock::luckyDay, 2250, 1500, 4650},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Wood"), &control::SphereBlock::wood, 120, 1935, 2100},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Metal"), &control::SphereBlock::metal, 2250, 1935, 4650},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Planetary Ruler"), &control::SphereBlock::planetaryRuler, 120, 2370,
     2100},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Keyword"), &control::SphereBlock::keyword, 2250, 2370, 4650},
}};

// One sphere block: its controls, the word its captions' names carry, the
// sphere it tells of in the accessible names, and its top.
struct BlockRow {
    const control::SphereBlock* controls;
    // Goes into the object names of the block's free-standing captions, as in
    // lblCaptionOneIchingHexagram.
    const char* which;
    const char* sphere;
    int top;
};

constexpr std::array<BlockRow, 2> kBlocks = {{
    {&control::kSphereOne, "One", QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "first sphere"), 0},
    {&control::kSphereTwo, "Two", QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "second sphere"), kSecondBlockTop},
}};


// The same caption is shown next to the card name and names both the card label and the picture.
QString hexagramCaption()
{
    return QCoreApplication::translate("tavrin::ReadingWindow", "Iching hexagram");
}

void addSphereBlock(QWidget* panel, const BlockRow& block)
{
    const control::SphereBlock& controls = *block.controls;
    const QString which = QString::fromLatin1(block.which);
    // Joins a translated label to the translated sphere word, for example "About your sphere,
    // first sphere". Callers wrap `what` in QT_TRANSLATE_NOOP so it is still collected for
    // translation.
    const auto ofSphere = [&block](const char* what) {
        return QCoreApplication::translate("tavrin::ReadingWindow", what) + QStringLiteral(", ") +
               QCoreApplication::translate("tavrin::ReadingWindow", block.sphere);
    };
    const int top = block.top;

    AddLabel(panel, QStringLiteral("lblCaption%1IchingHexagram").arg(which), hexagramCaption(), look::kFieldCaption,
             QRect(120, top + 30, 1680, 240));
    QLabel* cardName =
        AddLabel(panel, ControlName(controls.cardName), QString(), look::kCardName, QRect(1830, top + 30, 5100, 255));
    ReadWithCaption(cardName, hexagramCaption());
    NameDescriptionBox(AddDescriptionBox(panel, ControlName(controls.cardText), QRect(120, top + 300, 5775, 735)),
                       ofSphere(QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Iching hexagram card text")));
    ReadWithCardName(AddPictureFrame(panel, ControlName(controls.cardPicture), 7050, top + 60), hexagramCaption(),
                     cardName);

    for (const FieldRow& field : kFields) {
        const QString valueName = ControlName(controls.*field.value);
        const QString caption = QCoreApplication::translate("tavrin::ReadingWindow", field.caption);
        // In block two, "Sphere Sign" gets its caption at 3915+1065 = 4980 twips and its value one
        // caption height lower, at 5190.
        const QRect place(field.left, top + field.top, field.width, kCaptionHeight);
        // The caption's name is "lblCaption" followed by the value's name minus its first three
        // characters.
        AddLabel(panel, QStringLiteral("lblCaption") + valueName.mid(3), caption, look::kFieldCaption, place);
        ReadWithCaption(AddLabel(panel, valueName, QString(), look::kFieldValue, place.translated(0, kCaptionHeight)),
                        caption.trimmed());
    }

    // The heading fills 2820 to 3060, just above the description boxes at 3075.
    QLabel* head = AddLabel(panel, ControlName(controls.head), QString(), look::kSphereHeading,
                            QRect(120, top + 2820, 5775, kHeadingHeight));
    ReadWithCaption(head, QCoreApplication::translate("tavrin::ReadingWindow", "Your %1")
                              .arg(QCoreApplication::translate("tavrin::ReadingWindow", block.sphere)));
    NameDescriptionBox(AddDescriptionBox(panel, ControlName(controls.sphereDescription), QRect(120, top + 3075, 5775, 735)),
                       ofSphere(QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "About your sphere")));
    AddLabel(panel, QStringLiteral("lblCaption%1AboutYourArchangel").arg(which),
             QCoreApplication::translate("tavrin::ReadingWindow", "About Your Archangel"),
             look::kSectionCaption, QRect(6000, top + 2820, 2445, kHeadingHeight));
    NameDescriptionBox(AddDescriptionBox(panel, ControlName(controls.angelDescription), QRect(6000, top + 3075, 2295, 735)),
                       ofSphere(QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "About Your Archangel")));
    // Only a name and the panel are passed in, and the pointer is not kept here.
    new ImageList(ControlName(controls.cardImageList), panel);
}

void addRule(QWidget* panel)
{
    auto* rule = new QWidget(panel);
    Name(rule, QStringLiteral("Line13"));
    SetBackground(rule, colour::kWhite);
    // A drawing only: the panel below it still sees the pointer.
    rule->setAttribute(Qt::WA_TransparentForMouseEvents);
    rule->setGeometry(TwipsRect(0, kRuleTop, kPanelWidth, 15));
    rule->setAccessibleName(QCoreApplication::translate("tavrin::ReadingWindow", "Rule between the two spheres"));
}

} // namespace

// Siblings created later stack above earlier ones, so the rule is made between the two blocks.
void BuildSpheresTab(QWidget* panel)
{
    addSphereBlock(panel, kBlocks[0]);
    addRule(panel);
    addSphereBlock(panel, kBlocks[1]);
}

} // namespace tavrin
