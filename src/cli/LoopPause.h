#pragma once

#include <chrono>

// The upload's pause after "Ready" for a program that runs several uploads on one event loop:
// the caller waits the whole time, while the loop goes on serving the other ports.
void PauseInEventLoop(std::chrono::milliseconds duration);
