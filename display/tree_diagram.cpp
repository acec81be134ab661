#include "display/tree_diagram.h"

#include "display/diagram_shapes.h"
#include "display/pointing_hand.h"
#include "display/text_look.h"
#include "reading/control_names.h"
#include "reading/reference_texts.h"
#include "kit/look.h"

#include <QLabel>

#include <array>

namespace tavrin {
namespace {

const QColor kUnmarked{64, 64, 64};
const QColor kDaatOutline{0, 255, 255};
const QColor kPointerColour{139, 193, 119};
constexpr int kPathWidth = 6;
constexpr int kPointerWidth = 2;
constexpr int kSphereWidth = 735;
constexpr int kSphereHeight = 615;
constexpr int kDaat = 10;

struct SphereRow {
    const char* name;
    const char* caption; // blanks place the number above the name
    int labelLeft, labelTop, labelWidth;
    int circleLeft, circleTop;
};

constexpr std::array<SphereRow, kDiagramSphereCount> kSpheres = {{
    {"Keter", "   1   Keter", 1560, 120, 735, 1560, 120},
    {"Chokmah", " 2 Chokmah", 2640, 1080, 975, 2760, 1080},
    {"Binah", "     3     Binah", 360, 1080, 735, 360, 1080},
    {"Chesed", " 4 Chesed", 2760, 2520, 735, 2760, 2520},
    {"Gevurah", "5 Gevurah", 240, 2520, 855, 360, 2520},
    {"Tiphereth", "6 Tiphereth", 1440, 3600, 975, 1560, 3600},
    {"Netzach", " 7 Netzach", 2640, 4560, 975, 2760, 4560},
    {"Hod", "    8    Hod", 360, 4560, 735, 360, 4560},
    {"Yesod", " 9  Yesod", 1560, 5520, 735, 1560, 5520},
    {"Malkhuth", " 10 Malkhuth", 1440, 6600, 945, 1560, 6600},
    {"Daat", "         Daat", 1560, 1560, 735, 1560, 1560},
}};

struct LineRow {
    int x1, y1, x2, y2;
};

// A path of the Tree: the positions (from 1) of the two spheres it joins,
// upper first, and its line in twips.
struct PathRow {
    int upper, lower;
    LineRow line;
};

constexpr std::array<PathRow, 22> kPaths = {{
    {1, 2, {2160, 600, 3000, 1080}},
    {1, 3, {1800, 480, 720, 1200}},
    {1, 6, {1920, 720, 1920, 3600}},
    {2, 3, {960, 1440, 2760, 1440}},
    {2, 4, {3240, 1680, 3240, 2640}},
    {2, 6, {3000, 1560, 1920, 3840}},
    {3, 5, {600, 1560, 600, 2640}},
    {3, 6, {840, 1560, 1800, 3600}},
    {4, 5, {960, 2760, 2760, 2760}},
    {4, 6, {2880, 2880, 2040, 3720}},
    {4, 7, {3240, 3120, 3240, 4680}},
    {5, 6, {960, 2880, 1800, 3720}},
    {5, 8, {600, 3000, 600, 4680}},
    {6, 7, {2160, 4080, 2880, 4800}},
    {6, 8, {1680, 4080, 960, 4800}},
    {6, 9, {1920, 4200, 1920, 5520}},
    {7, 8, {1080, 4800, 2880, 4800}},
    {7, 9, {2880, 5040, 2160, 5640}},
    {8, 9, {960, 5040, 1680, 5760}},
    {7, 10, {3120, 5040, 2160, 6720}},
    {8, 10, {720, 5040, 1680, 6720}},
    {9, 10, {1920, 6120, 1920, 6600}},
}};

struct PathNameRow {
    const char* name;
    const char* caption;
    int left, top;
    const char* pointerName;
    LineRow pointer;
};

constexpr std::array<PathNameRow, 12> kPathNames = {{
    {"lblPathOfZain", "Path of Zain", 2880, 360, "lnPointerZain", {1080, 2040, 2760, 600}},
    {"lblPathOfHe", "Path of H\u00e9", 3720, 1680, "lnPointerHe", {2880, 1800, 3600, 1800}},
    {"lblPathOfCheth", "Path of Cheth", 3720, 2160, "lnPointerCheth", {600, 2280, 3600, 2280}},
    {"lblPathOfVau", "Path of Vau", 3720, 2400, "lnPointerVau", {3240, 2520, 3600, 2520}},
    {"lblPathOfYod", "Path of Yod", 3720, 3240, "lnPointerYod", {2400, 3360, 3600, 3360}},
    {"lblPathOfLamed", "Path of Lamed", 3720, 3480, "lnPointerLamed", {1680, 3600, 3600, 3600}},
    {"lblPathOfTeth", "Path of Teth", 3720, 3720, "lnPointerTeth", {1560, 2760, 3600, 3840}},
    {"lblPathOfAyin", "Path of Ayin", 3720, 4080, "lnPointerAyin", {1560, 4200, 3600, 4200}},
    {"lblPathOfNun", "Path of Nun", 3720, 4440, "lnPointerNun", {2640, 4560, 3600, 4560}},
    {"lblPathOfSamekh", "Path of Samekh", 3720, 5160, "lnPointerSamekh", {1920, 5280, 3600, 5280}},
    {"lblPathOfTzaddi", "Path of Tzaddi", 3720, 5400, "lnPointerTzaddi", {2280, 5520, 3600, 5520}},
    {"lblPathOfQoph", "Path of Qoph", 3720, 6000, "lnPointerQoph", {2520, 6120, 3600, 6120}},
}};

// The trump name of each sign, in zodiac order.
struct TrumpRow {
    const char* caption;
    int left, top;
};

constexpr std::array<TrumpRow, 12> kTrumps = {{
    {"The Emperor", 2040, 2280},     {"The Hierophant", 2880, 1920},
    {"The Lovers", 720, 2280},      {"The Chariot", 0, 2040},
    {"Strength", 1800, 2640},          {"The Hermit", 2280, 3120},
    {"Justice", 960, 3120},          {"Death", 2160, 4320},
    {"Temperance", 1320, 5040}, {"The Devil", 840, 4320},
    {"The Star", 2040, 5280},     {"The Moon", 2040, 6240},
}};

constexpr int kTrumpHeight = 195;
constexpr int kHintCaptionWidth = 1215;
constexpr int kHintCaptionHeight = 375;

QLine twipsLine(const LineRow& row)
{
    return {Twips(row.x1), Twips(row.y1), Twips(row.x2), Twips(row.y2)};
}

PathLine* addLine(QWidget* panel, const QString& name, const LineRow& row, int width, const QColor& colour)
{
    auto* line = new PathLine(twipsLine(row), width, colour, panel);
    Name(line, name);
    return line;
}

void addPaths(QWidget* panel)
{
    for (const PathRow& row : kPaths) {
        const QString name = QString::fromStdString(control::PathLineName(row.upper, row.lower));
        addLine(panel, name, row.line, kPathWidth, kUnmarked)
            ->setAccessibleName(QStringLiteral("Path from %1 to %2")
                                    .arg(SphereName(row.upper - 1), SphereName(row.lower - 1)));
    }
}

// A label as wide as its caption, at (`left`, `top`) twips.
QLabel* addFittedLabel(QWidget* panel, const QString& name, const char* caption, const TextLook& textLook, int left,
                       int top)
{
    QLabel* label = AddLabel(panel, name, QString::fromUtf8(caption), textLook, QRect(left, top, 0, 0));
    label->setWordWrap(false);
    label->adjustSize();
    return label;
}

std::vector<SphereCircle*> addCircles(QWidget* panel)
{
    std::vector<SphereCircle*> circles;
    for (int i = 0; i < kDiagramSphereCount; ++i) {
        const SphereRow& row = kSpheres[i];
        auto* circle = new SphereCircle(TwipsRect(row.circleLeft, row.circleTop, kSphereWidth, kSphereHeight),
                                        kUnmarked, panel);
        Name(circle, QString::fromUtf8(control::kCircle));
        circle->setProperty("index", i);
        circle->setAccessibleName(SphereName(i) + QStringLiteral(" circle"));
        if (i == kDaat)
            circle->setDottedOutline(kDaatOutline);
        circles.push_back(circle);
    }
    return circles;
}

void addPathNames(QWidget* panel)
{
    for (const PathNameRow& row : kPathNames) {
        PathLine* pointer =
            addLine(panel, QString::fromLatin1(row.pointerName), row.pointer, kPointerWidth, kPointerColour);
        pointer->setAccessibleName(QStringLiteral("Pointer to ") + QString::fromUtf8(row.caption));
    }
    for (const PathNameRow& row : kPathNames)
        addFittedLabel(panel, QString::fromLatin1(row.name), row.caption, look::kPathLabel, row.left, row.top);
}

void addTrumps(QWidget* panel)
{
    for (const SunSign sign : kAllSigns) {
        const TrumpRow& row = kTrumps[static_cast<std::size_t>(sign)];
        const QString name = QString::fromStdString(control::TrumpLabelName(sign));
        QLabel* label = addFittedLabel(panel, name, row.caption, look::kTrumpLabel, row.left, row.top);
        label->resize(label->width(), qMax(label->height(), Twips(kTrumpHeight)));
        label->hide();
    }
}

std::vector<QLabel*> addHoverLabels(QWidget* panel)
{
    std::vector<QLabel*> labels;
    for (int i = 0; i < kDiagramSphereCount; ++i) {
        const SphereRow& row = kSpheres[i];
        auto* label = new SphereLabel(QString::fromUtf8(row.caption), panel);
        Name(label, QStringLiteral("lblClick"));
        label->setProperty("index", i);
        ApplyLook(label, look::kSphereLabel);
        label->setGeometry(TwipsRect(row.labelLeft, row.labelTop, row.labelWidth, kSphereHeight));
        label->setCursor(Qt::PointingHandCursor);
        label->setAccessibleName(SphereName(i));
        label->setAccessibleDescription(SphereDescription(i));
        labels.push_back(label);
    }
    return labels;
}

} // namespace

QString SphereName(int index)
{
    if (index < 0 || index >= kDiagramSphereCount)
        return {};
    return QString::fromUtf8(kSpheres[index].name);
}

QString SphereDescription(int index)
{
    const std::string_view description = ReferenceTexts::Get().sphere(index);
    return QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size()));
}

TreeDiagram BuildTreeDiagram(QWidget* panel)
{
    addPaths(panel);
    TreeDiagram diagram{};
    diagram.circles = addCircles(panel);
    addPathNames(panel);
    addTrumps(panel);

    diagram.hintPicture = new PointingHand(panel);
    Name(diagram.hintPicture, QStringLiteral("ImgMoveMouseButton"));
    diagram.hintPicture->setAccessibleName(QStringLiteral("Pointing hand"));
    diagram.hintCaption = AddLabel(panel, QStringLiteral("lblMoveMouseButton"), QStringLiteral("Move Your Mouse Button"),
                                   look::kHintCaption, QRect(0, 0, kHintCaptionWidth, kHintCaptionHeight),
                                   Qt::AlignHCenter | Qt::AlignTop);
    // The caption wraps onto more lines than its place holds in a wide
    // font; it grows downwards rather than lose its last word.
    QLabel* caption = diagram.hintCaption;
    caption->resize(caption->width(), qMax(caption->height(), caption->heightForWidth(caption->width())));
    diagram.hoverLabels = addHoverLabels(panel);
    return diagram;
}

} // namespace tavrin
