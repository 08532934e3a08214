#include "ui/mainwindow/AboutCommand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

struct CommandCase {
    std::uint32_t command;
    bool opensAbout;
};

// Test names show the command, not the bytes of the case.
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << "0x" << std::hex << c.command;
}

class AboutCommandRule : public ::testing::TestWithParam<CommandCase> {};

TEST_P(AboutCommandRule, OpensAboutExactlyForLow16BitsFrom16To31) {
    EXPECT_EQ(IsAboutCommand(GetParam().command), GetParam().opensAbout)
        << "command 0x" << std::hex << GetParam().command;
}

INSTANTIATE_TEST_SUITE_P(Commands, AboutCommandRule,
                         ::testing::Values(CommandCase{16, true}, CommandCase{17, true},
                                           CommandCase{31, true}, CommandCase{0x10010, true},
                                           CommandCase{0xFFFF001F, true}, CommandCase{0, false},
                                           CommandCase{15, false}, CommandCase{32, false},
                                           CommandCase{0x10020, false},
                                           CommandCase{0xF010, false},  // move
                                           CommandCase{0xF020, false},  // minimise
                                           CommandCase{0xF060, false},  // close
                                           CommandCase{0xF120, false}), // restore
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Command%X", info.param.command);
                             return std::string(name);
                         });

} // namespace
