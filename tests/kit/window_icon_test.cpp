// The windows' icon comes from pictures drawn when the program was built;
// they must be exactly what the icon's drawing makes today.
#include "kit/app_icon.h"
#include "kit/window_icon.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(WindowIcon, OffersEverySizeAsTheDrawingMakesIt)
{
    const QIcon icon = AppIcon();
    ASSERT_EQ(icon.availableSizes().size(), static_cast<qsizetype>(kAppIconSizes.size()));
    for (const int size : kAppIconSizes) {
        const QImage built = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        const QImage drawn = DrawAppIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(built.size(), QSize(size, size));
        EXPECT_TRUE(built == drawn) << "the " << size << " pixel icon differs from its drawing";
    }
}

} // namespace
} // namespace tavrin
