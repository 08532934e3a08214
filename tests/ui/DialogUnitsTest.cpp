#include "ui/DialogUnits.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, QuarterCharacterWidthAcrossEighthCharacterHeightDown) {
    // The base units of 8-point MS Sans Serif at 96 dpi.
    const DialogUnits units(6, 13);
    EXPECT_EQ(units.ToPixels(7, 7, 46, 130), QRect(11, 11, 69, 211));
    EXPECT_EQ(units.ToPixelsX(349), 524); // 523.5 rounds up
    EXPECT_EQ(units.ToPixelsY(198), 322); // 321.75
    EXPECT_EQ(units.ToPixelsX(0), 0);
    EXPECT_EQ(units.ToPixelsY(1), 2); // 1.625
}

TEST(DialogUnits, BaseUnitsComeFromTheFontsMetrics) {
    const QFont font = DialogFont();
    const QFontMetrics metrics(font);
    const DialogUnits units(font);
    EXPECT_EQ(units.BaseY(), metrics.height());
    // The letters' average, which stays close to the font's own average width.
    EXPECT_GT(units.BaseX(), 0);
    EXPECT_LE(std::abs(units.BaseX() - metrics.averageCharWidth()), 2);

    QFont larger = font;
    larger.setPointSize(16);
    const DialogUnits largerUnits(larger);
    EXPECT_GT(largerUnits.ToPixelsX(100), units.ToPixelsX(100));
    EXPECT_GT(largerUnits.ToPixelsY(100), units.ToPixelsY(100));
}

TEST(DialogUnits, DialogFontIsEightPointSansSerif) {
    const QFont font = DialogFont();
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.styleHint(), QFont::SansSerif);
    // Resolves to a real font whether or not MS Sans Serif is installed.
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
}

} // namespace
