#include "kit/focus_frame.h"

#include "kit/look.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>

namespace tavrin {
namespace {

constexpr auto kMarksOwnFocus = "marksOwnFocus";
const QColor kFrameYellow{255, 255, 0};

// The frame stands beside the focused control, in the same parent, raised
// above the control's neighbours. It is a QFocusFrame so that Qt leaves it
// out of the accessibility tree: a screen reader hears of the focus from
// the control itself. It places itself, rather than through the style, so
// that it looks the same whatever style Qt runs with.
class WindowFocusFrame : public QFocusFrame {
public:
    explicit WindowFocusFrame(QWidget* window) : QFocusFrame(window), window_(window)
    {
        hide();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
                place();
                break;
            case QEvent::Hide:
                hide();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintFocusFrame(painter, rect());
    }

private:
    static bool wanted(const QWidget* control)
    {
        return control && (control->focusPolicy() & Qt::TabFocus) && !control->property(kMarksOwnFocus).toBool();
    }

    void follow(QWidget* now)
    {
        if (control_)
            control_->removeEventFilter(this);
        control_ = now && now->window() == window_ && wanted(now) ? now : nullptr;
        if (!control_) {
            hide();
            return;
        }
        control_->installEventFilter(this);
        place();
    }

    void place()
    {
        if (!control_ || !control_->isVisible() || !control_->parentWidget()) {
            hide();
            return;
        }
        if (parentWidget() != control_->parentWidget())
            setParent(control_->parentWidget());
        const QRect outer =
            control_->geometry().adjusted(-kFocusFrameWidth, -kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth);
        setGeometry(outer);
        const QRect inside = rect().adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth, -kFocusFrameWidth);
        setMask(QRegion(rect()).subtracted(QRegion(inside)));
        raise();
        show();
    }

    QWidget* window_;
    QPointer<QWidget> control_;
};

} // namespace

void ShowKeyboardFocus(QWidget* window)
{
    new WindowFocusFrame(window);
}

void MarksItsOwnFocus(QWidget* control)
{
    control->setProperty(kMarksOwnFocus, true);
}

void PaintFocusFrame(QPainter& painter, const QRect& outer)
{
    const int yellow = kFocusFrameWidth - 1;
    QRegion band(outer);
    band -= QRegion(outer.adjusted(yellow, yellow, -yellow, -yellow));
    for (const QRect& part : band)
        painter.fillRect(part, kFrameYellow);
    painter.save();
    painter.setPen(QPen(colour::kDarkBlue, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer.adjusted(yellow, yellow, -yellow - 1, -yellow - 1));
    painter.restore();
}

} // namespace tavrin
