#pragma once

#include "transfer/SerialControl.h"

#include <string>

// A serial control that passes every operation on to another and keeps what the last event's
// reads returned, so that the answer the upload reacted to can be told afterwards.
class WatchedSerialControl final : public SerialControl {
public:
    explicit WatchedSerialControl(SerialControl& control) : m_control(control) {}

    // Forgets what was read; called before each event is handled.
    void ForgetRead() { m_read.clear(); }
    const std::string& Read() const { return m_read; }

    void setPortNumber(std::int16_t number) override { m_control.setPortNumber(number); }
    void setPortName(const std::string& name) override { m_control.setPortName(name); }
    void setLineSettings(const std::string& settings) override {
        m_control.setLineSettings(settings);
    }
    void setSendThreshold(std::int16_t characters) override {
        m_control.setSendThreshold(characters);
    }
    void setReceiveThreshold(std::int16_t characters) override {
        m_control.setReceiveThreshold(characters);
    }
    void setOpen(bool open) override { m_control.setOpen(open); }
    bool isOpen() const override { return m_control.isOpen(); }
    void writeText(const std::string& text) override { m_control.writeText(text); }
    std::string readText() override {
        std::string text = m_control.readText();
        m_read += text;
        return text;
    }
    std::int16_t eventCode() const override { return m_control.eventCode(); }
    void setEventHandler(EventHandler handler) override {
        m_control.setEventHandler(std::move(handler));
    }

private:
    SerialControl& m_control;
    std::string m_read;
};
