#include "display/tab_control.h"

#include "kit/focus_frame.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace tavrin {
namespace {

constexpr int kCaptionMargin = 4;
constexpr int kFocusInset = 2;
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

WrappedTabBar::WrappedTabBar(int width, int height, QWidget* parent) : QTabBar(parent), width_(width), height_(height)
{
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(true);
    MarksItsOwnFocus(this);
}

QSize WrappedTabBar::tabSizeHint(int index) const
{
    // The first tabs take the pixels that do not divide evenly.
    const int tabs = qMax(1, count());
    const int extra = index < width_ % tabs ? 1 : 0;
    return {width_ / tabs + extra, height_};
}

QSize WrappedTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

QRect WrappedTabBar::captionRect(int index) const
{
    return tabRect(index).adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
}

void WrappedTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        // The style draws the tab's shape; the caption is written below so
        // that it may wrap, and the focus is marked in the program's look.
        option.text.clear();
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_TabBarTab, option);
        painter.setPen(option.palette.color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled,
                                            QPalette::WindowText));
        painter.drawText(captionRect(i), kCaptionFlags, tabText(i));
    }
    if (hasFocus() && currentIndex() >= 0)
        PaintFocusFrame(painter, tabRect(currentIndex()).adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

TabControl::TabControl(const QSize& size, int tabHeight, QWidget* parent)
    : QTabWidget(parent), bar_(new WrappedTabBar(size.width(), tabHeight))
{
    setTabBar(bar_);
    setFixedSize(size);
}

} // namespace tavrin
