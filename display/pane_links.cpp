/*
 * Turns named labels of the reading window into links into the explorer. The constructor looks up
 * each label of the table by its control name, skips any it cannot find, and filters the events of
 * the rest. refresh() lets only labels that hold text take the focus by Tab. A left click released
 * inside a label, or Enter on it, turns the label's current text into a page through PageShownAs
 * and emits pageAsked when one matches.
 */
#include "display/pane_links.h"

#include "display/text_look.h"
#include "reading/control_names.h"
#include "reading/shown_pages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

using explore::PageKind;

struct LinkRow {
    std::string_view control;
    PageKind kind;
};

// Each row pairs a control's name with the kind of page its text names; several controls share a
// kind.
constexpr std::array<LinkRow, 10> kLinks = {{
    {control::kSphereOne.head, PageKind::Sphere},
    {control::kSphereTwo.head, PageKind::Sphere},
    {control::kSphereOne.archangel, PageKind::Archangel},
    {control::kSphereTwo.archangel, PageKind::Archangel},
    {control::kPathName, PageKind::Path},
    {control::kLiesPathName, PageKind::Path},
    {control::kSphereOne.cardName, PageKind::Hexagram},
    {control::kSphereTwo.cardName, PageKind::Hexagram},
    {control::kFirstPathCard.name, PageKind::Hexagram},
    {control::kSecondPathCard.name, PageKind::Hexagram},
}};

bool isEnter(const QKeyEvent* key)
{
    // Return or keypad Enter with no modifier beyond the keypad flag; Shift+Enter or Ctrl+Enter do
    // not follow the link.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier);
}

// A label draws no focus of its own; a keyboard user sees a box round the
// link that has it.
void markFocus(QLabel* label, bool focused)
{
    label->setFrameStyle(focused ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

} // namespace

PaneLinks::PaneLinks(QWidget* window) : QObject(window)
{
    for (const LinkRow& row : kLinks) {
        auto* label = window->findChild<QLabel*>(ControlName(row.control));
        if (!label)
            continue;
        label->setCursor(Qt::PointingHandCursor);
        label->setAccessibleDescription(tr("Opens its page in the explorer"));
        label->installEventFilter(this);
        links_.emplace_back(label, row.kind);
    }
    // Runs once here so that labels still empty start outside the Tab order.
    refresh();
}

void PaneLinks::refresh()
{
    for (const auto& [label, kind] : links_)
        label->setFocusPolicy(label->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

bool PaneLinks::eventFilter(QObject* watched, QEvent* event)
{
    // A linear search over at most ten links; an object not among them is passed on untouched.
    const auto link = std::ranges::find(links_, watched, &std::pair<QLabel*, PageKind>::first);
    if (link == links_.end())
        return QObject::eventFilter(watched, event);
    QLabel* label = link->first;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        // A release that ends outside the label, such as a press dragged off it, does not follow.
        if (release->button() == Qt::LeftButton && label->rect().contains(release->position().toPoint()))
            follow(label, link->second);
        break;
    }
    case QEvent::KeyPress:
        if (isEnter(static_cast<QKeyEvent*>(event))) {
            follow(label, link->second);
            // Enter is consumed so it goes no further; clicks and focus changes still pass on to
            // the label.
            return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        markFocus(label, event->type() == QEvent::FocusIn);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PaneLinks::follow(const QLabel* label, explore::PageKind kind)
{
    // A text with no matching page emits nothing.
    if (const std::optional<explore::PageRef> page = explore::PageShownAs(kind, label->text().toStdString()))
        emit pageAsked(*page);
}

} // namespace tavrin
