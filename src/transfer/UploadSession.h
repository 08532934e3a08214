#pragma once

#include "SerialControl.h"
#include "UploadOwner.h"
#include "UploadPause.h"

#include <cstdint>
#include <functional>
#include <string>

// One upload of a format message to the display, driven by the serial control's events: the
// wake code repeats until "Ready", then one message character goes out per "~", until "Done".
// The upload's position is program-wide (UploadPosition), not part of a session.
class UploadSession {
public:
    UploadSession(SerialControl& control, UploadOwner& owner, UploadPause pause = BlockThread);

    // Configures and opens the port with this number and writes the wake code once.
    void start(std::int16_t port);
    // The same for a port given by its device name; a failure message then names it.
    void start(const std::string& portName);
    // Reacts to the event that the serial control is delivering now.
    void handleSerialEvent();
    // Closes the port if it is open; failures are left to the caller.
    void cancel();

    std::string message;
    const std::string wakeCode{"&+&902135\r"};
    bool waking = true;
    // Received text in which no marker has been found yet (only its tail is kept).
    std::string receiveBuffer;

private:
    void startWith(const std::function<void()>& choosePort, const std::string& portText);
    void onSendEvent();
    void onReceiveEvent();
    void sendOneCharacter();
    void keepMarkerTail();
    int progressValue(std::int32_t index) const;

    SerialControl& control_;
    UploadOwner& owner_;
    UploadPause pause_;
};
