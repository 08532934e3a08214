#pragma once

#include <string>
#include <string_view>

// What a receiver makes of `bytes` when the sender runs `speedRatio` times its baud rate (8N1 on
// both sides, the line idle before and after): the bit stream is sampled the way a UART does,
// at the middle of each of its own bit times after a falling edge, and every character it
// frames is kept, framing errors included. A ratio of 1 gives the bytes back.
std::string ReadAtWrongBaud(std::string_view bytes, double speedRatio);
