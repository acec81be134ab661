#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace tavrin {

// A tab bar whose tabs share its whole width in one row, each showing its
// caption wrapped onto as many lines as the tab's height holds. Long
// captions neither scroll out of view nor lose letters. With the keyboard
// focus, the current tab carries the program's focus frame inside its edge.
class WrappedTabBar : public QTabBar {
    Q_OBJECT

public:
    WrappedTabBar(int width, int height, QWidget* parent = nullptr);

    // Where tab `index`'s caption is written, in bar coordinates.
    QRect captionRect(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int width_;
    int height_;
};

// A tab control of `size` whose tabs, `tabHeight` high, stand in one row
// with wrapped captions.
class TabControl : public QTabWidget {
    Q_OBJECT

public:
    TabControl(const QSize& size, int tabHeight, QWidget* parent);

    WrappedTabBar* wrappedTabBar() const { return bar_; }

private:
    WrappedTabBar* bar_;
};

} // namespace tavrin
