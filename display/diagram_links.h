#pragma once

#include "reading/explore_pages.h"

#include <QObject>

#include <optional>

class QPoint;
class QWidget;

namespace tavrin {

struct TreeDiagram;

// Leads from the diagram into the explorer: a click on a sphere asks for the
// sphere's page; a click on a path's line, on its name or on its trump asks
// for the path's. Only the button's release is taken, so pointing and its
// hover display stay exactly as they are.
class DiagramLinks : public QObject {
    Q_OBJECT

public:
    // `panel` is the diagram's panel (Frame2), which takes the clicks that
    // land on a path's line.
    DiagramLinks(const TreeDiagram& diagram, QWidget* panel, QObject* parent);

signals:
    void pageAsked(tavrin::explore::PageRef page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<explore::PageRef> pageAt(QObject* watched, const QPoint& position) const;
    std::optional<explore::PageRef> lineAt(const QPoint& position) const;

    QWidget* panel_;
};

} // namespace tavrin
