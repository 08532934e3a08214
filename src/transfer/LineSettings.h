#pragma once

#include <string>

// The framing of a serial line as the text "baud,parity,data,stop" gives it ("19200,n,8,1").
struct LineSettings {
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };

    int baudRate = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;

    // Characters a second the line carries: one start bit, the data bits, the parity bit if any
    // and the stop bits make one character.
    double CharactersPerSecond() const;
};

// Parses "baud,parity,data,stop": baud a positive decimal number, parity one of n, e, o, m, s
// (either case), data 5 to 8, stop 1, 1.5 or 2. Throws SerialError naming what is wrong.
LineSettings ParseLineSettings(const std::string& text);

// The text that ParseLineSettings reads back as these settings: "9600,n,8,1", "19200,e,7,1.5".
std::string LineSettingsText(const LineSettings& settings);
