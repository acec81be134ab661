#pragma once

#include "kit/look.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string_view>

class QLabel;
class QWidget;

namespace tavrin {

// A control's name as the reading engine spells it.
inline QString ControlName(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A rectangle given in twips, in the logical pixels of the window.
QRect TwipsRect(int left, int top, int width, int height);
QRect TwipsRect(const QRect& twips);

// Colour and font of one class of text on the result window.
struct TextLook {
    QColor colour;
    double points;
    bool bold = true;
    bool underline = false;
};

namespace look {
inline const TextLook kFrameCaption{{255, 255, 0}, points::kText};
inline const TextLook kFieldCaption{{128, 128, 255}, points::kText, true, true};
inline const TextLook kSectionCaption{{128, 128, 255}, points::kLarge, true, true};
inline const TextLook kFieldValue{{255, 128, 0}, points::kText};
inline const TextLook kPathHeading{{255, 128, 0}, points::kLarge, true, true};
inline const TextLook kCardName{{255, 255, 0}, points::kLarge};
inline const TextLook kSphereHeading{{0, 255, 255}, points::kLarge, true, true};
inline const TextLook kSignHeading{{255, 128, 0}, points::kLarge, true, true};
inline const TextLook kTabPathName{{0, 255, 0}, points::kLarge, true, true};
inline const TextLook kParagraph{{255, 255, 128}, points::kText};
inline const TextLook kHoveredSphereName{{255, 0, 255}, points::kHeading, true, true};
inline const TextLook kTabHint{{255, 0, 255}, points::kLarge};
inline const TextLook kSphereLabel{{0, 255, 255}, points::kText};
inline const TextLook kPathLabel{{0, 255, 0}, points::kText, true, true};
inline const TextLook kTrumpLabel{{255, 255, 255}, points::kText};
inline const TextLook kHintCaption{{255, 255, 0}, points::kText};
} // namespace look

// Gives `widget` the colour and font of `textLook`.
void ApplyLook(QWidget* widget, const TextLook& textLook);

// A transparent plain-text label on `parent`, placed at `twips`. Captions
// wider than their place wrap rather than run out of it.
QLabel* AddLabel(QWidget* parent, const QString& objectName, const QString& caption, const TextLook& textLook,
                 const QRect& twips, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace tavrin
