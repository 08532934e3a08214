#include "cli/uploads/RepeatedDevice.h"

#include "cli/terminal/CliTexts.h"

#include "transfer/NetworkPortName.h"
#include "transfer/PortMapping.h"

#include <algorithm>
#include <cctype>

#include <climits>
#include <cstdlib>
#include <exception>

namespace {

// The device a port opens, as the upload maps it; a path that exists is resolved through its
// links and "..", one that does not is compared as written.
std::string DeviceOf(const std::string& port) {
    // A server's port is the same whichever protocol reaches it and however its name is cased.
    if (IsNetworkPortName(port)) {
        try {
            std::string address = ParseNetworkPortName(port).Address();
            std::transform(address.begin(), address.end(), address.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return "network " + address;
        } catch (const std::exception&) {
            return port; // a malformed name: its upload says what is wrong
        }
    }
    std::string device;
    const PortChoice choice = ChoosePort(port);
    try {
        device = choice.byNumber ? PortDeviceForNumber(choice.number) : PortDevicePath(choice.name);
    } catch (const std::exception&) {
        return port; // a number no port has: its upload reports it
    }
#if defined(_WIN32)
    // COM ports are named without regard to case, and \\.\COM3 is COM3.
    if (device.rfind("\\\\.\\", 0) == 0)
        device.erase(0, 4);
    for (char& c : device)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return device;
#else
    char resolved[PATH_MAX];
    if (::realpath(device.c_str(), resolved))
        return resolved;
    return device;
#endif
}

} // namespace

std::string RepeatedDevice(const std::vector<std::string>& ports) {
    std::vector<std::string> devices;
    for (const std::string& port : ports)
        devices.push_back(DeviceOf(port));
    for (std::size_t later = 1; later < ports.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier)
            if (devices[earlier] == devices[later])
                return Utf8(CliTexts::tr("%1 and %2 name the same device")
                                .arg(QString::fromLocal8Bit(ports[earlier].c_str()),
                                     QString::fromLocal8Bit(ports[later].c_str())));
    return {};
}
