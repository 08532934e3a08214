#include "transfer/OpenFailure.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenFailure, DescriptionNamesDeviceReasonAndWhatToDo) {
    struct Case {
        OpenFailure kind;
        const char* reason;
        const char* advice;
    } const cases[] = {
        {OpenFailure::Missing, "No such file or directory", "no such port"},
        {OpenFailure::NoPermission, "Permission denied", "group \"uucp\""},
        {OpenFailure::Busy, "Device or resource busy", "Another program is using the port"},
        {OpenFailure::Other, "Unsupported stop bits", ""},
    };
    for (const Case& c : cases) {
        const std::string text = openFailureDescription(c.kind, "/dev/ttyUSB0", c.reason, "uucp");
        SCOPED_TRACE(text);
        EXPECT_EQ(text.rfind("Cannot open /dev/ttyUSB0: ", 0), 0u);
        EXPECT_NE(text.find(c.reason), std::string::npos);
        EXPECT_NE(text.find(c.advice), std::string::npos);
    }
}

} // namespace
