#include "transfer/ComPortTelnet.h"

namespace {

// Telnet (RFC 854) and its options: binary (RFC 856), suppress go-ahead (RFC 858), com port
// (RFC 2217).
constexpr unsigned char kIac = 255;
constexpr unsigned char kDont = 254;
constexpr unsigned char kDo = 253;
constexpr unsigned char kWont = 252;
constexpr unsigned char kWill = 251;
constexpr unsigned char kSb = 250;
constexpr unsigned char kSe = 240;
constexpr unsigned char kBinary = 0;
constexpr unsigned char kSuppressGoAhead = 3;
constexpr unsigned char kComPort = 44;

// COM-PORT-OPTION commands from the client; the server answers each with its code plus 100.
constexpr unsigned char kSetBaudRate = 1;
constexpr unsigned char kSetDataSize = 2;
constexpr unsigned char kSetParity = 3;
constexpr unsigned char kSetStopSize = 4;
constexpr unsigned char kSetControl = 5;
constexpr unsigned char kServerOffset = 100;
constexpr unsigned char kNoFlowControl = 1;

std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// One COM-PORT-OPTION command; a 255 among its values is doubled as in data.
std::string Command(unsigned char command, std::string_view values) {
    return Bytes({kIac, kSb, kComPort, command}) + ComPortTelnet::EscapeData(values) +
           Bytes({kIac, kSe});
}

unsigned char ParityCode(LineSettings::Parity parity) {
    switch (parity) {
    case LineSettings::Parity::None:
        return 1;
    case LineSettings::Parity::Odd:
        return 2;
    case LineSettings::Parity::Even:
        return 3;
    case LineSettings::Parity::Mark:
        return 4;
    case LineSettings::Parity::Space:
        return 5;
    }
    return 1;
}

unsigned char StopCode(LineSettings::StopBits stopBits) {
    switch (stopBits) {
    case LineSettings::StopBits::One:
        return 1;
    case LineSettings::StopBits::Two:
        return 2;
    case LineSettings::StopBits::OneAndHalf:
        return 3;
    }
    return 1;
}

bool Offered(unsigned char option) {
    return option == kBinary || option == kSuppressGoAhead || option == kComPort;
}

} // namespace

std::string ComPortTelnet::Greeting() {
    return Bytes({kIac, kWill, kBinary, kIac, kDo, kBinary, kIac, kWill, kSuppressGoAhead, kIac,
                  kDo, kSuppressGoAhead, kIac, kWill, kComPort});
}

std::string ComPortTelnet::LineCommands(const LineSettings& settings) {
    const auto baud = static_cast<std::uint32_t>(settings.baudRate);
    const std::string baudBytes =
        Bytes({static_cast<unsigned char>(baud >> 24), static_cast<unsigned char>(baud >> 16),
               static_cast<unsigned char>(baud >> 8), static_cast<unsigned char>(baud)});
    return Command(kSetBaudRate, baudBytes) +
           Command(kSetDataSize, Bytes({static_cast<unsigned char>(settings.dataBits)})) +
           Command(kSetParity, Bytes({ParityCode(settings.parity)})) +
           Command(kSetStopSize, Bytes({StopCode(settings.stopBits)})) +
           Command(kSetControl, Bytes({kNoFlowControl}));
}

std::string ComPortTelnet::EscapeData(std::string_view data) {
    std::string escaped;
    escaped.reserve(data.size());
    for (const char c : data) {
        escaped += c;
        if (static_cast<unsigned char>(c) == kIac)
            escaped += c;
    }
    return escaped;
}

std::string ComPortTelnet::Receive(std::string_view bytes, std::string& replies) {
    std::string data;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        switch (m_state) {
        case State::Data:
            if (b == kIac)
                m_state = State::Command;
            else
                data += c;
            break;
        case State::Command:
            if (b == kIac) {
                data += c;
                m_state = State::Data;
            } else if (b == kWill || b == kWont || b == kDo || b == kDont) {
                m_verb = b;
                m_state = State::Verb;
            } else if (b == kSb) {
                m_suboption.clear();
                m_state = State::Suboption;
            } else {
                m_state = State::Data; // a command without an option (NOP, go-ahead, ...)
            }
            break;
        case State::Verb:
            OnVerb(m_verb, b, replies);
            m_state = State::Data;
            break;
        case State::Suboption:
            if (b == kIac)
                m_state = State::SuboptionCommand;
            else
                m_suboption += c;
            break;
        case State::SuboptionCommand:
            if (b == kSe) {
                OnSuboption();
                m_state = State::Data;
            } else {
                // IAC IAC is a 255 inside the suboption; anything else is malformed and kept
                // as it stands until SE.
                m_suboption += c;
                m_state = State::Suboption;
            }
            break;
        }
    }
    return data;
}

// The options the greeting asked for are acknowledged without a reply; everything else the
// server asks for or offers is refused once per request, which ends the exchange.
void ComPortTelnet::OnVerb(unsigned char verb, unsigned char option, std::string& replies) {
    if (option == kComPort && (verb == kDo || verb == kDont)) {
        m_serialOption = verb == kDo ? Option::Accepted : Option::Refused;
        return;
    }
    if (verb == kDo && !Offered(option))
        replies += Bytes({kIac, kWont, option});
    else if (verb == kWill && (!Offered(option) || option == kComPort))
        replies += Bytes({kIac, kDont, option});
}

void ComPortTelnet::OnSuboption() {
    constexpr std::size_t kBaudReport = 6; // option, command and four bytes
    if (m_suboption.size() == kBaudReport &&
        static_cast<unsigned char>(m_suboption[0]) == kComPort &&
        static_cast<unsigned char>(m_suboption[1]) == kServerOffset + kSetBaudRate) {
        std::uint32_t baud = 0;
        for (std::size_t i = 2; i < kBaudReport; ++i)
            baud = (baud << 8) | static_cast<unsigned char>(m_suboption[i]);
        m_reportedBaudRate = baud;
    }
}
