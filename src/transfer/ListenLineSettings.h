#pragma once

#include "transfer/LineSettings.h"

#include <array>
#include <string>

// The line settings an instrument's output may use, as the listener offers them: the baud rates
// of the list, 7 or 8 data bits, no, even or odd parity, 1 or 2 stop bits.
inline constexpr std::array<int, 8> kListenBaudRates = {1200,  2400,  4800,  9600,
                                                        19200, 38400, 57600, 115200};
inline constexpr const char* kDefaultListenLine = "9600,n,8,1";

// Parses "baud,parity,data,stop" as ParseLineSettings does, then refuses what a listener does not
// offer: a baud rate outside 1,200 to 115,200, data bits other than 7 or 8, mark or space parity,
// 1.5 stop bits. Throws SerialError naming what is wrong.
LineSettings ParseListenLineSettings(const std::string& text);
