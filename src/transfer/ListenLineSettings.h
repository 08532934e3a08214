#pragma once

#include "transfer/LineSettings.h"
#include "transfer/TransferTexts.h"

#include "coretext/CoreText.h"

#include <array>
#include <string>

// The line settings an instrument's output may use, as the listener offers them: the one table
// the parser's refusals, the Frame Check's Listen row and pelorin-cli's --line help derive from.
// Above 115,200 the rates fast instruments use, where the port allows them: a port that cannot
// take one refuses to open, with the driver's reason.
inline constexpr std::array<int, 11> kListenBaudRates = {
    1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};

struct ListenParity {
    LineSettings::Parity parity;
    char letter;      // as "baud,parity,data,stop" writes it
    const char* name; // as the Listen row shows it, in English (marked for translation)
    TextSource word;  // as a sentence names it
};
inline constexpr std::array<ListenParity, 3> kListenParities = {{
    {LineSettings::Parity::None, 'n', PELORIN_TRANSFER_NOOP("ListenLineSettings", "None"),
     PELORIN_TEXT("ListenLineSettings", "none")},
    {LineSettings::Parity::Even, 'e', PELORIN_TRANSFER_NOOP("ListenLineSettings", "Even"),
     PELORIN_TEXT("ListenLineSettings", "even")},
    {LineSettings::Parity::Odd, 'o', PELORIN_TRANSFER_NOOP("ListenLineSettings", "Odd"),
     PELORIN_TEXT("ListenLineSettings", "odd")},
}};

inline constexpr std::array<int, 2> kListenDataBitCounts = {7, 8};

struct ListenStopBitCount {
    LineSettings::StopBits stopBits;
    const char* text; // as "baud,parity,data,stop" writes it, and as the Listen row shows it
};
inline constexpr std::array<ListenStopBitCount, 2> kListenStopBitCounts = {{
    {LineSettings::StopBits::One, "1"},
    {LineSettings::StopBits::Two, "2"},
}};

inline constexpr const char* kDefaultListenLine = "9600,n,8,1";

// Parses "baud,parity,data,stop" as ParseLineSettings does, then refuses what a listener does not
// offer: a baud rate outside the list's first to last (one between them may still be offered by
// the port), and data bits, parity or stop bits outside the tables. Throws SerialError naming what
// is wrong.
LineSettings ParseListenLineSettings(const std::string& text);

// What the tables offer, for a help text: "baud (1200 to 921600), parity (n, e, o), data bits
// (7, 8), stop bits (1, 2)".
CoreText ListenLineChoices();
