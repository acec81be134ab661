#pragma once

#include "display/tree_diagram.h"

#include <QObject>

#include <functional>

namespace tavrin {

// Lets the keyboard walk the spheres of the diagram. Tab and Shift+Tab, or
// the arrow keys (Right and Down forwards, Left and Up backwards, round from
// the last sphere to the first), move the focus from sphere to sphere in
// their order; the focused sphere's circle carries a focus mark, and `show`
// is told each sphere that gets the focus. Enter or Space on a sphere tells
// `open` to open its page. The mouse never gives a sphere the focus, so
// pointing behaves as it always did.
class SphereKeyboard : public QObject {
    Q_OBJECT

public:
    SphereKeyboard(const TreeDiagram& diagram, std::function<void(int)> show, std::function<void(int)> open,
                   QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusStep(int from, int step);

    std::vector<QLabel*> spheres_;
    std::vector<SphereCircle*> circles_;
    std::function<void(int)> show_;
    std::function<void(int)> open_;
};

} // namespace tavrin
