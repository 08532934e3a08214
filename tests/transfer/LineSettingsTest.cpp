#include "transfer/LineSettings.h"
#include "transfer/SerialControl.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using Parity = LineSettings::Parity;
using StopBits = LineSettings::StopBits;

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct Valid {
    const char* text;
    int baud;
    Parity parity;
    int data;
    StopBits stop;
};

TEST(LineSettings, ParsesEveryParityDataAndStopValue) {
    const Valid cases[] = {
        {"19200,n,8,1", 19200, Parity::None, 8, StopBits::One},
        {"9600,e,7,2", 9600, Parity::Even, 7, StopBits::Two},
        {"300,o,5,1.5", 300, Parity::Odd, 5, StopBits::OneAndHalf},
        {"115200,m,6,1", 115200, Parity::Mark, 6, StopBits::One},
        {"1200,s,8,2", 1200, Parity::Space, 8, StopBits::Two},
        {"19200,N,8,1", 19200, Parity::None, 8, StopBits::One},
        {"4800,E,7,1", 4800, Parity::Even, 7, StopBits::One},
    };
    for (const Valid& c : cases) {
        SCOPED_TRACE(c.text);
        const LineSettings s = ParseLineSettings(c.text);
        EXPECT_EQ(s.baudRate, c.baud);
        EXPECT_EQ(s.parity, c.parity);
        EXPECT_EQ(s.dataBits, c.data);
        EXPECT_EQ(s.stopBits, c.stop);
        // The text form reads back as the same settings, in small letters.
        const std::string text = LineSettingsText(s);
        EXPECT_EQ(Lower(text), Lower(c.text));
    }
}

TEST(LineSettings, MalformedTextFailsWithADescriptionNamingIt) {
    const char* cases[] = {
        "",
        "19200",
        "19200,n,8",
        "19200,n,8,1,",
        "19200,n,8,1,x",
        "0,n,8,1",
        "-9600,n,8,1",
        "9k6,n,8,1",
        ",n,8,1",
        "1234567890,n,8,1",
        "19200,x,8,1",
        "19200,,8,1",
        "19200,no,8,1",
        "19200,n,4,1",
        "19200,n,9,1",
        "19200,n,,1",
        "19200,n,8,3",
        "19200,n,8,",
        "19200,n,8,1.0",
        " 19200,n,8,1",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            ParseLineSettings(text);
            ADD_FAILURE() << "accepted";
        } catch (const SerialError& e) {
            EXPECT_NE(e.Description().find(std::string("\"") + text + "\""), std::string::npos)
                << e.Description();
            EXPECT_NE(e.Description().find("19200,n,8,1"), std::string::npos);
        }
    }
}

TEST(LineSettings, CharactersPerSecondCountStartParityAndStopBits) {
    EXPECT_DOUBLE_EQ(ParseLineSettings("19200,n,8,1").CharactersPerSecond(), 1920.0);
    EXPECT_DOUBLE_EQ(ParseLineSettings("9600,e,7,2").CharactersPerSecond(), 9600.0 / 11.0);
    EXPECT_DOUBLE_EQ(ParseLineSettings("300,o,5,1.5").CharactersPerSecond(), 300.0 / 8.5);
}

} // namespace
