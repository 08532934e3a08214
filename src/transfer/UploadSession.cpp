#include "UploadSession.h"

#include "TransferTexts.h"
#include "UploadPosition.h"
#include "UploadTexts.h"

#include <exception>
#include <utility>

namespace {

const char* const kLineSettings = "19200,n,8,1";
const char* const kFailureCaption = PELORIN_TRANSFER_NOOP("UploadSession", "Communication error");
constexpr std::int16_t kReceiveOne = 1;
constexpr std::int16_t kReceiveFive = 5;
constexpr std::int16_t kNoSendEvents = 0;
constexpr std::chrono::milliseconds kReadyPause{100};
constexpr double kProgressScale = 100.0;
constexpr std::int32_t kLastWakeCount = 100;

const TextSource kReadyAgain =
    PELORIN_TEXT("UploadSession",
                 "The display answered \"Ready\" again after the transfer had begun: its format "
                 "may be incomplete. Send again.");

// "%s (Port %s)": the description ends at its first NUL, as a C string would.
CoreText FailureText(const CoreText& description, const std::string& portText) {
    CoreText shown = description;
    if (description.IsLiteral()) {
        std::string cut = description.Literal().c_str();
        shown = description.IsUtf8() ? Utf8Literal(std::move(cut)) : Literal(std::move(cut));
    }
    return CoreText(PELORIN_TEXT("UploadSession", "%1 (Port %2)"), {shown, Literal(portText)});
}

} // namespace

UploadSession::UploadSession(SerialControl& control, UploadOwner& owner, std::string message,
                             UploadPause pause)
    : m_control(control), m_owner(owner), m_pause(std::move(pause)), m_message(std::move(message)),
      m_wakeCode(kUploadTexts.wakeCode) {}

void UploadSession::SetMessage(std::string message) {
    m_message = std::move(message);
}

void UploadSession::start(std::int16_t port) {
    StartWith([this, port] { m_control.setPortNumber(port); }, std::to_string(port));
}

void UploadSession::start(const std::string& portName) {
    StartWith([this, &portName] { m_control.SetPortName(portName); }, portName);
}

void UploadSession::StartWith(const std::function<void()>& choosePort,
                              const std::string& portText) {
    m_portText = portText;
    m_waking = true;
    m_receiveBuffer.clear();
    m_stopReceived = false;
    m_sentAnyCharacter = false;
    m_transferBegun = false;
    m_failure.reset();
    m_heard = InstrumentOutput();
    try {
        m_owner.SetStartEnabled(false);
        choosePort();
        m_control.setLineSettings(kLineSettings);
        m_control.setSendThreshold(static_cast<std::int16_t>(m_wakeCode.size()));
        m_control.setReceiveThreshold(kReceiveOne);
        m_control.setOpen(true);
        m_control.writeText(m_wakeCode);
    } catch (const SerialError& error) {
        // Nothing is undone: a port opened before the failing step stays open, and the next
        // Start runs against it.
        m_owner.ShowMessageBox(FailureText(error.Text(), portText), kFailureCaption);
        m_owner.SetStartEnabled(true);
    } catch (const std::exception&) {
        // Nothing to tell the user; Start stays disabled, so only Cancel is left.
    }
}

void UploadSession::handleSerialEvent() {
    if (m_failure)
        return;
    try {
        switch (m_control.eventCode()) {
        case SerialControl::kSendEvent:
            OnSendEvent();
            break;
        case SerialControl::kReceiveEvent:
            OnReceiveEvent();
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
    if (m_control.isOpen()) {
        m_control.setOpen(false);
    }
}

void UploadSession::Lost(const CoreText& reason) {
    m_failure = reason;
    m_owner.ShowMessageBox(FailureText(*m_failure, m_portText), kFailureCaption);
    m_owner.SetStartEnabled(true);
}

// A port that will not close is left to Cancel, which says so; the events it still raises are
// ignored meanwhile.
void UploadSession::EndFailed(const CoreText& reason) {
    m_failure = reason;
    try {
        cancel();
    } catch (const std::exception&) {
    }
    m_owner.ShowMessageBox(FailureText(reason, m_portText), kFailureCaption);
    m_owner.SetStartEnabled(true);
}

void UploadSession::OnSendEvent() {
    if (!m_waking) {
        return;
    }
    std::int32_t& position = UploadPosition::m_value;
    m_control.writeText(m_wakeCode);
    const int value = ProgressValue(position);
    ++position;
    m_owner.ShowProgress(value);
    if (position > kLastWakeCount) {
        position = 0;
    }
}

void UploadSession::OnReceiveEvent() {
    const std::string received = m_control.readText();
    if (m_waking)
        m_heard.Heard(received);
    m_receiveBuffer += received;
    const auto marker = FindFirstMarker(m_receiveBuffer);
    if (!marker) {
        KeepMarkerTail();
        return;
    }
    m_receiveBuffer.clear();
    std::int32_t& position = UploadPosition::m_value;
    switch (*marker) {
    case UploadMarker::Ready:
        // Starting over would be exact only for a display that dropped what it had counted,
        // and only if the answer left it before the first character reached it.
        if (m_transferBegun && !(m_heldBack && m_heldBack())) {
            EndFailed(kReadyAgain);
            break;
        }
        position = 0;
        m_waking = false;
        m_stopReceived = false;
        m_owner.ShowProgress(0);
        m_control.setReceiveThreshold(kReceiveOne);
        m_pause(kReadyPause);
        SendOneCharacter();
        break;
    case UploadMarker::Done:
        // The port stays open; it is released with the serial control.
        m_owner.EndWithOk();
        break;
    case UploadMarker::Acknowledge:
        if (static_cast<std::size_t>(position) >= m_message.size()) {
            m_control.setReceiveThreshold(kReceiveFive);
            break;
        }
        m_owner.ShowProgress(ProgressValue(position));
        SendOneCharacter();
        break;
    case UploadMarker::Stop:
        m_stopReceived = true;
        m_control.setSendThreshold(kNoSendEvents);
        m_control.setReceiveThreshold(kReceiveFive);
        break;
    }
}

// Advances before writing, so a character whose write fails is not sent again by the next "~".
void UploadSession::SendOneCharacter() {
    std::int32_t& position = UploadPosition::m_value;
    const std::string character(1, m_message[static_cast<std::size_t>(position)]);
    ++position;
    m_sentAnyCharacter = true;
    m_transferBegun = m_transferBegun || !m_waking;
    m_control.writeText(character);
}

// The buffer already held no marker, so any later marker must overlap newly read text and can
// start at most kMarkerTailLength characters before it: the tail alone gives the same decisions
// as the whole noise would, at a constant cost in time and memory.
void UploadSession::KeepMarkerTail() {
    if (m_receiveBuffer.size() <= kMarkerTailLength) {
        return;
    }
    // A fresh string, so that the storage of one large read is given back.
    std::string(m_receiveBuffer.end() - kMarkerTailLength, m_receiveBuffer.end())
        .swap(m_receiveBuffer);
}

// Division first, then the scale, in double precision, truncated: 29 of 100 gives 28.
int UploadSession::ProgressValue(std::int32_t index) const {
    return static_cast<int>(static_cast<double>(index) / static_cast<double>(m_message.size()) *
                            kProgressScale);
}
