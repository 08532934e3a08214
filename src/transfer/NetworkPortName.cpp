#include "transfer/NetworkPortName.h"

#include "transfer/SerialControl.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kRfc2217 = "rfc2217://";
constexpr std::string_view kSocket = "socket://";

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

[[noreturn]] void Refuse(const std::string& text, CoreText reason) {
    throw SerialError(
        CoreText(PELORIN_TEXT("NetworkPortName", "Cannot use the network port \"%1\": %2. Write "
                                                 "rfc2217://HOST:PORT or socket://HOST:PORT, for "
                                                 "instance rfc2217://192.168.1.50:4001."),
                 {Literal(text), std::move(reason)}));
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

bool AllOf(std::string_view text, int (*test)(int)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [test](char c) {
        return test(static_cast<unsigned char>(c)) != 0;
    });
}

// The parts of the text between the separator, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// Four numbers from 0 to 255 between dots, without leading zeros: the system's resolver would
// also take fewer parts, hexadecimal and octal numbers, each for another address.
bool IsIpv4(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '.');
    return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](std::string_view p) {
               return AllOf(p, std::isdigit) && p.size() <= 3 && (p.size() == 1 || p[0] != '0') &&
                      std::stoi(std::string(p)) <= 255;
           });
}

// Groups of one to four hexadecimal digits between colons, the last one of the address perhaps
// an IPv4 address (two groups); adds their number to count.
bool Ipv6Groups(std::string_view text, bool endsTheAddress, int& count) {
    if (text.empty())
        return true;
    const std::vector<std::string_view> groups = Split(text, ':');
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (endsTheAddress && i + 1 == groups.size() && IsIpv4(groups[i])) {
            count += 2;
        } else if (AllOf(groups[i], std::isxdigit) && groups[i].size() <= 4) {
            ++count;
        } else {
            return false;
        }
    }
    return true;
}

// Eight groups, or fewer with one "::" standing for the rest.
bool IsIpv6(std::string_view text) {
    int count = 0;
    const std::size_t gap = text.find("::");
    if (gap == std::string_view::npos)
        return Ipv6Groups(text, true, count) && count == 8;
    return text.find("::", gap + 1) == std::string_view::npos &&
           Ipv6Groups(text.substr(0, gap), false, count) &&
           Ipv6Groups(text.substr(gap + 2), true, count) && count <= 7;
}

// A host that the resolver would read as a number: its last part all digits (no top-level name
// is), or every part a number, decimal or hexadecimal.
bool LooksNumeric(std::string_view host) {
    const auto number = [](std::string_view part) {
        const bool hexadecimal = part.size() > 2 && part[0] == '0' &&
                                 (part[1] == 'x' || part[1] == 'X') &&
                                 AllOf(part.substr(2), std::isxdigit);
        return hexadecimal || AllOf(part, std::isdigit);
    };
    const std::vector<std::string_view> parts = Split(host, '.');
    return AllOf(parts.back(), std::isdigit) || std::all_of(parts.begin(), parts.end(), number);
}

} // namespace

std::string NetworkPortName::Address() const {
    const std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return shown + ":" + std::to_string(port);
}

bool IsNetworkPortName(const std::string& text) {
    return StartsWithNoCase(text, kRfc2217) || StartsWithNoCase(text, kSocket);
}

NetworkPortName ParseNetworkPortName(const std::string& text) {
    NetworkPortName name;
    std::string rest;
    if (StartsWithNoCase(text, kRfc2217)) {
        name.protocol = NetworkPortName::Protocol::Rfc2217;
        rest = text.substr(kRfc2217.size());
    } else if (StartsWithNoCase(text, kSocket)) {
        name.protocol = NetworkPortName::Protocol::Socket;
        rest = text.substr(kSocket.size());
    } else {
        Refuse(text, PELORIN_TEXT("NetworkPortName", "it names no network protocol"));
    }
    std::string portText;
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        if (close == std::string::npos)
            Refuse(text,
                   PELORIN_TEXT("NetworkPortName", "the IPv6 address has no closing bracket"));
        name.host = rest.substr(1, close - 1);
        if (!IsIpv6(name.host))
            Refuse(text, PELORIN_TEXT("NetworkPortName", "the brackets hold no IPv6 address"));
        if (close + 1 >= rest.size() || rest[close + 1] != ':')
            Refuse(text, PELORIN_TEXT("NetworkPortName",
                                      "a port number must follow the address, after a colon"));
        portText = rest.substr(close + 2);
    } else {
        const std::size_t colon = rest.rfind(':');
        if (colon == std::string::npos)
            Refuse(text, PELORIN_TEXT("NetworkPortName",
                                      "a port number must follow the host, after a colon"));
        name.host = rest.substr(0, colon);
        portText = rest.substr(colon + 1);
        if (name.host.empty())
            Refuse(text, PELORIN_TEXT("NetworkPortName", "no host is given"));
        if (name.host.find(':') != std::string::npos)
            Refuse(text, PELORIN_TEXT("NetworkPortName",
                                      "an IPv6 address goes in brackets, as in [fe80::1]:4001"));
        if (!std::all_of(name.host.begin(), name.host.end(), IsNameCharacter))
            Refuse(text, CoreText(PELORIN_TEXT("NetworkPortName",
                                               "the host \"%1\" holds a character that no host "
                                               "name or address has"),
                                  {Literal(name.host)}));
        const std::vector<std::string_view> labels = Split(name.host, '.');
        if (std::any_of(labels.begin(), labels.end(),
                        [](std::string_view label) { return label.empty(); }))
            Refuse(text, CoreText(PELORIN_TEXT("NetworkPortName",
                                               "the host \"%1\" has an empty part between dots"),
                                  {Literal(name.host)}));
        if (LooksNumeric(name.host) && !IsIpv4(name.host))
            Refuse(text, CoreText(PELORIN_TEXT("NetworkPortName",
                                               "\"%1\" is no IPv4 address: write four numbers "
                                               "from 0 to 255 with dots between them"),
                                  {Literal(name.host)}));
    }
    const bool digits = !portText.empty() && portText.size() <= 5 &&
                        std::all_of(portText.begin(), portText.end(), [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c));
                        });
    const long number = digits ? std::stol(portText) : 0;
    if (number < 1 || number > 65535)
        Refuse(text,
               PELORIN_TEXT("NetworkPortName", "the port number must be a number from 1 to 65535"));
    name.port = static_cast<std::uint16_t>(number);
    return name;
}
