#pragma once

#include <cstddef>
#include <string>

// How an upload to one port ended, as the record keeps it.
enum class UploadOutcome {
    Done,        // the display said "Done"
    Refused,     // the display answered "*"
    NoAnswer,    // no answer in time
    Lost,        // the device or connection went away
    NotOpened,   // the port did not open (or its connection was not made)
    Cut,         // stopped, or failed, after some of the message's characters went out
    Interrupted, // stopped before any character of the message went out
};

// The record's word for it: "done", "refused", "no answer", "lost", "not opened",
// "cut after 41 of 107", "interrupted". Never translated.
std::string OutcomeText(UploadOutcome outcome, std::size_t sent, std::size_t total);

// A stop that comes from outside (a signal, Cancel): cut when characters went out.
inline UploadOutcome StoppedOutcome(std::size_t sent) {
    return sent > 0 ? UploadOutcome::Cut : UploadOutcome::Interrupted;
}
