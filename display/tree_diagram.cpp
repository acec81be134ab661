/*
 * Builds the diagram's widgets on `panel` in stacking order: path lines, circles, pointer lines,
 * path-name labels, hidden trump labels, the hint, then the hover labels. Because each one sits
 * above those made before it, the hover labels end on top. Path lines, path names and trumps carry
 * their path number in kPathProperty, while circles and hover labels carry an "index" property.
 * The returned circles and hover labels are indexed by sphere. SphereName and SphereDescription
 * supply the hover text and spoken names.
 */
#include "display/tree_diagram.h"

#include "display/diagram_shapes.h"
#include "display/panes.h"
#include "display/pointing_hand.h"
#include "display/text_look.h"
#include "display/tree_geometry.h"
#include "reading/control_names.h"
#include "reading/reference_texts.h"
#include "reading/sign_reading.h"
#include "kit/look.h"
#include "kit/spoken_text.h"

#include <QCoreApplication>
#include <QLabel>

namespace tavrin {
namespace {

constexpr int kHintCaptionWidth = 1215;
constexpr int kHintCaptionHeight = 375;

QLine twipsLine(const QLine& twips)
{
    // Both ends are converted from twips to pixels. The pen width is not converted, because widths
    // are given in screen pixels.
    return {Twips(twips.x1()), Twips(twips.y1()), Twips(twips.x2()), Twips(twips.y2())};
}

PathLine* addLine(QWidget* panel, const QString& name, const QLine& twips, int width, const QColor& colour)
{
    auto* line = new PathLine(twipsLine(twips), width, colour, panel);
    Name(line, name);
    return line;
}

void addPaths(QWidget* panel)
{
    for (const tree::PathRow& row : tree::kPaths) {
        // The line's object name is built from the positions of the two spheres it joins.
        const QString name = QString::fromStdString(control::PathLineName(row.upper(), row.lower()));
        PathLine* line = addLine(panel, name, row.line, tree::kPathWidth, tree::kUnmarked);
        line->setAccessibleName(QCoreApplication::translate("tavrin::ReadingWindow", "Path from %1 to %2")
                                    .arg(SphereName(row.upper() - 1), SphereName(row.lower() - 1)));
        line->setProperty(kPathProperty, row.number);
    }
}

// A label as wide as its caption, at (`left`, `top`) twips.
QLabel* addFittedLabel(QWidget* panel, const QString& name, const QString& caption, const TextLook& textLook, int left,
                       int top)
{
    // Wrapping is turned off before adjustSize, so the label grows to the caption's one-line width
    // instead of breaking it at zero width.
    QLabel* label = AddLabel(panel, name, caption, textLook, QRect(left, top, 0, 0));
    label->setWordWrap(false);
    label->adjustSize();
    return label;
}

std::vector<SphereCircle*> addCircles(QWidget* panel)
{
    std::vector<SphereCircle*> circles;
    for (int i = 0; i < kDiagramSphereCount; ++i) {
        auto* circle = new SphereCircle(TwipsRect(tree::kSpheres[i].circle()), tree::kUnmarked, panel);
        // All circles share one object name. Only the "index" property tells them apart.
        Name(circle, QString::fromUtf8(control::kCircle));
        circle->setProperty("index", i);
        circle->setAccessibleName(
            QCoreApplication::translate("tavrin::ReadingWindow", "%1 circle").arg(SphereName(i)));
        // Only Daat, index 10, gets the dotted outline.
        if (i == tree::kDaat)
            circle->setDottedOutline(tree::kDaatOutline);
        circles.push_back(circle);
    }
    return circles;
}

void addPathNames(QWidget* panel)
{
    for (const tree::PathNameRow& row : tree::kPathNames) {
        PathLine* pointer = addLine(panel, QString::fromLatin1(row.pointerName), row.pointer, tree::kPointerWidth,
                                    tree::kPointerColour);
        pointer->setAccessibleName(
            QCoreApplication::translate("tavrin::ReadingWindow", "Pointer to %1").arg(ReadingValue(row.caption)));
    }
    // A second loop runs after all pointer lines exist, so every name label sits above every
    // pointer line.
    for (const tree::PathNameRow& row : tree::kPathNames) {
        addFittedLabel(panel, QString::fromLatin1(row.name), ReadingValue(row.caption), look::kPathLabel, row.left,
                       row.top)
            ->setProperty(kPathProperty, row.path);
    }
}

void addTrumps(QWidget* panel)
{
    for (const SunSign sign : kAllSigns) {
        const tree::TrumpRow& row = tree::TrumpOf(sign);
        const QString name = QString::fromStdString(control::TrumpLabelName(sign));
        QLabel* label = addFittedLabel(panel, name, tree::TrumpCaption(sign), look::kTrumpLabel, row.left, row.top);
        // The label is at least kTrumpHeight twips tall, even if the caption's font would make it
        // shorter.
        label->resize(label->width(), qMax(label->height(), Twips(tree::kTrumpHeight)));
        // The path number comes from the engine's reading for the sign, not from the trump table.
        label->setProperty(kPathProperty, ReadingFor(sign).path->number);
        // Each trump label starts hidden.
        label->hide();
    }
}

std::vector<QLabel*> addHoverLabels(QWidget* panel)
{
    std::vector<QLabel*> labels;
    for (int i = 0; i < kDiagramSphereCount; ++i) {
        const tree::SphereRow& row = tree::kSpheres[i];
        auto* label = new SphereLabel(ReadingValue(row.caption), panel);
        // All hover labels share "lblClick" and are told apart by "index".
        Name(label, QStringLiteral("lblClick"));
        label->setProperty("index", i);
        ApplyLook(label, look::kSphereLabel);
        label->setGeometry(TwipsRect(row.label()));
        label->setCursor(Qt::PointingHandCursor);
        label->setAccessibleName(SphereName(i));
        label->setAccessibleDescription(SpokenText(SphereDescription(i)));
        labels.push_back(label);
    }
    return labels;
}

} // namespace

QString SphereName(int index)
{
    // Any index outside 0..10, such as -1 or 11, gives an empty string.
    if (index < 0 || index >= kDiagramSphereCount)
        return {};
    return ReadingValue(tree::kSpheres[index].name);
}

QString SphereDescription(int index)
{
    // No range check is made here, unlike SphereName.
    const std::string_view description = ReferenceTexts::Get().sphere(index);
    return QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size()));
}

