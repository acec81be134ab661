#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tavrin {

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
inline const TextLook kFrameCaption{{255, 255, 0}, 8.25};
inline const TextLook kFieldCaption{{128, 128, 255}, 8.25, true, true};
inline const TextLook kSectionCaption{{128, 128, 255}, 9.75, true, true};
inline const TextLook kFieldValue{{255, 128, 0}, 8.25};
inline const TextLook kPathHeading{{255, 128, 0}, 9.75, true, true};
inline const TextLook kCardName{{255, 255, 0}, 9.75};
inline const TextLook kSphereHeading{{0, 255, 255}, 9.75, true, true};
inline const TextLook kSignHeading{{255, 128, 0}, 9.75, true, true};
inline const TextLook kTabPathName{{0, 255, 0}, 9.75, true, true};
inline const TextLook kParagraph{{255, 255, 128}, 8.25};
inline const TextLook kHoveredSphereName{{255, 0, 255}, 9, true, true};
inline const TextLook kTabHint{{255, 0, 255}, 9.75};
inline const TextLook kSphereLabel{{0, 255, 255}, 8.25};
inline const TextLook kPathLabel{{0, 255, 0}, 8.25, true, true};
inline const TextLook kTrumpLabel{{255, 255, 255}, 8.25};
inline const TextLook kHintCaption{{255, 255, 0}, 8.25};
} // namespace look

// Gives `widget` the colour and font of `textLook`.
void ApplyLook(QWidget* widget, const TextLook& textLook);

// A transparent plain-text label on `parent`, placed at `twips`. Captions
// wider than their place wrap rather than run out of it.
QLabel* AddLabel(QWidget* parent, const QString& objectName, const QString& caption, const TextLook& textLook,
                 const QRect& twips, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace tavrin
