#pragma once

#include <QSize>

#include <functional>
#include <optional>

class QWidget;

namespace tavrin::bench {

// Runs the event loop until a top-level window that `isTarget` picks has
// been painted while exposed on the screen, and the X server has processed
// every request sent so far, the pixels among them. Returns the size the
// window was painted at, or nothing after ten seconds without.
std::optional<QSize> WaitUntilPainted(const std::function<bool(const QWidget*)>& isTarget);

// Deletes the windows closed by the last step and lets the event loop run
// for `milliseconds`, so that the window manager's answers to it are over.
void Settle(int milliseconds);

} // namespace tavrin::bench
