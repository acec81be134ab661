#pragma once

#include <QObject>
#include <QPixmap>

class QWidget;

namespace tavrin {

// A non-visual list of the 64 hexagram card pictures: entry n (from 1) is
// the picture of hexagram n.
class ImageList : public QObject {
    Q_OBJECT

public:
    static constexpr int kCount = 64;

    ImageList(const QString& objectName, QWidget* parent);

    // The picture of entry `oneBasedIndex`, drawn for the parent's screen;
    // a null pixmap outside 1..64.
    QPixmap picture(int oneBasedIndex) const;
};

} // namespace tavrin
