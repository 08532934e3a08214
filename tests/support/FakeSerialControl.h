#pragma once

#include "transfer/SerialControl.h"

#include <exception>
#include <map>
#include <string>
#include <vector>

// A SerialControl that writes every configuring call and every write into a shared log, in
// order, delivers the events a test scripts, and fails the calls a test arms. The two queries
// that each event makes (eventCode, readText) answer from the script and are not logged.
class FakeSerialControl : public SerialControl {
public:
    explicit FakeSerialControl(std::vector<std::string>& log) : m_log(log) {}

    // The next call of the named operation is logged with " -> fails" and throws this error.
    void FailNext(const std::string& operation, std::exception_ptr error);
    // Queues received text (kept until a readText succeeds) and delivers one event.
    void Raise(std::int16_t code, const std::string& received = {});

    void setPortNumber(std::int16_t number) override;
    void SetPortName(const std::string& name) override;
    void setLineSettings(const std::string& settings) override;
    void setSendThreshold(std::int16_t characters) override;
    void setReceiveThreshold(std::int16_t characters) override;
    void setOpen(bool open) override;
    bool isOpen() const override;
    void writeText(const std::string& text) override;
    std::string readText() override;
    std::int16_t eventCode() const override { return m_eventCode; }
    void SetEventHandler(EventHandler handler) override { m_handler = std::move(handler); }

private:
    // Logs the call, then throws if a failure was armed for the operation.
    void Call(const std::string& operation, const std::string& argument, bool logged = true) const;

    std::vector<std::string>& m_log;
    mutable std::map<std::string, std::exception_ptr> m_armed;
    EventHandler m_handler;
    std::int16_t m_eventCode = 0;
    std::string m_pending;
    bool m_open = false;
};
