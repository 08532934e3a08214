// pelorin-cli through a real ser2net on 127.0.0.1, with the virtual display or scale on a
// pseudo-terminal behind it: network ports as a plant's device servers offer them.
#include "CliRun.h"
#include "support/DisplayRun.h"
#include "support/ScriptedServer.h"
#include "support/Ser2netRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <regex>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Protocol = Ser2netRun::Protocol;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The output speed the tty behind the server has now.
speed_t LineSpeed(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    termios settings{};
    const bool read = fd >= 0 && ::tcgetattr(fd, &settings) == 0;
    if (fd >= 0)
        ::close(fd);
    return read ? ::cfgetospeed(&settings) : B0;
}

// Over Telnet the program sets the far port to 19200 baud, which ser2net opened at 9600; over a
// raw socket the server's own 19200 is kept. Either way the display gets the message exactly.
TEST(CliNetwork, UploadsThroughRfc2217AndARawSocketByteForByte) {
    for (const Protocol protocol : {Protocol::Rfc2217, Protocol::Raw}) {
        DisplayRun display;
        const bool telnet = protocol == Protocol::Rfc2217;
        Ser2netRun server(protocol, {{display.Path(), telnet ? "9600n81" : "19200n81"}});
        speed_t during = B0;

        const CliResult result =
            RunCli({"send", "--default", "--port", Q(server.Url(0))}, [&](QProcess&) {
                ASSERT_TRUE(display.Listener().WaitUntil(
                    [&] { return !display.Listener().Answers().empty(); }));
                during = LineSpeed(display.Path());
            });

        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(Holds(result.err, server.Url(0) + ": done\n")) << result.err;
        ASSERT_TRUE(
            display.Listener().WaitUntil([&] { return !display.Listener().Formats().empty(); }));
        EXPECT_EQ(display.Listener().Formats(), std::vector<std::string>{DefaultMessage()});
        EXPECT_EQ(during, B19200) << server.Url(0);
    }
}

