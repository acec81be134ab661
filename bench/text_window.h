#pragma once

class QMainWindow;

namespace tavrin::bench {

// The baseline of a reading: a plain Qt main window, not yet shown, that
// holds about as many words as the main window shows with a reading on its
// first tab, in the kinds of controls that show them there: a menu bar, a
// line above and a line below, some forty short labels beside a tab widget
// of three pages, the first with thirty-six short labels and six text
// boxes of a few sentences each. Default fonts and colours, grid layouts.
QMainWindow* NewTextWindow();

} // namespace tavrin::bench
