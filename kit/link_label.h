#pragma once

#include "kit/web_page.h"
#include "kit/wrapped_label.h"

namespace tavrin {

// A label that acts as a link: underlined, a pointing hand under the mouse,
// and `clicked` when the left button is released over it or, once a window
// lets the keyboard reach it (Qt::TabFocus), when Enter or Space is pressed
// on it.
class LinkLabel : public WrappedLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& objectName, const QString& text, double pointSize, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A link label that opens `page`, described for a screen reader as doing so.
LinkLabel* AddPageLink(const QString& objectName, const QString& text, double pointSize, Page page,
                       QWidget* parent);

} // namespace tavrin
