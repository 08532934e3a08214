#include "ui/dialog/DialogUnits.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, QuarterCharacterWidthAcrossEighthCharacterHeightDown) {
    // The base units of 8-point MS Sans Serif at 96 dpi.
    const DialogUnits units(6, 13);
    // The edges are mapped: 7 + 130 = 137 units down is 222.625 pixels, so the height is 212.
    EXPECT_EQ(units.ToPixels(7, 7, 46, 130), QRect(11, 11, 69, 212));
    // Items that meet in units meet in pixels, where the sizes rounded alone would overlap.
    const DialogUnits nine(7, 14);
    EXPECT_EQ(nine.ToPixels(15, 18, 20, 10).bottom() + 1, nine.ToPixels(15, 28, 23, 14).top());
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

// 8 points on Windows; elsewhere the desktop's size, as the application's font gives it.
TEST(DialogUnits, DialogFontIsSansSerifOfTheDesktopsSize) {
    const QFont font = DialogFont();
#ifdef Q_OS_WIN
    EXPECT_EQ(font.pointSize(), 8);
#else
    EXPECT_EQ(font.pointSizeF(), QGuiApplication::font().pointSizeF());
    const QFont desktop = QGuiApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(14.5);
    QGuiApplication::setFont(larger);
    EXPECT_EQ(DialogFont().pointSizeF(), 14.5);
    QGuiApplication::setFont(desktop);
#endif
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.styleHint(), QFont::SansSerif);
    // Resolves to a real font whether or not MS Sans Serif is installed.
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
}

} // namespace
