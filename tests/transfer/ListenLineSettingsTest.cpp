#include "transfer/ListenLineSettings.h"
#include "transfer/SerialControl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListenLineSettings, TakesWhatInstrumentsUseAndRefusesTheRest) {
    struct Case {
        const char* text;
        const char* refusal; // part of the description; nullptr when taken
    };
    const Case cases[] = {
        {"9600,n,8,1", nullptr},
        {"1200,e,7,2", nullptr},
        {"115200,O,8,1", nullptr},
        {"14400,n,8,1", nullptr}, // between the listed rates: the port may still offer it
        {"230400,n,8,1", nullptr},
        {"921600,e,7,1", nullptr},
        {"600,n,8,1", "the baud rate must be from 1200 to 921600"},
        {"1000000,n,8,1", "the baud rate must be from 1200 to 921600"},
        {"9600,n,6,1", "the data bits must be 7 or 8"},
        {"9600,m,8,1", "the parity must be n (none), e (even) or o (odd)"},
        {"9600,s,7,1", "the parity must be n (none), e (even) or o (odd)"},
        {"9600,n,8,1.5", "the stop bits must be 1 or 2"},
        {"9600,n,8", "four values separated by commas"},
        {"fast,n,8,1", "is not a positive whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseListenLineSettings(c.text);
            EXPECT_EQ(c.refusal, nullptr) << "taken";
        } catch (const SerialError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.Description();
            EXPECT_NE(e.Description().find(c.refusal), std::string::npos) << e.Description();
        }
    }
    const LineSettings odd = ParseListenLineSettings("1200,o,7,2");
    EXPECT_EQ(odd.baudRate, 1200);
    EXPECT_EQ(odd.parity, LineSettings::Parity::Odd);
    EXPECT_EQ(odd.dataBits, 7);
    EXPECT_EQ(odd.stopBits, LineSettings::StopBits::Two);
}

TEST(ListenLineSettings, TheHelpNamesWhatTheTablesOffer) {
    EXPECT_EQ(ListenLineChoices().English(),
              "baud (1200 to 921600), parity (n, e, o), data bits (7, 8), stop bits (1, 2)");
}

} // namespace
