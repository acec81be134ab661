/*
 * Paints the diagram's own shapes. SphereCircle draws a filled circle with an optional dotted
 * outline and a focus ring. PathLine draws a thick round-capped line in a widget sized to the
 * line's bounds. SphereLabel draws its caption one word per line. Circles and lines let mouse
 * events pass through to the widgets beneath them, and each setter stores its value and calls
 * update() to repaint.
 */
#include "display/diagram_shapes.h"

#include <QPainter>

namespace tavrin {

SphereCircle::SphereCircle(const QRect& geometry, const QColor& fill, QWidget* parent)
    : QWidget(parent), fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(geometry);
}

void SphereCircle::setFillColor(const QColor& colour)
{
    fill_ = colour;
    update();
}

void SphereCircle::setDottedOutline(const QColor& colour)
{
    outline_ = colour;
    update();
}

void SphereCircle::setFocusMarked(bool marked)
{
    focusMarked_ = marked;
    update();
}

void SphereCircle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the antialiased edge inside the widget, so it is not clipped.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    painter.drawEllipse(area);
    // A default QColor is invalid, so there is no outline until setDottedOutline gives one.
    if (outline_.isValid()) {
        painter.setPen(QPen(outline_, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(area);
    }
    if (focusMarked_) {
        // White on a black lining stands out on any fill and on the
        // background; drawn in logical pixels, it stays sharp at any ratio.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 2));
        // The white ring is 2 wide and centred 1 pixel in; the black ring sits just inside it.
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

PathLine::PathLine(const QLine& line, int width, const QColor& colour, QWidget* parent)
    : QWidget(parent), line_(line), width_(width), colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Room for the round caps on every side of the two ends.
    const int margin = width / 2 + 1;
    // For width 6 the margin is 4, so a line from (10,10) to (50,30) gets geometry from (6,6) to
    // (54,34). normalized() handles lines drawn up or leftwards.
    setGeometry(QRect(line.p1(), line.p2()).normalized().adjusted(-margin, -margin, margin, margin));
}

void PathLine::setLineColor(const QColor& colour)
{
    colour_ = colour;
    update();
}

void PathLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::RoundCap));
    // The line is kept in parent coordinates and shifted by the widget's position into its own.
    painter.drawLine(line_.translated(-pos()));
}

QString StackedCaption(const QString& caption)
{
    // "Tree of Life" becomes three lines; runs of spaces add no empty lines.
    return caption.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char('\n'));
}

SphereLabel::SphereLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
}

void SphereLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Painting the stacked caption here leaves text() holding the original one-line caption.
    painter.drawText(rect(), Qt::AlignCenter, StackedCaption(text()));
}

} // namespace tavrin