TreeDiagram BuildTreeDiagram(QWidget* panel)
{
    // Paths are made first so the circles are drawn over the line ends.
    addPaths(panel);
    TreeDiagram diagram{};
    diagram.circles = addCircles(panel);
    addPathNames(panel);
    addTrumps(panel);

    diagram.hintPicture = new PointingHand(panel);
    Name(diagram.hintPicture, QStringLiteral("ImgMoveMouseButton"));
    diagram.hintPicture->setAccessibleName(QCoreApplication::translate("tavrin::ReadingWindow", "Pointing hand"));
    diagram.hintCaption = AddLabel(panel, QStringLiteral("lblMoveMouseButton"),
                                   QCoreApplication::translate("tavrin::ReadingWindow", "Move Your Mouse Button"),
                                   look::kHintCaption, QRect(0, 0, kHintCaptionWidth, kHintCaptionHeight),
                                   Qt::AlignHCenter | Qt::AlignTop);
    // The caption wraps onto more lines than its place holds in a wide
    // font; it grows downwards rather than lose its last word.
    QLabel* caption = diagram.hintCaption;
    caption->resize(caption->width(), qMax(caption->height(), caption->heightForWidth(caption->width())));
    // Made last, so the hover labels lie above the circles, paths and hint and receive the
    // pointer.
    diagram.hoverLabels = addHoverLabels(panel);
    return diagram;
}

} // namespace tavrin
