#include "support/FakeSerialControl.h"

void FakeSerialControl::failNext(const std::string& operation, std::exception_ptr error) {
    armed_[operation] = std::move(error);
}

void FakeSerialControl::raise(std::int16_t code, const std::string& received) {
    eventCode_ = code;
    pending_ += received;
    if (handler_) {
        handler_();
    }
}

void FakeSerialControl::call(const std::string& operation, const std::string& argument,
                             bool logged) const {
    const auto armed = armed_.find(operation);
    const bool fails = armed != armed_.end();
    if (logged) {
        log_.push_back(operation + " " + argument + (fails ? " -> fails" : ""));
    }
    if (fails) {
        const std::exception_ptr error = armed->second;
        armed_.erase(armed);
        std::rethrow_exception(error);
    }
}

void FakeSerialControl::setPortNumber(std::int16_t number) {
    call("setPortNumber", std::to_string(number));
}

void FakeSerialControl::SetPortName(const std::string& name) {
    call("setPortName", name);
}

void FakeSerialControl::setLineSettings(const std::string& settings) {
    call("setLineSettings", settings);
}

void FakeSerialControl::setSendThreshold(std::int16_t characters) {
    call("setSendThreshold", std::to_string(characters));
}

void FakeSerialControl::setReceiveThreshold(std::int16_t characters) {
    call("setReceiveThreshold", std::to_string(characters));
}

void FakeSerialControl::setOpen(bool open) {
    call("setOpen", open ? "true" : "false");
    open_ = open;
}

bool FakeSerialControl::isOpen() const {
    call("isOpen", open_ ? "true" : "false");
    return open_;
}

void FakeSerialControl::writeText(const std::string& text) {
    call("writeText", text);
}

std::string FakeSerialControl::readText() {
    call("readText", {}, false);
    std::string received;
    received.swap(pending_);
    return received;
}
