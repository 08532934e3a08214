#pragma once

#include <cstddef>
#include <string>

// Connecting: a network port's connection is being made; the wake code waits for it.
enum class UploadPhase { Connecting, Waking, Sending, AwaitingDone, Done, Failed };

// Where the upload to one port stands. Texts are 8-bit.
struct PortStatus {
    std::string port;
    UploadPhase phase = UploadPhase::Waking;
    std::size_t sent = 0;  // message characters sent
    std::size_t total = 0; // characters in the message
    std::string reason;    // why it failed

    bool Finished() const { return phase == UploadPhase::Done || phase == UploadPhase::Failed; }
};

// "connecting", "waking", "sending 12 of 107", "waiting for Done", "done", "failed: reason".
std::string StateText(const PortStatus& status);

// How far the upload has come, 0 to 100: the characters sent; full once all have gone out.
int PercentDone(const PortStatus& status);

// One line of a terminal's board, without its line end: the port padded to portWidth, a bar,
// the percentage and the state; cut to width characters.
std::string BoardLine(const PortStatus& status, std::size_t portWidth, std::size_t width);

// The line written when the state changes and no line is redrawn: "PORT: state", where sending
// shows the message's length instead of a count.
std::string ChangeLine(const PortStatus& status);
