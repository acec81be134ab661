#include "display/pointing_hand.h"

#include <QPainter>
#include <QPainterPath>

namespace tavrin {
namespace {

constexpr int kSide = 32;

QPainterPath roundedRect(qreal left, qreal top, qreal right, qreal bottom, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

// The outline of the hand in a 32 x 32 box: the raised index finger, three
// curled fingers, the palm and the thumb resting against it.
QPainterPath handOutline()
{
    QPainterPath thumb;
    thumb.moveTo(11.5, 27);
    thumb.lineTo(4.5, 19.5);
    thumb.quadTo(3, 16.5, 6.5, 16.5);
    thumb.lineTo(11.5, 20);
    thumb.closeSubpath();

    return roundedRect(10, 1, 15, 19, 2.5)
        .united(roundedRect(14.5, 10, 19.5, 20, 2.5))
        .united(roundedRect(19, 11.5, 24, 21, 2.5))
        .united(roundedRect(23.5, 13, 28, 22, 2.25))
        .united(roundedRect(10, 16, 28, 30, 4))
        .united(thumb)
        .simplified();
}

} // namespace

PointingHand::PointingHand(QWidget* parent) : QWidget(parent)
{
    resize(sizeHint());
}

QSize PointingHand::sizeHint() const
{
    return {kSide, kSide};
}

void PointingHand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / qreal(kSide), height() / qreal(kSide));

    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(handOutline());

    // The gaps between the curled fingers.
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14.75, 14), QPointF(14.75, 19));
    painter.drawLine(QPointF(19.25, 15), QPointF(19.25, 20));
    painter.drawLine(QPointF(23.75, 16.5), QPointF(23.75, 21));
}

} // namespace tavrin
