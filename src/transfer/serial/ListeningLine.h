#pragma once

#include "transfer/LineSettings.h"

#include <string>

// A port opened to hear an instrument, whatever carries it (a serial port, a connection to a
// serial device server). What it hears goes to the handlers it was made with.
class ListeningLine {
public:
    virtual ~ListeningLine() = default;

    // Opens the port a text of the port entry stands for at the settings. Throws SerialError
    // with a description for the user when it cannot at once; a port that connects is open from
    // here on and tells later whether it got there (connected or lost).
    virtual void Open(const std::string& portEntry, const LineSettings& settings) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Open, and the far port not reached yet.
    virtual bool IsConnecting() const = 0;
    // Hands over at once what the port is gathering, before the owner shows what it heard; a
    // port that gathers nothing has nothing to do.
    virtual void HandOverGathered() {}
    // The port last opened, as messages name it.
    virtual const std::string& Device() const = 0;
};