TEST(CliNetwork, TwentyDisplaysBehindOneServerAtOnce) {
    std::vector<std::unique_ptr<DisplayRun>> displays;
    std::vector<Ser2netRun::Line> lines;
    for (int i = 0; i < 20; ++i) {
        displays.push_back(std::make_unique<DisplayRun>());
        lines.push_back({displays.back()->Path(), "9600n81"});
    }
    Ser2netRun server(Protocol::Rfc2217, lines);
    QStringList arguments = {"send", "--default", "--quiet"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        arguments << "--port" << Q(server.Url(i));

    const CliResult result = RunCli(arguments);

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    for (const auto& display : displays) {
        ASSERT_TRUE(
            display->Listener().WaitUntil([&] { return !display->Listener().Formats().empty(); }));
        EXPECT_EQ(display->Listener().Formats(), std::vector<std::string>{DefaultMessage()});
    }
}

// Far longer than the test may take: only the dropped connection can end this upload.
TEST(CliNetwork, AServerThatDropsTheConnectionMidUploadFailsItAtOnce) {
    DisplayOptions slow;
    slow.replyDelay = 20ms; // over two seconds for the whole format
    DisplayRun display(slow);
    Ser2netRun server(Protocol::Rfc2217, {{display.Path()}});

    const CliResult result = RunCli(
        {"send", "--default", "--timeout", "3600", "--port", Q(server.Url(0))}, [&](QProcess&) {
            ASSERT_TRUE(display.Listener().WaitUntil(
                [&] { return !display.Listener().Answers().empty(); }));
            server.Kill();
        });

    EXPECT_EQ(result.exitCode, 1);
    const std::string address = "127.0.0.1:" + std::to_string(server.Port(0));
    EXPECT_TRUE(
        Holds(result.err, server.Url(0) + ": failed: The connection to " + address + " was lost"))
        << result.err;
    EXPECT_TRUE(display.Listener().Formats().empty());
}

TEST(CliNetwork, APortThatCannotBeReachedFailsWithWhatToCheck) {
    const std::string refused = "rfc2217://127.0.0.1:" + std::to_string(FreeLocalPorts(1).front());
    const struct {
        std::string port;
        std::string failure;
    } cases[] = {
        {refused, "Cannot connect to " + refused.substr(10) +
                      ": Connection refused. Is the device server on, and the port number "
                      "right? (Port " +
                      refused + ")"},
        {"socket://127.0.0.1", "Cannot use the network port \"socket://127.0.0.1\": a port "
                               "number must follow the host, after a colon."},
    };
    for (const auto& c : cases) {
        const CliResult result = RunCli({"send", "--default", "--port", Q(c.port)});

        EXPECT_EQ(result.exitCode, 1) << c.port;
        EXPECT_TRUE(Holds(result.err, c.port + ": failed: " + c.failure)) << result.err;
    }
}

// A port whose connection is still being made holds up no other upload, not even one of the
// same lane: the ports are dealt round the lanes, whose number divides 16, so with 17 ports the
// first and the last share a lane. The last display has its format while the first port still
// waits for its server; that server then hangs up, and its upload fails with the reason and the
// port, as a connection that cannot be made always did.
TEST(CliNetwork, AConnectionStillBeingMadeHoldsUpNoOtherUpload) {
    ScriptedServer held; // takes the connection and never answers the negotiation
    const std::string waiting = "rfc2217://127.0.0.1:" + std::to_string(held.Port());
    std::vector<std::unique_ptr<DisplayRun>> displays;
    QStringList arguments = {"send", "--default", "--port", Q(waiting)};
    for (int i = 0; i < 16; ++i) {
        displays.push_back(std::make_unique<DisplayRun>());
        arguments << "--port" << Q(displays.back()->Path());
    }
    bool waitingMeanwhile = false;

    const CliResult result = RunCli(arguments, [&](QProcess&) {
        DisplayRun& sameLane = *displays.back();
        ASSERT_TRUE(
            sameLane.Listener().WaitUntil([&] { return !sameLane.Listener().Formats().empty(); }));
        waitingMeanwhile = held.ClientConnected() && !held.Received().empty();
        held.Hang();
    });

    EXPECT_TRUE(waitingMeanwhile);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_TRUE(Holds(result.err, waiting + ": connecting\n")) << result.err;
    EXPECT_TRUE(Holds(result.err, waiting + ": failed: Cannot connect to 127.0.0.1:" +
                                      std::to_string(held.Port()) +
                                      ": the device server closed the connection before it took "
                                      "the line settings. (Port " +
                                      waiting + ")"))
        << result.err;
    for (const auto& display : displays) {
        EXPECT_TRUE(Holds(result.err, display->Path() + ": done\n")) << result.err;
        EXPECT_EQ(display->Listener().Formats(), std::vector<std::string>{DefaultMessage()});
    }
}

// A timeout shorter than the connection's own limit names the server, not the display.
TEST(CliNetwork, ATimeoutWhileTheServerHasNotConfirmedTheLineSaysSo) {
    ScriptedServer silent; // takes the connection and never answers the negotiation
    const std::string port = "rfc2217://127.0.0.1:" + std::to_string(silent.Port());

    const CliResult result = RunCli({"send", "--default", "--timeout", "1", "--port", Q(port)});

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(Holds(result.err, port +
                                      ": failed: the device server did not confirm the line for " +
                                      port + " within 1 s; nothing reached the display\n"))
        << result.err;
}

TEST(CliNetwork, ListensToAnInstrumentBehindAServer) {
    ScaleProgram scale({"--rate", "50", "--baud", "19200", "--unit", "lb", "--status", "Z"});
    Ser2netRun server(Protocol::Rfc2217, {{scale.Path(), "9600n81"}});

    const CliResult result =
        RunCli({"listen", "--port", Q(server.Url(0)), "--line", "19200,n,8,1", "--frames", "3"});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::regex frame(R"(<LF>Z1[GNT][ M] [ 0-9.-]{10}lb <CR>\n)");
    std::string out = result.out;
    int frames = 0;
    for (std::smatch match; std::regex_search(out, match, frame); out = match.suffix())
        ++frames;
    EXPECT_EQ(frames, 3) << result.out;
}

} // namespace
