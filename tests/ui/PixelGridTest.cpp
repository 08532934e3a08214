// The device pixels' grid that edges are laid on at fractional scales.
#include "ui/dialog/PixelGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelGrid, StepIsTheFewestLogicalPixelsThatMakeWholeDevicePixels) {
    const struct {
        double ratio;
        int step;
    } cases[] = {{1.0, 1}, {2.0, 1},  {3.0, 1},  {1.5, 2},
                 {2.5, 2}, {1.25, 4}, {1.75, 4}, {1.1, 1}}; // no short grid: left as it is
    for (const auto& c : cases)
        EXPECT_EQ(PixelGridStep(c.ratio), c.step) << c.ratio;
}

TEST(PixelGrid, RectsKeepTheirContentAndLieOnTheGrid) {
    EXPECT_EQ(OnPixelGrid(QRect(13, 7, 21, 9), 1), QRect(13, 7, 21, 9));
    // Left and top to the nearest line, right and bottom out to the next one.
    EXPECT_EQ(OnPixelGrid(QRect(13, 7, 21, 9), 2), QRect(14, 8, 20, 8));
    EXPECT_EQ(OnPixelGrid(QRect(13, 6, 21, 9), 4), QRect(12, 8, 24, 8));
    EXPECT_EQ(UpToPixelGrid(17, 4), 20);
    EXPECT_EQ(UpToPixelGrid(16, 4), 16);
}

} // namespace
