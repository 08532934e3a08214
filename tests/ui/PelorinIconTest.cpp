#include "ui/dialog/PelorinIcon.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(PelorinIcon, HoldsA16And32PixelImageOf16Colours) {
    const QIcon icon = PelorinIcon();
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    for (const char* path : {":/icons/pelorin-16.png", ":/icons/pelorin-32.png"}) {
        SCOPED_TRACE(path);
        const QImage image(QString::fromLatin1(path));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_LE(image.colorCount(), 16);
        // A see-through corner and an opaque panel.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
}

} // namespace
