#include "transfer/ComPortTelnet.h"

#include <iterator>
#include <utility>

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

// A confirmed setting as the server's code gives it, and as the sentence names it.
CoreText SettingValue(std::size_t setting, std::uint32_t code) {
    static const TextSource kParities[] = {
        PELORIN_TEXT("ComPortTelnet", "none"), PELORIN_TEXT("ComPortTelnet", "odd"),
        PELORIN_TEXT("ComPortTelnet", "even"), PELORIN_TEXT("ComPortTelnet", "mark"),
        PELORIN_TEXT("ComPortTelnet", "space")};
    static const char* const kStopBits[] = {"1", "2", "1.5"};
    if (setting == 2 && code >= 1 && code <= std::size(kParities))
        return kParities[code - 1];
    if (setting == 3 && code >= 1 && code <= std::size(kStopBits))
        return Literal(kStopBits[code - 1]);
    return Literal(std::to_string(code));
}

// "the device server set 9600 baud, not 19200: ..." for the setting that differs.
CoreText OtherSetting(std::size_t setting, std::uint32_t confirmed, std::uint32_t asked) {
    static const TextSource kSentences[] = {
        PELORIN_TEXT("ComPortTelnet", "the device server set %1 baud, not %2"),
        PELORIN_TEXT("ComPortTelnet", "the device server set %1 data bits, not %2"),
        PELORIN_TEXT("ComPortTelnet", "the device server set the parity to %1, not %2"),
        PELORIN_TEXT("ComPortTelnet", "the device server set %1 stop bits, not %2")};
    return CoreText(PELORIN_TEXT("ComPortTelnet",
                                 "%1: it keeps its port at other settings than those asked. Set "
                                 "them on the device server and write socket:// in place of "
                                 "rfc2217://."),
                    {CoreText(kSentences[setting],
                              {SettingValue(setting, confirmed), SettingValue(setting, asked)})});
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

std::string ComPortTelnet::AskLine(const LineSettings& settings) {
    m_asked = {static_cast<std::uint32_t>(settings.baudRate),
               static_cast<std::uint32_t>(settings.dataBits), ParityCode(settings.parity),
               StopCode(settings.stopBits)};
    m_lineAsked = true;
    m_confirmed = {};
    return LineCommands(settings);
}

bool ComPortTelnet::LineConfirmed() const {
    if (m_serialOption != Option::Accepted || !m_lineAsked)
        return false;
    for (std::size_t i = 0; i < kSettings; ++i)
        if (m_confirmed[i] != m_asked[i])
            return false;
    return true;
}

void ComPortTelnet::Fail(CoreText reason) {
    if (!m_failure)
        m_failure = std::move(reason);
}

std::string ComPortTelnet::Receive(std::string_view bytes, std::string& replies) {
    std::string data;
    // The far port's data until the line is up waits for the owner; only so much of it.
    const auto keep = [&](char c) {
        if (!LineConfirmed() && ++m_dataBeforeLine > kMostDataBeforeLine) {
            Fail(CoreText::Counted(
                PELORIN_COUNTED("ComPortTelnet",
                                "the device server sent more than %n bytes before it confirmed "
                                "the line settings.",
                                "the device server sent more than %n byte before it confirmed "
                                "the line settings."),
                static_cast<int>(kMostDataBeforeLine)));
            return;
        }
        data += c;
    };
    const auto extend = [&](char c) {
        if (m_suboption.size() >= kLongestSuboption) {
            Fail(CoreText::Counted(
                PELORIN_COUNTED("ComPortTelnet",
                                "the device server sent a subnegotiation of more than %n bytes, "
                                "which no answer of the serial option is.",
                                "the device server sent a subnegotiation of more than %n byte, "
                                "which no answer of the serial option is."),
                static_cast<int>(kLongestSuboption)));
            return;
        }
        m_suboption += c;
    };
    for (const char c : bytes) {
        if (m_failure)
            break;
        const auto b = static_cast<unsigned char>(c);
        switch (m_state) {
        case State::Data:
            if (b == kIac)
                m_state = State::Command;
            else
                keep(c);
            break;
        case State::Command:
            if (b == kIac) {
                keep(c);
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
                extend(c);
            break;
        case State::SuboptionCommand:
            if (b == kSe) {
                OnSuboption();
                m_state = State::Data;
            } else {
                // IAC IAC is a 255 inside the suboption; anything else is malformed and kept
                // as it stands until SE.
                extend(c);
                m_state = State::Suboption;
            }
            break;
        }
    }
    return data;
}

// The options the greeting asked for are acknowledged without a reply; everything else the
// server asks for or offers is refused once per request, which ends the exchange. A server that
// asks without end would have the refusals pile up unread.
void ComPortTelnet::OnVerb(unsigned char verb, unsigned char option, std::string& replies) {
    if (option == kComPort && (verb == kDo || verb == kDont)) {
        m_serialOption = verb == kDo ? Option::Accepted : Option::Refused;
        return;
    }
    const bool refuseDo = verb == kDo && !Offered(option);
    const bool refuseWill = verb == kWill && (!Offered(option) || option == kComPort);
    if (!refuseDo && !refuseWill)
        return;
    if (++m_refusals > kMostRefusals) {
        Fail(CoreText::Counted(
            PELORIN_COUNTED("ComPortTelnet",
                            "the device server asked for options more than %n times after they "
                            "were refused.",
                            "the device server asked for options more than %n time after they "
                            "were refused."),
            static_cast<int>(kMostRefusals)));
        return;
    }
    replies += Bytes({kIac, refuseDo ? kWont : kDont, option});
}

// The server's answer to a command that set the line: the command plus 100, then the value it
// set (four bytes for the baud rate, one for the others).
void ComPortTelnet::OnSuboption() {
    if (m_suboption.size() < 3 || static_cast<unsigned char>(m_suboption[0]) != kComPort)
        return;
    const unsigned command = static_cast<unsigned char>(m_suboption[1]);
    if (command < kServerOffset + kSetBaudRate || command > kServerOffset + kSetStopSize)
        return;
    const std::size_t setting = command - kServerOffset - kSetBaudRate;
    const std::size_t length = setting == 0 ? 4 : 1;
    if (m_suboption.size() != 2 + length)
        return;
    std::uint32_t value = 0;
    for (std::size_t i = 2; i < m_suboption.size(); ++i)
        value = (value << 8) | static_cast<unsigned char>(m_suboption[i]);
    m_confirmed[setting] = value;
    if (m_lineAsked && value != m_asked[setting])
        Fail(OtherSetting(setting, value, m_asked[setting]));
}
