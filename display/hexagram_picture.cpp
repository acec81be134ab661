/*
 * Paints a hexagram's six lines as white bars on a black card. PaintHexagram draws into any
 * painter at any size, and DrawHexagram only prepares a pixmap at the given pixel ratio and hands
 * the drawing to it, so both give the same picture.
 */
#include "display/hexagram_picture.h"

#include "reading/hexagram_lines.h"

#include <QPainter>

namespace tavrin {
namespace {

// Geometry of the six bars, in logical pixels of the picture.
constexpr int kMarginX = 12;
constexpr int kMarginBottom = 10;
constexpr int kBarHeight = 7;
constexpr int kBarPitch = 10;
constexpr int kGap = 12; // the break of a broken line

} // namespace

void PaintHexagram(QPainter& painter, int number, const QRectF& target)
{
    painter.save();
    painter.translate(target.topLeft());
    // Scaling maps the 82 x 77 logical card onto target, so every constant below stays in card
    // units; a target of 164 x 154 doubles each bar.
    painter.scale(target.width() / kHexagramPictureSize.width(), target.height() / kHexagramPictureSize.height());
    painter.fillRect(QRect(QPoint(), kHexagramPictureSize), Qt::black);
    const int barWidth = kHexagramPictureSize.width() - 2 * kMarginX;
    // Each half of a broken bar: the bar is 82 - 24 = 58 wide and (58 - 12) / 2 = 23, leaving the
    // 12-pixel gap in the middle.
    const int halfWidth = (barWidth - kGap) / 2;
    const auto lines = HexagramLines(number);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const int top = kHexagramPictureSize.height() - kMarginBottom - kBarHeight - i * kBarPitch;
        if (lines[i]) {
            painter.fillRect(kMarginX, top, barWidth, kBarHeight, Qt::white);
        } else {
            painter.fillRect(kMarginX, top, halfWidth, kBarHeight, Qt::white);
            painter.fillRect(kMarginX + barWidth - halfWidth, top, halfWidth, kBarHeight, Qt::white);
        }
    }
    painter.restore();
}

QPixmap DrawHexagram(int number, qreal devicePixelRatio)
{
    QPixmap picture(kHexagramPictureSize * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&picture);
    PaintHexagram(painter, number, QRectF(QPointF(), kHexagramPictureSize));
    return picture;
}

} // namespace tavrin
