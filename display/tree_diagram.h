#pragma once

#include "display/tree_geometry.h"

#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace tavrin {

class SphereCircle;

inline constexpr int kDiagramSphereCount = tree::kSphereCount;

// The property that gives a path's line, its name label and its trump label
// the number of the path (11 .. 32) they stand for.
inline constexpr const char* kPathProperty = "path";

// The name the hover display shows for sphere `index` (0 Keter .. 9
// Malkhuth, 10 Daat); empty outside 0..10.
QString SphereName(int index);

// The text the hover display shows about sphere `index`.
QString SphereDescription(int index);

// The diagram's controls that take part in the hover display.
struct TreeDiagram {
    std::vector<QLabel*> hoverLabels;      // lblClick, by sphere index
    std::vector<SphereCircle*> circles;    // ShpCircle, by sphere index
    QWidget* hintPicture;             // ImgMoveMouseButton
    QLabel* hintCaption;              // lblMoveMouseButton
};

// Draws the Tree of Life on `panel` (Frame2): paths, circles, pointer lines,
// path names, trump names, the hint and the hover labels, bottom to top.
TreeDiagram BuildTreeDiagram(QWidget* panel);

} // namespace tavrin
