#pragma once

#include "coretext/CoreText.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

// Errors the driver counted among the characters received since the last report.
struct ReceiveErrors {
    bool framing = false;
    bool parity = false;
};

// What a listening port tells its owner, on the thread that owns the port. A handler may close
// the port, but must not destroy it.
struct ListeningHandlers {
    using Time = std::chrono::steady_clock::time_point;

    // Bytes as they came, with the time they were read.
    std::function<void(std::string_view bytes, Time arrived)> received;
    std::function<void(ReceiveErrors errors, Time noticed)> receiveErrors;
    // The device went away (hung up, unplugged), or a port that connects could not; the port
    // is closed already.
    std::function<void(const CoreText& message)> lost;
    // A port that connects (a device server's) has reached the far port, its line set; a serial
    // port is ready when it opens and never calls this.
    std::function<void()> connected = {};
};
