#include "display/image_list.h"
#include "display/panes.h"
#include "display/tab_pages.h"
#include "display/text_look.h"
#include "shell/look.h"

#include <QLabel>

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

void addSphereBlock(QWidget* panel, const QString& which, int top)
{
    const auto named = [&which](const char* pattern) { return QString::fromLatin1(pattern).arg(which); };

    AddLabel(panel, named("lblCaption%1IchingHexagram"), QStringLiteral("Iching hexagram"), look::kFieldCaption,
             QRect(120, top + 30, 1680, 240));
    AddLabel(panel, named("lbSephirothS%1CardName"), QString(), look::kCardName, QRect(1830, top + 30, 5100, 255));
    AddDescriptionBox(panel, named("txt%1SephriothCardDesc"), QRect(120, top + 300, 5775, 735));
    AddPictureFrame(panel, named("Pic%1SephirothsCard"), 7050, top + 60);

    for (const FieldRow& field : kFields) {
        const QString valueName = named(field.valueName);
        const QRect caption(field.left, top + field.top, field.width, kCaptionHeight);
        AddLabel(panel, QStringLiteral("lblCaption") + valueName.mid(3), QString::fromLatin1(field.caption),
                 look::kFieldCaption, caption);
        AddLabel(panel, valueName, QString(), look::kFieldValue, caption.translated(0, kCaptionHeight));
    }

    AddLabel(panel, named("lbl%1SphereHead"), QString(), look::kSphereHeading, QRect(120, top + 2820, 5775, kHeadingHeight));
    AddDescriptionBox(panel, named("txt%1SphereDesc"), QRect(120, top + 3075, 5775, 735));
    AddLabel(panel, named("lblCaption%1AboutYourArchangel"), QStringLiteral("About Your Archangel"),
             look::kSectionCaption, QRect(6000, top + 2820, 2445, kHeadingHeight));
    AddDescriptionBox(panel, named("txt%1AngelDesc"), QRect(6000, top + 3075, 2295, 735));
}

void addRule(QWidget* panel)
{
    auto* rule = new QWidget(panel);
    Name(rule, QStringLiteral("Line13"));
    SetBackground(rule, colour::kWhite);
    // A drawing only: the panel below it still sees the pointer.
    rule->setAttribute(Qt::WA_TransparentForMouseEvents);
    rule->setGeometry(TwipsRect(0, kRuleTop, kPanelWidth, 15));
}

} // namespace

void BuildSpheresTab(QWidget* panel)
{
    addSphereBlock(panel, QStringLiteral("One"), 0);
    addRule(panel);
    addSphereBlock(panel, QStringLiteral("Two"), kSecondBlockTop);
    new ImageList(QStringLiteral("IMGSephirothsOneCard"), panel);
    new ImageList(QStringLiteral("IMGSephirothsTwoCard"), panel);
}

} // namespace tavrin
