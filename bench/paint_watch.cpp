#include "paint_watch.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace tavrin::bench {
namespace {

constexpr int kTimeoutMs = 10000;

// Notes the first paint of any widget in a target window while that window
// is exposed. The whole window is painted and flushed within the same
// event, so once the event loop returns the pixels have been sent.
class PaintFilter : public QObject {
public:
    explicit PaintFilter(const std::function<bool(const QWidget*)>& isTarget) : isTarget_(isTarget) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            const QWidget* window = widget ? widget->window() : nullptr;
            if (window && isTarget_(window) && window->windowHandle() && window->windowHandle()->isExposed())
                painted_ = window->size();
        }
        return false;
    }

    const std::optional<QSize>& painted() const { return painted_; }

private:
    const std::function<bool(const QWidget*)>& isTarget_;
    std::optional<QSize> painted_;
};

// A request with a reply: the server answers it after all earlier ones.
void RoundTrip()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

std::optional<QSize> WaitUntilPainted(const std::function<bool(const QWidget*)>& isTarget)
{
    PaintFilter filter(isTarget);
    qApp->installEventFilter(&filter);
    bool timedOut = false;
    QTimer::singleShot(kTimeoutMs, &filter, [&timedOut] { timedOut = true; });
    while (!filter.painted() && !timedOut)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    qApp->removeEventFilter(&filter);
    RoundTrip();
    return filter.painted();
}

void Settle(int milliseconds)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tavrin::bench
