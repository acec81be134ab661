#pragma once

#include <QWidget>

namespace tavrin::explore {

// A hexagram's picture on a page, painted by the drawing of the reading's
// card pictures at whatever size and pixel ratio it is shown.
class HexagramFigure : public QWidget {
    Q_OBJECT
public:
    HexagramFigure(int number, QWidget* parent = nullptr);

    int number() const { return number_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
};

} // namespace tavrin::explore
