#pragma once

#include <QLabel>

namespace tavrin {

// A label that acts as a link: underlined, a pointing hand under the mouse,
// and `clicked` when the left button is released over it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& objectName, const QString& text, double points, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tavrin
