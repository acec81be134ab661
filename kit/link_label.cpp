/*
 * Makes a label act as a link: it emits clicked for a left-button release inside it, or for
 * Return, Enter or Space with no modifier other than the keypad one. AddPageLink ties such a label
 * to one web page, giving it that page's description and opening the page on each click.
 */
#include "kit/link_label.h"

#include "kit/look.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <array>

namespace tavrin {

LinkLabel::LinkLabel(const QString& objectName, const QString& text, double pointSize, QWidget* parent)
    : WrappedLabel(text, parent)
{
    Name(this, objectName);
    setFont(VerdanaFont(pointSize, true, true));
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the label, so dragging off it before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    WrappedLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    constexpr std::array kPressKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        std::ranges::find(kPressKeys, event->key()) != kPressKeys.end()) {
        emit clicked();
        // A handled key is not passed on, so the base class never sees it.
        return;
    }
    WrappedLabel::keyPressEvent(event);
}

LinkLabel* AddPageLink(const QString& objectName, const QString& text, double pointSize, Page page,
                       QWidget* parent)
{
    auto* link = new LinkLabel(objectName, text, pointSize, parent);
    DescribeLink(link, PageDescription(page));
    QObject::connect(link, &LinkLabel::clicked, link, [page] { OpenWebPage(page); });
    return link;
}

} // namespace tavrin
