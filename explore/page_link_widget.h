#pragma once

#include "reading/explore_pages.h"

#include <QAbstractButton>

namespace tavrin::explore {

// Room around a link's text for its focus frame, in pixels.
inline constexpr int kLinkMargin = 2;

// A link to another page of the explorer: underlined text that takes the
// focus by Tab, follows on a click, Enter, Return or Space, and is a link
// (not a button) to a screen reader.
class PageLinkWidget : public QAbstractButton {
    Q_OBJECT
public:
    PageLinkWidget(const QString& text, PageRef target, QWidget* parent = nullptr);

    PageRef target() const { return target_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void followed(tavrin::explore::PageRef target);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PageRef target_;
};

} // namespace tavrin::explore
