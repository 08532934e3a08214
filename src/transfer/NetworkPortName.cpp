#include "transfer/NetworkPortName.h"

#include "transfer/SerialControl.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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

bool IsIpv6Character(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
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
        if (name.host.empty() || !std::all_of(name.host.begin(), name.host.end(), IsIpv6Character))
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
