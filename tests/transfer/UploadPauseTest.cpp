#include "transfer/UploadPause.h"

#include <gtest/gtest.h>

#include <chrono>

// The real pause must hold the thread for at least the time asked; sleeping never ends early.
TEST(UploadPause, BlockThreadWaitsTheWholeDuration) {
    const auto before = std::chrono::steady_clock::now();
    BlockThread(std::chrono::milliseconds(100));
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
}
