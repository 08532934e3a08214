#include "capture/CaptureMarkers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CaptureMarkers, FromTheFormatsMarkers) {
    struct Case {
        FrameMarkers format;
        CaptureMarkers capture;
    };
    const std::vector<Case> cases = {
        {{10, 13, 20}, {10, 13, 20, 80}},
        {{2, 3, 255}, {2, 3, 255, 1020}},
        {{std::nullopt, std::nullopt, std::nullopt},
         {std::nullopt, std::nullopt, std::nullopt, 1024}},
        {{0, 255, 0}, {0, 255, 0, 0}},
        // A Total length from a file can be any number; memory stays bounded.
        {{10, 13, 20'000}, {10, 13, 20'000, 65'536}},
        {{10, 13, 99'999'999'999'999LL}, {10, 13, 99'999'999'999'999ULL, 65'536}},
        {{10, 13, 16'384}, {10, 13, 16'384, 65'536}},
        {{10, 13, 16'383}, {10, 13, 16'383, 65'532}},
    };
    for (const Case& c : cases) {
        const CaptureMarkers got = CaptureMarkersOf(c.format);
        const auto text = [](const CaptureMarkers& m) {
            auto show = [](const auto& v) { return v ? std::to_string(*v) : std::string("none"); };
            return show(m.start) + " " + show(m.stop) + " " + show(m.totalLength) + " " +
                   std::to_string(m.bound);
        };
        EXPECT_EQ(text(got), text(c.capture));
    }
}

} // namespace
