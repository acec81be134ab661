/*
 * Puts each of the diagram's sphere hover labels into the Tab chain in sphere-index order and
 * filters their events. Focus in and out switch the mark on the circle with the same index. Focus
 * reached by Tab, Shift+Tab or an arrow calls `show`, and the opener keys call `open`. spheres_
 * and circles_ are copied from the diagram and share one index, so both must hold the same spheres
 * in the same order.
 */
#include "display/sphere_keyboard.h"

#include "display/diagram_shapes.h"
#include "kit/focus_frame.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

struct ArrowRow {
    Qt::Key key;
    int step;
};

constexpr std::array<ArrowRow, 4> kArrows = {{
    {Qt::Key_Right, 1},
    {Qt::Key_Down, 1},
    {Qt::Key_Left, -1},
    {Qt::Key_Up, -1},
}};

// The keys that open the focused sphere's page, as they follow a link.
constexpr std::array<Qt::Key, 3> kOpeners = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};

} // namespace

SphereKeyboard::SphereKeyboard(const TreeDiagram& diagram, std::function<void(int)> show,
                               std::function<void(int)> open, QObject* parent)
    : QObject(parent), spheres_(diagram.hoverLabels), circles_(diagram.circles), show_(std::move(show)),
      open_(std::move(open))
{
    QWidget* previous = nullptr;
    for (QLabel* sphere : spheres_) {
        sphere->setFocusPolicy(Qt::TabFocus);
        MarksItsOwnFocus(sphere);
        sphere->installEventFilter(this);
        // The first sphere has no predecessor. Each later sphere is chained after the one before
        // it, so Tab visits index 0 through 10.
        if (previous)
            QWidget::setTabOrder(previous, sphere);
        previous = sphere;
    }
}

bool SphereKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    // Events for any object that is not a sphere pass straight to the base class.
    const auto found = std::ranges::find(spheres_, watched);
    if (found == spheres_.end())
        return QObject::eventFilter(watched, event);
    // The position in spheres_ also indexes circles_, and it is the number passed to show_ and
    // open_.
    const int index = static_cast<int>(found - spheres_.begin());

    switch (event->type()) {
    case QEvent::FocusIn: {
        circles_[index]->setFocusMarked(true);
        // Only the user's own step onto a sphere shows it; focus that comes
        // back with the window or after a menu closes is no such step.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            show_(index);
        break;
    }
    case QEvent::FocusOut:
        circles_[index]->setFocusMarked(false);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The mask lets through only a bare key or a keypad Enter, so Shift+Space falls through.
        // Returning true keeps the key from reaching the label.
        if (std::ranges::find(kOpeners, key->key()) != kOpeners.end() && !(key->modifiers() & ~Qt::KeypadModifier)) {
            open_(index);
            return true;
        }
        const auto arrow = std::ranges::find(kArrows, key->key(), &ArrowRow::key);
        // A modified arrow such as Shift+Right is left to the base class.
        if (arrow == kArrows.end() || key->modifiers() & ~Qt::KeypadModifier)
            break;
        focusStep(index, arrow->step);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SphereKeyboard::focusStep(int from, int step)
{
    const int count = static_cast<int>(spheres_.size());
    const Qt::FocusReason reason = step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    // Adding count keeps the operand non-negative, because % on a negative gives a negative. With
    // 11 spheres, from 0 with step -1 gives (0-1+11)%11 = 10, and from 10 with step 1 gives 22%11
    // = 0. The tab reasons make the FocusIn branch call show_.
    spheres_[static_cast<std::size_t>((from + step + count) % count)]->setFocus(reason);
}

} // namespace tavrin
