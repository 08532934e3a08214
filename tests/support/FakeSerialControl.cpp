#include "support/FakeSerialControl.h"

void FakeSerialControl::FailNext(const std::string& operation, std::exception_ptr error) {
    m_armed[operation] = std::move(error);
}

void FakeSerialControl::Raise(std::int16_t code, const std::string& received) {
    m_eventCode = code;
    m_pending += received;
    if (m_handler) {
        m_handler();
    }
}

void FakeSerialControl::Call(const std::string& operation, const std::string& argument,
                             bool logged) const {
    const auto armed = m_armed.find(operation);
    const bool fails = armed != m_armed.end();
    if (logged) {
        m_log.push_back(operation + " " + argument + (fails ? " -> fails" : ""));
    }
    if (fails) {
        const std::exception_ptr error = armed->second;
        m_armed.erase(armed);
        std::rethrow_exception(error);
    }
}

void FakeSerialControl::setPortNumber(std::int16_t number) {
    Call("setPortNumber", std::to_string(number));
}

void FakeSerialControl::SetPortName(const std::string& name) {
    Call("setPortName", name);
}

void FakeSerialControl::setLineSettings(const std::string& settings) {
    Call("setLineSettings", settings);
}

void FakeSerialControl::setSendThreshold(std::int16_t characters) {
    Call("setSendThreshold", std::to_string(characters));
}

void FakeSerialControl::setReceiveThreshold(std::int16_t characters) {
    Call("setReceiveThreshold", std::to_string(characters));
}

void FakeSerialControl::setOpen(bool open) {
    Call("setOpen", open ? "true" : "false");
    m_open = open;
}

bool FakeSerialControl::isOpen() const {
    Call("isOpen", m_open ? "true" : "false");
    return m_open;
}

void FakeSerialControl::writeText(const std::string& text) {
    Call("writeText", text);
}

std::string FakeSerialControl::readText() {
    Call("readText", {}, false);
    std::string received;
    received.swap(m_pending);
    return received;
}
