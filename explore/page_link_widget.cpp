#include "explore/page_link_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace tavrin::explore {
namespace {

// What a screen reader meets: a link, spoken by its text, that it can
// follow (its first action) or focus.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QWidget* link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<PageLinkWidget*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
};

QAccessibleInterface* accessibleLink(const QString&, QObject* object)
{
    if (auto* link = qobject_cast<PageLinkWidget*>(object))
        return new LinkAccessible(link);
    return nullptr;
}

} // namespace

PageLinkWidget::PageLinkWidget(const QString& text, PageRef target, QWidget* parent)
    : QAbstractButton(parent)
    , target_(target)
{
    // Qt asks the factories in the order they came; this one only answers
    // for links, so it is installed once, with the first link.
    static const bool installed = (QAccessible::installFactory(accessibleLink), true);
    Q_UNUSED(installed);
    setText(text);
    setObjectName(QStringLiteral("lnkPage"));
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { emit followed(target_); });
}

QSize PageLinkWidget::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    return text + QSize(2 * kLinkMargin, 2 * kLinkMargin);
}

QSize PageLinkWidget::minimumSizeHint() const
{
    return sizeHint();
}

// The focus frame is drawn in the link's own colour: the style's frame is
// hard to see on the dark panels.
void PageLinkWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    painter.setPen(colour);
    painter.drawText(rect().adjusted(kLinkMargin, kLinkMargin, -kLinkMargin, -kLinkMargin),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// A link follows on Enter and Return as well as on Space, as in a browser.
void PageLinkWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace tavrin::explore
