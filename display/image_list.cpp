/*
 * Hands out hexagram pictures on demand, drawing a fresh one at each call.
 */
#include "display/image_list.h"

#include "display/hexagram_picture.h"

#include <QWidget>

namespace tavrin {

ImageList::ImageList(const QString& objectName, QWidget* parent) : QObject(parent)
{
    setObjectName(objectName);
}

QPixmap ImageList::picture(int oneBasedIndex) const
{
    // An index such as 0 or 65 gives a null pixmap.
    if (oneBasedIndex < 1 || oneBasedIndex > kCount)
        return {};
    return DrawHexagram(oneBasedIndex, static_cast<QWidget*>(parent())->devicePixelRatioF());
}

} // namespace tavrin
