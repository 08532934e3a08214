#include "transfer/PortMapping.h"
#include "transfer/SerialControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace {

struct ChoiceCase {
    const char* entry;
    bool byNumber;
    int number;
    const char* name = nullptr; // by name: the entry itself unless given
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
        EXPECT_EQ(choice.name, c.name != nullptr ? c.name : c.entry);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PortChoiceTest,
    ::testing::Values(
        ChoiceCase{"COM1", true, 1}, ChoiceCase{"COM9", true, 9}, ChoiceCase{"COM10", true, 10},
        ChoiceCase{"com4", true, 4}, ChoiceCase{"COM4 ", true, 4}, ChoiceCase{"COM4x7", true, 4},
        ChoiceCase{"COM007", true, 7}, ChoiceCase{"COM0", true, 0}, ChoiceCase{"XYZ12", true, 12},
        ChoiceCase{"COM32767", true, 32767},
        // Read as atoi reads it: blanks, then a sign, then the digits.
        ChoiceCase{"COM 4", true, 4}, ChoiceCase{"COM \t\n12", true, 12},
        ChoiceCase{"COM-1", true, -1}, ChoiceCase{"COM-4", true, -4}, ChoiceCase{"COM +5", true, 5},
        ChoiceCase{"COM -0", true, 0}, ChoiceCase{"COM-32768", true, -32768},
        // Beyond a 16-bit port number, the name is all there is to go by.
        ChoiceCase{"COM32768", false, 0}, ChoiceCase{"COM-32769", false, 0},
        ChoiceCase{"COM99999999999", false, 0},
        // No digit where atoi would read one.
        ChoiceCase{"COM- 4", false, 0}, ChoiceCase{"COM--1", false, 0},
        ChoiceCase{"COM+", false, 0}, ChoiceCase{"COM  ", false, 0, "COM"},
        ChoiceCase{"COM", false, 0}, ChoiceCase{"", false, 0}, ChoiceCase{"CO", false, 0},
        ChoiceCase{"ttyUSB0", false, 0}, ChoiceCase{"ttyS0", false, 0},
        ChoiceCase{"/dev/ttyUSB0", false, 0}, ChoiceCase{"/dev/pts/3", false, 0},
        // Blanks around the entry go first.
        ChoiceCase{" COM12", true, 12}, ChoiceCase{"\tCOM12 ", true, 12},
        ChoiceCase{" /dev/ttyUSB0 ", false, 0, "/dev/ttyUSB0"},
        ChoiceCase{" rfc2217://10.0.0.5:4001", false, 0, "rfc2217://10.0.0.5:4001"}));

// On Windows only COM ports and network ports are serial ports; on Linux any name may be a device.
TEST(PortRefusal, OnWindowsOnlyComPortsAreSerialPorts) {
    struct Case {
        const char* entry;
        bool windowsRefuses;
    } const cases[] = {
        {"COM1", false},
        {"com12", false},
        {" COM12", false},
        {"COM12 ", false},
        {"COM 12", false},
        {"COM256", false},
        {"\\\\.\\COM12", false},
        {"\\\\.\\com256", false},
        {"rfc2217://10.0.0.5:4001", false},
        {"socket://[::1]:4001", false},
        {"", false},
        {"LPT1", true},
        {"lpt2", true},
        {"AUX", true},
        {"CON", true},
        {"NUL", true},
        {"PRN", true},
        {"COMX", true},
        {"COM", true},
        {"COM0", true},
        {"COM257", true},
        {"COM-1", true},
        {"XYZ12", true},
        {"\\\\.\\LPT1", true},
        {"\\\\.\\COM0", true},
        {"ttyUSB0", true},
        {"/dev/ttyUSB0", true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(PortRefusal(c.entry, PortSystem::Linux).empty()) << c.entry;
        const CoreText refusal = PortRefusal(c.entry, PortSystem::Windows);
        EXPECT_EQ(!refusal.empty(), c.windowsRefuses) << c.entry;
        if (c.windowsRefuses) {
            EXPECT_NE(refusal.English().find(c.entry), std::string::npos) << refusal.English();
            EXPECT_NE(refusal.English().find("COM1 to COM256"), std::string::npos)
                << refusal.English();
        }
    }
}

TEST(PortDevice, NumbersMapToThePlatformsPorts) {
    struct Case {
        int number;
        PortSystem system;
        const char* device;
    } const cases[] = {
        {1, PortSystem::Linux, "/dev/ttyS0"},  {3, PortSystem::Linux, "/dev/ttyS2"},
        {10, PortSystem::Linux, "/dev/ttyS9"}, {32767, PortSystem::Linux, "/dev/ttyS32766"},
        {1, PortSystem::Windows, "COM1"},      {3, PortSystem::Windows, "COM3"},
        {10, PortSystem::Windows, "COM10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PortDeviceForNumber(c.number, c.system), c.device) << c.number;
}

TEST(PortDevice, NumbersBelowOneFailWithADescription) {
    for (int number : {0, -1, -32768}) {
        try {
            PortDeviceForNumber(number, PortSystem::Linux);
            ADD_FAILURE() << number << " accepted";
        } catch (const SerialError& e) {
            EXPECT_NE(e.Description().find(std::to_string(number)), std::string::npos);
        }
    }
}

// A bare name lives in /dev; a name with a '/' in it is a path, from the current folder.
TEST(PortDevice, NamesResolveToTheDeviceTheyName) {
    const std::string here = std::filesystem::current_path().generic_string();
    EXPECT_EQ(PortDevicePath("ttyUSB0", PortSystem::Linux), "/dev/ttyUSB0");
    EXPECT_EQ(PortDevicePath("/dev/ttyACM0", PortSystem::Linux), "/dev/ttyACM0");
    EXPECT_EQ(PortDevicePath("./mydisp", PortSystem::Linux), here + "/mydisp");
    EXPECT_EQ(PortDevicePath("pts/4", PortSystem::Linux), here + "/pts/4");
    EXPECT_EQ(PortDevicePath("../x/./y", PortSystem::Linux), here + "/../x/y");
    EXPECT_EQ(PortDevicePath("COM4", PortSystem::Windows), "COM4");
}

TEST(PortDevice, TheFixedEntriesStandForTheFirstTenPorts) {
    struct Case {
        const char* device;
        PortSystem system;
        bool fixed;
    } const cases[] = {
        {"/dev/ttyS0", PortSystem::Linux, true},   {"/dev/ttyS9", PortSystem::Linux, true},
        {"/dev/ttyS10", PortSystem::Linux, false}, {"/dev/ttyUSB0", PortSystem::Linux, false},
        {"/dev/ttyS", PortSystem::Linux, false},   {"ttyS0", PortSystem::Linux, false},
        {"COM10", PortSystem::Windows, true},      {"COM11", PortSystem::Windows, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFixedPortDevice(c.device, c.system), c.fixed) << c.device;
}

} // namespace
