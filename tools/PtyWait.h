#pragma once

#include <chrono>
#include <ctime>
#include <optional>

class StopPipe;

// Waiting on the master side of a pseudo-terminal whose slave another program opens and closes.

// How often a hung-up line is looked at again: the kernel reports the hang-up on the master
// until the slave is opened again, so waiting on it would spin.
constexpr std::chrono::milliseconds kHangUpRecheck{10};

// True while no one holds the slave open.
bool MasterHungUp(int masterFd);

// Waits for input or a hang-up on the master, or a stop request, up to `timeout` (none: no
// limit). Returns the master's poll events, 0 when the time ran out or a signal came first, and
// nothing once a stop was requested. Throws std::system_error when the wait fails.
std::optional<short> WaitOnLine(int masterFd, const StopPipe& stop, const timespec* timeout);

// A wait for ppoll; a negative duration waits not at all.
timespec ToTimespec(std::chrono::nanoseconds d);
