/*
 * Builds the window icon by wrapping each built-in pixel array in a QImage and adding it as a
 * pixmap, one per size.
 */
#include "kit/window_icon.h"

#include <QImage>
#include <QPixmap>

namespace tavrin {

QIcon AppIcon()
{
    QIcon icon;
    for (const IconPicture& picture : BuiltAppIconPictures()) {
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace tavrin
