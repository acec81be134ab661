#include "display/accessible_names.h"
#include "display/image_list.h"
#include "display/panes.h"
#include "display/tab_pages.h"
#include "display/text_look.h"
#include "shell/look.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <array>

namespace tavrin {
namespace {

// Positions in twips inside one sphere block; the second block repeats the
// first one lower down, below the white rule.
constexpr int kSecondBlockTop = 3915;
constexpr int kRuleTop = 3885;
constexpr int kPanelWidth = 8475;
constexpr int kCaptionHeight = 210;
constexpr int kHeadingHeight = 240;

// One attribute of the grid: its caption with the value right under it.
// In the names "%1" stands for "One" or "Two".
struct FieldRow {
    const char* caption;
    const char* valueName;
    int left, top, width;
};

constexpr std::array<FieldRow, 9> kFields = {{
    {"Sphere Sign", "lbl%1SphereSign", 120, 1065, 2100},
    {"Position In Tree Of Life", "lbl%1PositionInTreeOfLife", 2250, 1065, 2475},
    {"Color ", "lbl%1Color", 4800, 1065, 2100},
    {"Archangel", "lbl%1Archangel", 120, 1500, 2100},
    {"Lucky Day", "lbl%1LuckyDay", 2250, 1500, 4650},
    {"Wood", "lbl%1Wood", 120, 1935, 2100},
    {"Metal", "lbl%1Metal", 2250, 1935, 4650},
    {"Planetary Ruler", "lbl%1PlanetaryRuler", 120, 2370, 2100},
    {"Keyword", "lbl%1Keyword", 2250, 2370, 4650},
}};

// One sphere block: "%1" in its control names, the sphere it tells of in
// the accessible names, and its top.
struct BlockRow {
    const char* which;
    const char* sphere;
    int top;
};

constexpr std::array<BlockRow, 2> kBlocks = {{
    {"One", "first sphere", 0},
    {"Two", "second sphere", kSecondBlockTop},
}};

const QString kHexagramCaption = QStringLiteral("Iching hexagram");

void addSphereBlock(QWidget* panel, const BlockRow& block)
{
    const QString which = QString::fromLatin1(block.which);
    const auto named = [&which](const char* pattern) { return QString::fromLatin1(pattern).arg(which); };
    const auto ofSphere = [&block](const char* what) {
        return QString::fromLatin1(what) + QStringLiteral(", ") + QString::fromLatin1(block.sphere);
    };
    const int top = block.top;

    AddLabel(panel, named("lblCaption%1IchingHexagram"), kHexagramCaption, look::kFieldCaption,
             QRect(120, top + 30, 1680, 240));
    QLabel* cardName =
        AddLabel(panel, named("lbSephirothS%1CardName"), QString(), look::kCardName, QRect(1830, top + 30, 5100, 255));
    ReadWithCaption(cardName, kHexagramCaption);
    NameDescriptionBox(AddDescriptionBox(panel, named("txt%1SephriothCardDesc"), QRect(120, top + 300, 5775, 735)),
                       ofSphere("Iching hexagram card text"));
    ReadWithCardName(AddPictureFrame(panel, named("Pic%1SephirothsCard"), 7050, top + 60), kHexagramCaption, cardName);

    for (const FieldRow& field : kFields) {
        const QString valueName = named(field.valueName);
        const QString caption = QString::fromLatin1(field.caption);
        const QRect place(field.left, top + field.top, field.width, kCaptionHeight);
        AddLabel(panel, QStringLiteral("lblCaption") + valueName.mid(3), caption, look::kFieldCaption, place);
        ReadWithCaption(AddLabel(panel, valueName, QString(), look::kFieldValue, place.translated(0, kCaptionHeight)),
                        caption.trimmed());
    }

    QLabel* head = AddLabel(panel, named("lbl%1SphereHead"), QString(), look::kSphereHeading,
                            QRect(120, top + 2820, 5775, kHeadingHeight));
    ReadWithCaption(head, QStringLiteral("Your ") + QString::fromLatin1(block.sphere));
    NameDescriptionBox(AddDescriptionBox(panel, named("txt%1SphereDesc"), QRect(120, top + 3075, 5775, 735)),
                       ofSphere("About your sphere"));
    AddLabel(panel, named("lblCaption%1AboutYourArchangel"), QStringLiteral("About Your Archangel"),
             look::kSectionCaption, QRect(6000, top + 2820, 2445, kHeadingHeight));
    NameDescriptionBox(AddDescriptionBox(panel, named("txt%1AngelDesc"), QRect(6000, top + 3075, 2295, 735)),
                       ofSphere("About Your Archangel"));
}

void addRule(QWidget* panel)
{
    auto* rule = new QWidget(panel);
    Name(rule, QStringLiteral("Line13"));
    SetBackground(rule, colour::kWhite);
    // A drawing only: the panel below it still sees the pointer.
    rule->setAttribute(Qt::WA_TransparentForMouseEvents);
    rule->setGeometry(TwipsRect(0, kRuleTop, kPanelWidth, 15));
    rule->setAccessibleName(QStringLiteral("Rule between the two spheres"));
}

} // namespace

void BuildSpheresTab(QWidget* panel)
{
    addSphereBlock(panel, kBlocks[0]);
    addRule(panel);
    addSphereBlock(panel, kBlocks[1]);
    new ImageList(QStringLiteral("IMGSephirothsOneCard"), panel);
    new ImageList(QStringLiteral("IMGSephirothsTwoCard"), panel);
}

} // namespace tavrin
