#pragma once

#include <QMdiArea>

namespace tavrin {

// The main window's area that holds the result window. On a screen smaller
// than the result window it scrolls; a screen reader finds it as a pane
// named "Reading area" whose parts are the reading and the scroll bars
// shown, each named, and is told that it scrolls while it does.
class ReadingArea : public QMdiArea {
    Q_OBJECT

public:
    ReadingArea();

    // Whether a scroll bar is shown: the reading is larger than the area.
    bool scrolls() const;
};

} // namespace tavrin
