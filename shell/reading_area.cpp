#include "shell/reading_area.h"

#include "kit/look.h"

#include <QAccessibleWidget>
#include <QScrollBar>


namespace tavrin {
namespace {

// Qt reads a multiple-document area as its windows alone; this one also
// lists the scroll bars, so that a screen reader can tell the area scrolls.
class ReadingAreaAccessible : public QAccessibleWidget {
public:
    explicit ReadingAreaAccessible(ReadingArea* area) : QAccessibleWidget(area, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(parts().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = parts();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(parts().indexOf(child->object())) : -1;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description && area()->scrolls())
            return ReadingArea::tr("Scrolls to show the whole reading");
        return QAccessibleWidget::text(kind);
    }

private:
    ReadingArea* area() const { return static_cast<ReadingArea*>(widget()); }

    // The view that shows the reading, and each scroll bar's holder as long
    // as the bar is shown (a scroll bar stands in a holder of its own).
    QList<QWidget*> parts() const
    {
        QList<QWidget*> shown{area()->viewport()};
        for (const QScrollBar* bar : {area()->horizontalScrollBar(), area()->verticalScrollBar()}) {
            if (bar->isVisible())
                shown.append(bar->parentWidget());
        }
        return shown;
    }
};

QAccessibleInterface* accessibleReadingArea(const QString& className, QObject* object)
{
    if (className == QLatin1String(ReadingArea::staticMetaObject.className()) && object)
        return new ReadingAreaAccessible(static_cast<ReadingArea*>(object));
    return nullptr;
}

void nameScrollBar(QScrollBar* bar, const QString& name)
{
    bar->setAccessibleName(name);
    bar->parentWidget()->setAccessibleName(name);
}

} // namespace

ReadingArea::ReadingArea()
{
    // Qt keeps the factories for the whole run; the first area puts this
    // one in place.
    [[maybe_unused]] static const bool readable = [] {
        QAccessible::installFactory(accessibleReadingArea);
        return true;
    }();

    Name(this, QStringLiteral("mdiArea"), tr("Reading area"));
    setBackground(colour::kDarkBlue);
    setFrameShape(QFrame::NoFrame);
    // A screen narrower than the result window can still reach all of it.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    nameScrollBar(horizontalScrollBar(), tr("Reading, horizontal scroll bar"));
    nameScrollBar(verticalScrollBar(), tr("Reading, vertical scroll bar"));
}

bool ReadingArea::scrolls() const
{
    return horizontalScrollBar()->isVisible() || verticalScrollBar()->isVisible();
}

} // namespace tavrin
