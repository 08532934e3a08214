#pragma once

#include "record/UploadOutcome.h"

#include <QString>

#include <cstddef>
#include <string>

// Connecting: a network port's connection is being made; the wake code waits for it.
enum class UploadPhase { Connecting, Waking, Sending, AwaitingDone, Done, Failed };

// Where the upload to one port stands: the port as the program names it (8-bit), why it failed
// in the user's language.
struct PortStatus {
    std::string port;
    UploadPhase phase = UploadPhase::Waking;
    std::size_t sent = 0;                        // message characters sent
    std::size_t total = 0;                       // characters in the message
    QString reason;                              // why it failed
    UploadOutcome outcome = UploadOutcome::Done; // once finished: how it ended

    bool Finished() const { return phase == UploadPhase::Done || phase == UploadPhase::Failed; }
};

// "connecting", "waking", "sending 12 of 107", "waiting for Done", "done", "failed: reason".
QString StateText(const PortStatus& status);

// How far the upload has come, 0 to 100: the characters sent; full once all have gone out.
int PercentDone(const PortStatus& status);

// One line of a terminal's board, without its line end: the port padded to portWidth, a bar,
// the percentage and the state; cut to width characters.
QString BoardLine(const PortStatus& status, std::size_t portWidth, std::size_t width);

// The line written when the state changes and no line is redrawn: "PORT: state", where sending
// shows the message's length instead of a count.
QString ChangeLine(const PortStatus& status);
