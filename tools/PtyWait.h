#pragma once

#include <chrono>
#include <ctime>

// Waiting on the master side of a pseudo-terminal whose slave another program opens and closes.

// How often a hung-up line is looked at again: the kernel reports the hang-up on the master
// until the slave is opened again, so waiting on it would spin.
constexpr std::chrono::milliseconds kHangUpRecheck{10};

// True while no one holds the slave open.
bool MasterHungUp(int masterFd);

// A wait for ppoll; a negative duration waits not at all.
timespec ToTimespec(std::chrono::nanoseconds d);
