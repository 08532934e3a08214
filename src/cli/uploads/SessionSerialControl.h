#pragma once

#include "transfer/SerialControl.h"

#include <QTimer>

#include <chrono>
#include <string>

// The serial control as one of several uploads on one event loop uses it. Every operation goes
// on to the real control, with two additions: what the last event's reads returned is kept, so
// that the answer the upload reacted to can be told afterwards; and the pause after "Ready" holds
// the following writes back for its length instead of blocking the loop, so the display gets the
// same characters at the same time while the other ports are served meanwhile.
class SessionSerialControl final : public SerialControl {
public:
    explicit SessionSerialControl(SerialControl& control);

    // Forgets what was read; called before each event is handled.
    void ForgetRead() { m_read.clear(); }
    const std::string& Read() const { return m_read; }

    // Writes from now on wait until the duration has passed, then go out in order. What an
    // earlier hold still holds is dropped: the upload has started over before it went out.
    void HoldWrites(std::chrono::milliseconds duration);
    // The characters written and held back so far.
    std::size_t HeldCharacters() const { return m_held.size(); }

    void setPortNumber(std::int16_t number) override { m_control.setPortNumber(number); }
    void SetPortName(const std::string& name) override { m_control.SetPortName(name); }
    void setLineSettings(const std::string& settings) override {
        m_control.setLineSettings(settings);
    }
    void setSendThreshold(std::int16_t characters) override {
        m_control.setSendThreshold(characters);
    }
    void setReceiveThreshold(std::int16_t characters) override {
        m_control.setReceiveThreshold(characters);
    }
    // Closing drops whatever writes are held back.
    void setOpen(bool open) override;
    bool isOpen() const override { return m_control.isOpen(); }
    void writeText(const std::string& text) override;
    std::string readText() override;
    std::int16_t eventCode() const override { return m_control.eventCode(); }
    void SetEventHandler(EventHandler handler) override {
        m_control.SetEventHandler(std::move(handler));
    }

private:
    void ReleaseHeld();

    SerialControl& m_control;
    std::string m_read;
    std::string m_held;
    QTimer m_hold;
    // The hold is on; kept here, since asking the timer at every write costs a look at its
    // private data, most often not in the processor's cache with hundreds of ports.
    bool m_holding = false;
};
