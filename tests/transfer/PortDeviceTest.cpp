#include "transfer/PortDevice.h"
#include "transfer/SerialControl.h"

#include <gtest/gtest.h>

namespace {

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
        EXPECT_EQ(portDeviceForNumber(c.number, c.system), c.device) << c.number;
}

TEST(PortDevice, NumbersBelowOneFailWithADescription) {
    for (int number : {0, -1, -32768}) {
        try {
            portDeviceForNumber(number, PortSystem::Linux);
            ADD_FAILURE() << number << " accepted";
        } catch (const SerialError& e) {
            EXPECT_NE(e.description().find(std::to_string(number)), std::string::npos);
        }
    }
}

TEST(PortDevice, NamesResolveAsQSerialPortResolvesThem) {
    EXPECT_EQ(portDevicePath("ttyUSB0", PortSystem::Linux), "/dev/ttyUSB0");
    EXPECT_EQ(portDevicePath("/dev/ttyACM0", PortSystem::Linux), "/dev/ttyACM0");
    EXPECT_EQ(portDevicePath("pts/4", PortSystem::Linux), "/dev/pts/4");
    EXPECT_EQ(portDevicePath("COM4", PortSystem::Windows), "COM4");
}

} // namespace
