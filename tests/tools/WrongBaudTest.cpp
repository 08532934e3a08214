#include "WrongBaud.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WrongBaud, TheRightBaudGivesEveryByteBack) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(ReadAtWrongBaud(all, 1.0), all);
}

TEST(WrongBaud, WhatAReceiverMakesOfASenderAtAnotherRate) {
    // Twice as fast: the start bit is over by the middle of the receiver's, so all ones is no
    // character at all.
    EXPECT_EQ(ReadAtWrongBaud("\xff", 2.0), "");
    // 0x0F twice as fast: the first edge is a false start (the line is high again by the middle
    // of the receiver's start bit); the next edge, at the first low data bit, starts a character
    // whose bit 0 falls on the last low data bit and the rest on the stop bit and the idle line.
    EXPECT_EQ(ReadAtWrongBaud("\x0f", 2.0), "\xfe");
    // Half as fast: nine low sender bits are eighteen receiver bits, one character of zeros
    // with a framing error, and no second one until the line has gone high.
    EXPECT_EQ(ReadAtWrongBaud(std::string(1, '\0'), 0.5), std::string(1, '\0'));
    // The standard frame read at the wrong rate shows no frame start.
    const std::string frame = "\n 1G       5.025kg \r";
    const std::string garbled = ReadAtWrongBaud(frame, 2.0);
    EXPECT_FALSE(garbled.empty());
    EXPECT_EQ(garbled.find('\n'), std::string::npos);
}

} // namespace
