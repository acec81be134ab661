#pragma once

#include <QWidget>

namespace tavrin {

// The hint's picture: a hand pointing up with its index finger, 32 x 32
// pixels, painted as vector shapes so it stays sharp at any pixel ratio.
class PointingHand : public QWidget {
    Q_OBJECT

public:
    explicit PointingHand(QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavrin
