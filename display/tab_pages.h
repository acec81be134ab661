#pragma once

class QLabel;
class QWidget;

namespace tavrin {

// The first tab: the sign's two spheres, one above the other, with their
// hexagram cards and the two sphere card image lists.
void BuildSpheresTab(QWidget* panel);

// The second tab: the sign's path, its one or two hexagram cards and the
// path card image list.
void BuildPathTab(QWidget* panel);

// The third tab's labels that take part in the hover display.
struct SignTab {
    QLabel* sunSignDescription; // lblSunSignDesc
    QLabel* sphereName;         // lblSphereName
    QLabel* sphereDescription;  // lblSphereDesc
};

// The third tab: the sign's paragraph, its path and the hovered sphere.
SignTab BuildSignTab(QWidget* panel);

} // namespace tavrin
