#pragma once

#include "InstrumentOutput.h"
#include "SerialControl.h"
#include "UploadOwner.h"
#include "UploadPause.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// One upload of a format message to the display, driven by the serial control's events: the
// wake code repeats until "Ready", then one message character goes out per "~", until "Done".
// The upload's position is program-wide (UploadPosition), not part of a session.
class UploadSession {
public:
    UploadSession(SerialControl& control, UploadOwner& owner, std::string message = {},
                  UploadPause pause = BlockThread);

    // The format message to send, CR LF included; given before the upload starts.
    void SetMessage(std::string message);
    // For a pause that holds the port's writes back instead of blocking: whether what was
    // written since it began is still held, so that no character of the message has gone out.
    void SetHeldBack(std::function<bool()> heldBack) { m_heldBack = std::move(heldBack); }

    // Configures and opens the port with this number and writes the wake code once.
    void start(std::int16_t port);
    // The same for a port given by its device name; a failure message then names it.
    void start(const std::string& portName);
    // Reacts to the event that the serial control is delivering now.
    void handleSerialEvent();
    // Closes the port if it is open; failures are left to the caller.
    void cancel();
    // The port went away by itself (a device unplugged, a connection dropped) and is closed: the
    // upload has failed. Says why, as a failed start does, and offers Start again.
    void Lost(const CoreText& reason);

    // Why the upload started last ended failed after its start, if it did: the port went away,
    // or the display answered "Ready" again once a character of the message had gone out. No
    // answer can tell which characters such a display counted, so that upload is never taken up
    // again: its port is closed and later events are ignored until the next start. (A "Ready"
    // while the first character is still held back starts over: the display has seen none.)
    const std::optional<CoreText>& Failure() const { return m_failure; }

    const std::string& message() const noexcept { return m_message; }
    const std::string& wakeCode() const noexcept { return m_wakeCode; }
    bool waking() const noexcept { return m_waking; }
    // Received text in which no marker has been found yet (only its tail is kept).
    const std::string& receiveBuffer() const noexcept { return m_receiveBuffer; }

    // Whether the display's last answer was "*", with no "Ready" after it; for a window that
    // says what the upload is doing.
    bool StopReceived() const { return m_stopReceived; }
    // Whether any character of the message has gone out (or may have: its write was tried)
    // since the upload started.
    bool SentAnyCharacter() const { return m_sentAnyCharacter; }
    // Whether what the port sent while the display was being woken looks like a weighing
    // instrument's frames: the port is then most likely the instrument's, not the display's.
    bool HearsInstrument() const { return m_heard.LooksLikeInstrument(); }

private:
    void StartWith(const std::function<void()>& choosePort, const std::string& portText);
    void OnSendEvent();
    void OnReceiveEvent();
    void SendOneCharacter();
    void EndFailed(const CoreText& reason);
    void KeepMarkerTail();
    int ProgressValue(std::int32_t index) const;

    SerialControl& m_control;
    UploadOwner& m_owner;
    UploadPause m_pause;
    std::function<bool()> m_heldBack;
    std::string m_message;
    const std::string m_wakeCode;
    std::string m_portText; // the port of the upload started last, as given
    bool m_waking = true;
    std::string m_receiveBuffer;
    bool m_stopReceived = false;
    bool m_sentAnyCharacter = false;
    bool m_transferBegun = false; // a message character was written after "Ready"
    std::optional<CoreText> m_failure;
    InstrumentOutput m_heard;
};
