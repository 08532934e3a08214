#pragma once

#include "coretext/CoreText.h"
#include "transfer/LineSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The client's side of a Telnet connection to a serial device server with RFC 2217's
// COM-PORT-OPTION: what to say first, the commands that set the far port's line, the escaping of
// data, and the reading of what the server sends (data apart from negotiation and the server's
// reports). Bytes in, bytes out; no I/O. What the server sends is kept within fixed bounds: a
// server that goes past one, or confirms other line settings than those asked, has failed the
// connection (Failure()), and nothing more of it is read.
class ComPortTelnet {
public:
    enum class Option { Waiting, Accepted, Refused };

    // A subnegotiation longer than any answer of the serial option (the longest is 6 bytes).
    static constexpr std::size_t kLongestSuboption = 64;
    // The far port's data before its line is confirmed, which the owner cannot take yet.
    static constexpr std::size_t kMostDataBeforeLine = 4096;
    // Refusals of options over the whole connection: a server asks once or twice for each of a
    // few options.
    static constexpr std::size_t kMostRefusals = 256;

    // Binary transmission both ways, no go-aheads, and the serial option.
    static std::string Greeting();
    // Sets the far port's baud rate, data bits, parity and stop bits, and no flow control.
    static std::string LineCommands(const LineSettings& settings);
    // Data for the far port: every byte 255 doubled.
    static std::string EscapeData(std::string_view data);

    // The line settings to ask for: the commands that set them, whose confirmations are awaited
    // from now on.
    std::string AskLine(const LineSettings& settings);

    // Takes bytes from the server; returns the far port's data among them and appends to replies
    // what must be sent back (the refusal of options the client does not take).
    std::string Receive(std::string_view bytes, std::string& replies);

    // Whether the server has taken the serial option, refused it, or not answered yet.
    Option SerialOption() const { return m_serialOption; }
    // The serial option is taken, and the server has confirmed each setting asked as asked.
    bool LineConfirmed() const;
    // Why the connection has failed, as a clause ("the device server set 9600 baud, not 19200:
    // ..."); nothing while it has not.
    const std::optional<CoreText>& Failure() const { return m_failure; }

private:
    enum class State { Data, Command, Verb, Suboption, SuboptionCommand };
    // The settings whose confirmations are compared: baud rate, data size, parity, stop size.
    static constexpr std::size_t kSettings = 4;

    void OnVerb(unsigned char verb, unsigned char option, std::string& replies);
    void OnSuboption();
    void Fail(CoreText reason);

    State m_state = State::Data;
    unsigned char m_verb = 0;
    std::string m_suboption;
    Option m_serialOption = Option::Waiting;
    std::array<std::uint32_t, kSettings> m_asked{};
    bool m_lineAsked = false;
    std::array<std::optional<std::uint32_t>, kSettings> m_confirmed{};
    std::size_t m_dataBeforeLine = 0;
    std::size_t m_refusals = 0;
    std::optional<CoreText> m_failure;
};
