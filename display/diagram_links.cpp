#include "display/diagram_links.h"

#include "display/diagram_shapes.h"
#include "display/tree_diagram.h"

#include <QLabel>
#include <QLineF>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

// How far from a path's middle line, in pixels, a click still hits it: its
// half width and a little more, since a line six pixels wide is a small mark.
constexpr double kLineReach = 5;

double distanceToSegment(const QPointF& point, const QLineF& line)
{
    const QPointF along = line.p2() - line.p1();
    const double lengthSquared = QPointF::dotProduct(along, along);
    const double t =
        lengthSquared > 0 ? std::clamp(QPointF::dotProduct(point - line.p1(), along) / lengthSquared, 0.0, 1.0) : 0.0;
    const QPointF nearest = line.p1() + t * along;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

} // namespace

DiagramLinks::DiagramLinks(const TreeDiagram& diagram, QWidget* panel, QObject* parent)
    : QObject(parent), panel_(panel)
{
    panel->installEventFilter(this);
    for (QLabel* sphere : diagram.hoverLabels)
        sphere->installEventFilter(this);
    for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->property(kPathProperty).isValid()) {
            label->installEventFilter(this);
            label->setCursor(Qt::PointingHandCursor);
        }
    }
}

bool DiagramLinks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        const QPoint position = release->position().toPoint();
        if (release->button() == Qt::LeftButton && widget->rect().contains(position)) {
            if (const std::optional<explore::PageRef> page = pageAt(watched, position))
                emit pageAsked(*page);
        }
    }
    return QObject::eventFilter(watched, event);
}

std::optional<explore::PageRef> DiagramLinks::pageAt(QObject* watched, const QPoint& position) const
{
    if (watched == panel_)
        return lineAt(position);
    const QVariant path = watched->property(kPathProperty);
    if (path.isValid())
        return explore::PageRef{explore::PageKind::Path, path.toInt()};
    // Otherwise a sphere's label, which knows its sphere by index.
    return explore::PageRef{explore::PageKind::Sphere, watched->property("index").toInt()};
}

// The path whose line passes nearest the point, if one passes near enough.
std::optional<explore::PageRef> DiagramLinks::lineAt(const QPoint& position) const
{
    std::optional<explore::PageRef> nearest;
    double best = kLineReach;
    for (const PathLine* line : panel_->findChildren<PathLine*>(Qt::FindDirectChildrenOnly)) {
        const QVariant path = line->property(kPathProperty);
        if (!path.isValid())
            continue; // a pointer line, which only points at a path's name
        const double distance = distanceToSegment(position, QLineF(line->line()));
        if (distance <= best) {
            best = distance;
            nearest = explore::PageRef{explore::PageKind::Path, path.toInt()};
        }
    }
    return nearest;
}

} // namespace tavrin
