// ports --watch: each port that comes or goes, as the look-ups find it, from a port list the test
// controls, until Ctrl+C.
#include "cli/commands/PortWatch.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

namespace {

const AvailablePort kUsb{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A1B2"};
const AvailablePort kAcm{"ttyACM0", "/dev/ttyACM0", "", "Arduino", ""};
const AvailablePort kFixed{"ttyS0", "/dev/ttyS0", "16550A", "", ""}; // COM1 already

TEST(PortWatch, PrintsThePortsThenEachThatComesOrGoesUntilCtrlC) {
    std::vector<AvailablePort> ports = {kFixed, kUsb};
    std::vector<std::string> written;
    PortWatch* running = nullptr;
    PortWatch watch([&] { return ports; }, false,
                    [&](const std::string& lines) {
                        written.push_back(lines);
                        // Each change once the one before it has been told.
                        if (written.size() == 1)
                            ports = {kFixed, kUsb, kAcm};
                        else if (written.size() == 2)
                            ports = {kAcm};
                        else
                            running->Interrupt(SIGINT);
                        return 0;
                    },
                    std::chrono::milliseconds(10));
    running = &watch;
    EXPECT_EQ(watch.Run(), 0);
    EXPECT_EQ(written, (std::vector<std::string>{
                           "+\tttyUSB0\t/dev/ttyUSB0\tFT232R USB UART\tFTDI\tA1B2\n",
                           "+\tttyACM0\t/dev/ttyACM0\t\tArduino\t\n",
                           "-\tttyUSB0\t/dev/ttyUSB0\tFT232R USB UART\tFTDI\tA1B2\n",
                       }));
}

TEST(PortWatch, JsonLinesSayTheChangeAndAGoneOutputEndsTheWatch) {
    EXPECT_EQ(PortChanges({kUsb}, {kAcm}, true),
              "{\"change\": \"removed\", \"name\": \"ttyUSB0\", \"path\": \"/dev/ttyUSB0\", "
              "\"description\": \"FT232R USB UART\", \"manufacturer\": \"FTDI\", "
              "\"serialNumber\": \"A1B2\"}\n"
              "{\"change\": \"added\", \"name\": \"ttyACM0\", \"path\": \"/dev/ttyACM0\", "
              "\"description\": \"\", \"manufacturer\": \"Arduino\", \"serialNumber\": \"\"}\n");
    // A port whose facts changed goes and comes again.
    AvailablePort renamed = kUsb;
    renamed.description = "USB Serial";
    EXPECT_EQ(PortChanges({kUsb}, {renamed}, false),
              "-\tttyUSB0\t/dev/ttyUSB0\tFT232R USB UART\tFTDI\tA1B2\n"
              "+\tttyUSB0\t/dev/ttyUSB0\tUSB Serial\tFTDI\tA1B2\n");

    PortWatch watch([] { return std::vector<AvailablePort>{kUsb}; }, false,
                    [](const std::string&) { return EPIPE; });
    EXPECT_EQ(watch.Run(), 1);
    EXPECT_EQ(watch.WriteFailure(), EPIPE);
}

TEST(PortWatch, SigtermEndsItWithItsStatus) {
    PortWatch watch([] { return std::vector<AvailablePort>{}; }, false,
                    [](const std::string&) { return 0; }, std::chrono::milliseconds(10));
    QTimer::singleShot(0, [&watch] { watch.Interrupt(SIGTERM); });
    EXPECT_EQ(watch.Run(), 128 + SIGTERM);
}

} // namespace
