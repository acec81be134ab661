/*
 * Makes a label behave as a link, emitting clicked for a left-button release that ends inside it.
 */
#include "shell/link_label.h"

#include "shell/look.h"

#include <QMouseEvent>

namespace tavrin {

LinkLabel::LinkLabel(const QString& objectName, const QString& text, double points, QWidget* parent)
    : QLabel(text, parent)
{
    Name(this, objectName);
    setFont(VerdanaFont(points, true, true));
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release dragged outside the label emits nothing, and the base handler still runs either
    // way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace tavrin
