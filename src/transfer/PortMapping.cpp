#include "transfer/PortMapping.h"

#include "transfer/NetworkPortName.h"

#include "transfer/SerialControl.h"

#include <filesystem>
#include <limits>
#include <system_error>

namespace {

constexpr std::size_t kPrefixLength = 3; // "COM"

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks atoi skips, as the "C" locale knows them: the entry's 8-bit text must not be read
// differently under another locale.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool StartsWithCom(const std::string& text) {
    return text.size() >= kPrefixLength && (text[0] == 'C' || text[0] == 'c') &&
           (text[1] == 'O' || text[1] == 'o') && (text[2] == 'M' || text[2] == 'm');
}

constexpr int kLastComPort = 256; // Windows numbers its COM ports up to this
constexpr char kDevicePrefix[] = "\\\\.\\";

} // namespace

const std::array<const char*, kFixedPortCount> kFixedPorts = {
    "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9", "COM10",
};

PortChoice ChoosePort(const std::string& entry) {
    const std::string portName = Trimmed(entry);
    PortChoice byName;
    byName.name = portName;
    // "rfc2217://..." has digits after its third character, yet names no numbered port.
    if (IsNetworkPortName(portName))
        return byName;

    std::size_t i = kPrefixLength;
    while (i < portName.size() && IsBlank(portName[i]))
        ++i;
    const bool negative = i < portName.size() && portName[i] == '-';
    if (i < portName.size() && (portName[i] == '-' || portName[i] == '+'))
        ++i;
    if (i >= portName.size() || !IsDigit(portName[i]))
        return byName;

    // A number that no 16-bit port number can carry would name some other port; the name itself
    // then reaches the serial layer, which says that no such port exists.
    const long limit = negative ? -static_cast<long>(std::numeric_limits<std::int16_t>::min())
                                : std::numeric_limits<std::int16_t>::max();
    long number = 0;
    for (; i < portName.size() && IsDigit(portName[i]); ++i) {
        number = number * 10 + (portName[i] - '0');
        if (number > limit)
            return byName;
    }
    PortChoice choice;
    choice.byNumber = true;
    choice.number = static_cast<std::int16_t>(negative ? -number : number);
    return choice;
}

CoreText PortRefusal(const std::string& portName, PortSystem system) {
    if (system != PortSystem::Windows || IsNetworkPortName(Trimmed(portName)))
        return {};
    std::string name = Trimmed(portName);
    if (name.empty()) // the open says that no port was named
        return {};
    if (name.rfind(kDevicePrefix, 0) == 0)
        name.erase(0, sizeof kDevicePrefix - 1);
    const PortChoice choice = ChoosePort(name);
    if (StartsWithCom(name) && choice.byNumber && choice.number >= 1 &&
        choice.number <= kLastComPort)
        return {};
    return CoreText(PELORIN_TEXT("PortMapping", "%1 is no serial port: only COM ports (COM1 to "
                                                "COM%2) are serial ports here."),
                    {Literal(portName), Literal(std::to_string(kLastComPort))});
}

std::string PortDeviceForNumber(int number, PortSystem system) {
    if (number < 1)
        throw SerialError(
            CoreText(PELORIN_TEXT("PortMapping",
                                  "There is no serial port number %1: port numbers start at 1."),
                     {Literal(std::to_string(number))}));
    if (system == PortSystem::Windows)
        return "COM" + std::to_string(number);
    return "/dev/ttyS" + std::to_string(number - 1);
}

std::string PortEntryDevice(const std::string& portEntry) {
    const PortChoice choice = ChoosePort(portEntry);
    if (choice.byNumber)
        return PortDeviceForNumber(choice.number);
    if (choice.name.empty())
        throw SerialError(CoreText(PELORIN_TEXT("PortMapping", "No port name was given.")));
    return choice.name;
}

std::string PortDevicePath(const std::string& name, PortSystem system) {
    if (system == PortSystem::Windows || name.empty() || name.front() == '/')
        return name;
    if (name.find('/') == std::string::npos)
        return "/dev/" + name;
    // Without a current folder the name is left relative, to be taken as the system takes it.
    std::error_code unknown;
    std::filesystem::path path = std::filesystem::current_path(unknown);
    if (unknown)
        return name;
    // "." parts go, so that "./mydisp" and the whole path give the serial layer one lock name;
    // ".." stays, for the system to take through whatever links the folders are.
    for (const std::filesystem::path& part : std::filesystem::path(name)) {
        if (part != "." && !part.empty())
            path /= part;
    }
    return path.generic_string();
}

bool IsFixedPortDevice(const std::string& devicePath, PortSystem system) {
    for (const char* entry : kFixedPorts) {
        const PortChoice port = ChoosePort(entry);
        if (port.byNumber && PortDeviceForNumber(port.number, system) == devicePath)
            return true;
    }
    return false;
}
