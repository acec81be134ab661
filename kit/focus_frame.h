#pragma once

class QPainter;
class QRect;
class QWidget;

namespace tavrin {

// How far the keyboard focus frame reaches out of the focused control, in
// pixels: two of yellow outside one of dark blue.
inline constexpr int kFocusFrameWidth = 3;

// Keeps the keyboard focus in `window` in sight: whichever of its controls
// takes the focus from the keyboard or the mouse gets the focus frame
// around it, on the dark blue panels and around the white fields alike. The
// frame follows the control as it moves and goes when the focus leaves the
// window.
void ShowKeyboardFocus(QWidget* window);

// `control` marks the focus itself (the diagram's spheres, the reading's
// tabs); the window's focus frame leaves it alone.
void MarksItsOwnFocus(QWidget* control);

// Paints the focus frame along the inside of `outer`, for a control that
// marks its focus itself in the program's look.
void PaintFocusFrame(QPainter& painter, const QRect& outer);

} // namespace tavrin
