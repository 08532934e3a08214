#include "UploadSession.h"

#include "UploadMarkers.h"
#include "UploadPosition.h"

#include <exception>
#include <utility>

namespace {

const char* const kLineSettings = "19200,n,8,1";
const char* const kFailureCaption = "Communication error";
constexpr std::int16_t kReceiveOne = 1;
constexpr std::int16_t kReceiveFive = 5;
constexpr std::int16_t kNoSendEvents = 0;
constexpr std::chrono::milliseconds kReadyPause{100};
constexpr double kProgressScale = 100.0;
constexpr std::int32_t kLastWakeCount = 100;

// "%s (Port %s)": the description ends at its first NUL, as a C string would.
std::string FailureText(const std::string& description, const std::string& portText) {
    return std::string(description.c_str()) + " (Port " + portText + ")";
}

} // namespace

UploadSession::UploadSession(SerialControl& control, UploadOwner& owner, UploadPause pause)
    : control_(control), owner_(owner), pause_(std::move(pause)) {}

void UploadSession::start(std::int16_t port) {
    startWith([this, port] { control_.setPortNumber(port); }, std::to_string(port));
}

void UploadSession::start(const std::string& portName) {
    startWith([this, &portName] { control_.setPortName(portName); }, portName);
}

void UploadSession::startWith(const std::function<void()>& choosePort,
                              const std::string& portText) {
    waking = true;
    receiveBuffer.clear();
    try {
        owner_.setStartEnabled(false);
        choosePort();
        control_.setLineSettings(kLineSettings);
        control_.setSendThreshold(static_cast<std::int16_t>(wakeCode.size()));
        control_.setReceiveThreshold(kReceiveOne);
        control_.setOpen(true);
        control_.writeText(wakeCode);
    } catch (const SerialError& error) {
        // Nothing is undone: a port opened before the failing step stays open, and the next
        // Start runs against it.
        owner_.showMessageBox(FailureText(error.description(), portText), kFailureCaption);
        owner_.setStartEnabled(true);
    } catch (const std::exception&) {
        // Nothing to tell the user; Start stays disabled, so only Cancel is left.
    }
}

void UploadSession::handleSerialEvent() {
    try {
        switch (control_.eventCode()) {
        case SerialControl::kSendEvent:
            onSendEvent();
            break;
        case SerialControl::kReceiveEvent:
            onReceiveEvent();
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // The handling ends at the failing step and keeps what it changed; the next event is
        // handled as usual.
    }
}

void UploadSession::cancel() {
    if (control_.isOpen()) {
        control_.setOpen(false);
    }
}

void UploadSession::onSendEvent() {
    if (!waking) {
        return;
    }
    std::int32_t& position = UploadPosition::value_;
    control_.writeText(wakeCode);
    const int value = progressValue(position);
    ++position;
    owner_.showProgress(value);
    if (position > kLastWakeCount) {
        position = 0;
    }
}

void UploadSession::onReceiveEvent() {
    receiveBuffer += control_.readText();
    const auto marker = FindFirstMarker(receiveBuffer);
    if (!marker) {
        keepMarkerTail();
        return;
    }
    receiveBuffer.clear();
    std::int32_t& position = UploadPosition::value_;
    switch (*marker) {
    case UploadMarker::Ready:
        position = 0;
        waking = false;
        owner_.showProgress(0);
        control_.setReceiveThreshold(kReceiveOne);
        pause_(kReadyPause);
        sendOneCharacter();
        break;
    case UploadMarker::Done:
        // The port stays open; it is released with the serial control.
        owner_.endWithOk();
        break;
    case UploadMarker::Acknowledge:
        if (static_cast<std::size_t>(position) >= message.size()) {
            control_.setReceiveThreshold(kReceiveFive);
            break;
        }
        owner_.showProgress(progressValue(position));
        sendOneCharacter();
        break;
    case UploadMarker::Stop:
        control_.setSendThreshold(kNoSendEvents);
        control_.setReceiveThreshold(kReceiveFive);
        break;
    }
}

// Advances before writing, so a character whose write fails is not sent again by the next "~".
void UploadSession::sendOneCharacter() {
    std::int32_t& position = UploadPosition::value_;
    const std::string character(1, message[static_cast<std::size_t>(position)]);
    ++position;
    control_.writeText(character);
}

// The buffer already held no marker, so any later marker must overlap newly read text and can
// start at most kMarkerTailLength characters before it: the tail alone gives the same decisions
// as the whole noise would, at a constant cost in time and memory.
void UploadSession::keepMarkerTail() {
    if (receiveBuffer.size() <= kMarkerTailLength) {
        return;
    }
    // A fresh string, so that the storage of one large read is given back.
    std::string(receiveBuffer.end() - kMarkerTailLength, receiveBuffer.end()).swap(receiveBuffer);
}

// Division first, then the scale, in double precision, truncated: 29 of 100 gives 28.
int UploadSession::progressValue(std::int32_t index) const {
    return static_cast<int>(static_cast<double>(index) / static_cast<double>(message.size()) *
                            kProgressScale);
}
