#pragma once

#include <QColor>
#include <QLabel>
#include <QLine>
#include <QWidget>

namespace tavrin {

// A filled ellipse of the Tree of Life. Purely a drawing: the pointer passes
// through it to the diagram and the hover label above it.
class SphereCircle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(bool focusMarked READ focusMarked WRITE setFocusMarked)

public:
    SphereCircle(const QRect& geometry, const QColor& fill, QWidget* parent);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& colour);

    // A dotted outline drawn around the fill (the hidden sphere).
    void setDottedOutline(const QColor& colour);

    // A ring along the edge, over the fill, that shows the sphere has the
    // keyboard focus. It leaves the fill colour as it is.
    bool focusMarked() const { return focusMarked_; }
    void setFocusMarked(bool marked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor outline_; // invalid: no outline
    bool focusMarked_ = false;
};

// A straight line of the diagram between two points of its parent, `width`
// pixels wide. Like the circles, it lets the pointer through.
class PathLine : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)

public:
    PathLine(const QLine& line, int width, const QColor& colour, QWidget* parent);

    QColor lineColor() const { return colour_; }
    void setLineColor(const QColor& colour);

    // The two ends, in the parent's coordinates.
    QLine line() const { return line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;
    int width_;
    QColor colour_;
};

// A sphere's caption as the diagram shows it: the words of `caption` one to
// a line, so that the number stands above the name.
QString StackedCaption(const QString& caption);

// A sphere's hover label. Its caption spaces the number above the name;
// whatever the font's width, the label shows the number on one line and the
// name on the next, centred (a caption of one word shows that word only).
class SphereLabel : public QLabel {
    Q_OBJECT

public:
    SphereLabel(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tavrin
