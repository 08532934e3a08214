#pragma once

#include <string>

// What the virtual display tells about its connection and the uploads it takes part in. Called
// on the display's own thread.
class DisplayListener {
public:
    virtual ~DisplayListener() = default;

    // The program closed the port; anything unfinished is dropped.
    virtual void PortClosed() = 0;
    // A wake code was answered with this text ("Ready", or "*" when refusing).
    virtual void WakeCodeAnswered(const std::string& answer) = 0;
    // A whole format message arrived, CR LF included.
    virtual void FormatReceived(const std::string& message) = 0;
};
