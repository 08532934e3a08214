#include "cli/terminal/OwnTerminal.h"

#include "cli/terminal/CliTexts.h"

#include "transfer/NetworkPortName.h"
#include "transfer/PortMapping.h"

#if !defined(_WIN32)
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

#if !defined(_WIN32)
// The controlling terminal's device as the kernel gives it in /proc/self/stat (tty_nr).
std::optional<dev_t> ControllingTerminal() {
    std::ifstream file("/proc/self/stat");
    std::string text;
    std::getline(file, text);
    // The fields after the program's name, which may hold anything up to its last ')'.
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(nameEnd + 1));
    std::string state;
    long parent = 0, group = 0, session = 0, terminal = 0;
    if (!(fields >> state >> parent >> group >> session >> terminal) || terminal == 0)
        return std::nullopt;
    const auto number = static_cast<unsigned long>(terminal);
    return makedev((number >> 8) & 0xfff, (number & 0xff) | ((number >> 12) & 0xfff00));
}

bool IsTerminal(const std::string& port, dev_t terminal) {
    if (IsNetworkPortName(port))
        return false;
    std::string device;
    try {
        const PortChoice choice = ChoosePort(port);
        device = choice.byNumber ? PortDeviceForNumber(choice.number) : PortDevicePath(choice.name);
    } catch (const std::exception&) {
        return false; // its upload says what is wrong
    }
    struct stat facts {};
    const dev_t processTerminal = makedev(5, 0); // /dev/tty, whoever opens it
    return ::stat(device.c_str(), &facts) == 0 && S_ISCHR(facts.st_mode) &&
           (facts.st_rdev == terminal || facts.st_rdev == processTerminal);
}
#endif

} // namespace

std::string OwnTerminal(const std::vector<std::string>& ports) {
#if !defined(_WIN32)
    const std::optional<dev_t> terminal = ControllingTerminal();
    if (!terminal)
        return {};
    for (const std::string& port : ports)
        if (IsTerminal(port, *terminal))
            return Utf8(CliTexts::tr("%1 is the terminal this program runs in, not a serial port")
                            .arg(QString::fromLocal8Bit(port.c_str())));
#else
    (void)ports; // a console is no COM port
#endif
    return {};
}
