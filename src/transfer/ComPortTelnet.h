#pragma once

#include "transfer/LineSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The client's side of a Telnet connection to a serial device server with RFC 2217's
// COM-PORT-OPTION: what to say first, the commands that set the far port's line, the escaping of
// data, and the reading of what the server sends (data apart from negotiation and the server's
// reports). Bytes in, bytes out; no I/O.
class ComPortTelnet {
public:
    enum class Option { Waiting, Accepted, Refused };

    // Binary transmission both ways, no go-aheads, and the serial option.
    static std::string Greeting();
    // Sets the far port's baud rate, data bits, parity and stop bits, and no flow control.
    static std::string LineCommands(const LineSettings& settings);
    // Data for the far port: every byte 255 doubled.
    static std::string EscapeData(std::string_view data);

    // Takes bytes from the server; returns the far port's data among them and appends to replies
    // what must be sent back (the refusal of options the client does not take).
    std::string Receive(std::string_view bytes, std::string& replies);

    // Whether the server has taken the serial option, refused it, or not answered yet.
    Option SerialOption() const { return m_serialOption; }
    // The baud rate the server last reported for the far port.
    std::optional<std::uint32_t> ReportedBaudRate() const { return m_reportedBaudRate; }

private:
    enum class State { Data, Command, Verb, Suboption, SuboptionCommand };

    void OnVerb(unsigned char verb, unsigned char option, std::string& replies);
    void OnSuboption();

    State m_state = State::Data;
    unsigned char m_verb = 0;
    std::string m_suboption;
    Option m_serialOption = Option::Waiting;
    std::optional<std::uint32_t> m_reportedBaudRate;
};
