#include "ui/PortChoice.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ChoiceCase {
    const char* entry;
    bool byNumber;
    int number;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << "\"" << c.entry << "\"";
}

class PortChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PortChoiceTest, TakesTheNumberAfterThreeCharactersOrTheWholeName) {
    const ChoiceCase& c = GetParam();
    const PortChoice choice = ChoosePort(c.entry);
    EXPECT_EQ(choice.byNumber, c.byNumber) << c.entry;
    if (c.byNumber) {
        EXPECT_EQ(choice.number, c.number) << c.entry;
    } else {
        EXPECT_EQ(choice.name, c.entry);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PortChoiceTest,
    ::testing::Values(ChoiceCase{"COM1", true, 1}, ChoiceCase{"COM9", true, 9},
                      ChoiceCase{"COM10", true, 10}, ChoiceCase{"com4", true, 4},
                      ChoiceCase{"COM4 ", true, 4}, ChoiceCase{"COM4x7", true, 4},
                      ChoiceCase{"COM007", true, 7}, ChoiceCase{"COM0", true, 0},
                      ChoiceCase{"XYZ12", true, 12}, ChoiceCase{"COM32767", true, 32767},
                      // Beyond a 16-bit port number, the name is all there is to go by.
                      ChoiceCase{"COM32768", false, 0}, ChoiceCase{"COM99999999999", false, 0},
                      ChoiceCase{"COM", false, 0}, ChoiceCase{"", false, 0},
                      ChoiceCase{"CO", false, 0}, ChoiceCase{"COM 4", false, 0},
                      ChoiceCase{"COM-4", false, 0}, ChoiceCase{"ttyUSB0", false, 0},
                      ChoiceCase{"ttyS0", false, 0}, ChoiceCase{"/dev/ttyUSB0", false, 0},
                      ChoiceCase{"/dev/pts/3", false, 0}));

} // namespace
