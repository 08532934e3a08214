#pragma once

#include <chrono>
#include <functional>

// A wait of the given length on the calling thread; injected so that tests need not sleep.
using UploadPause = std::function<void(std::chrono::milliseconds)>;

// The real pause: blocks the calling thread for the whole duration.
void BlockThread(std::chrono::milliseconds duration);
