/*
 * Converts twips to window pixels and builds the tabs' labels. AddLabel names, styles, wraps and
 * places each label in one call.
 */
#include "display/text_look.h"

#include "kit/look.h"

#include <QLabel>

namespace tavrin {

QRect TwipsRect(int left, int top, int width, int height)
{
    // Each value goes through Twips separately, so a rect's right edge is left plus the converted
    // width, not a converted right edge.
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

QRect TwipsRect(const QRect& twips)
{
    return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

void ApplyLook(QWidget* widget, const TextLook& textLook)
{
    widget->setFont(VerdanaFont(textLook.points, textLook.bold, textLook.underline));
    SetTextColour(widget, textLook.colour);
}

QLabel* AddLabel(QWidget* parent, const QString& objectName, const QString& caption, const TextLook& textLook,
                 const QRect& twips, Qt::Alignment alignment)
{
    auto* label = new QLabel(caption, parent);
    Name(label, objectName);
    // Captions are shown literally and are never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    ApplyLook(label, textLook);
    label->setGeometry(TwipsRect(twips));
    return label;
}

} // namespace tavrin
