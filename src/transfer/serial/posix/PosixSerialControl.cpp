#include "transfer/serial/posix/PosixSerialControl.h"

#include "transfer/PortMapping.h"
#include "transfer/serial/OpenFailureDescription.h"
#include "transfer/serial/SerialTexts.h"
#include "transfer/serial/posix/DrainingNotifier.h"

#include <QSocketNotifier>

#include <cerrno>
#include <unistd.h>

#include <utility>

namespace {

std::string UpToNul(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

// Errors of a write to a device that has gone: the read side notices and reports the loss.
bool GoneError(int errorNumber) {
    return errorNumber == EIO || errorNumber == ENXIO || errorNumber == ENODEV ||
           errorNumber == EPIPE;
}

bool WouldWait(int errorNumber) {
    return errorNumber == EAGAIN || errorNumber == EWOULDBLOCK;
}

ssize_t WriteOnce(int descriptor, const char* data, std::size_t size) {
    ssize_t written;
    do
        written = ::write(descriptor, data, size);
    while (written < 0 && errno == EINTR);
    return written;
}

} // namespace

std::size_t PosixSerialControl::PortLine::DriverQueue() const {
    return m_terminal.IsOpen() ? DriverOutputQueue(m_terminal.Descriptor()) : 0;
}

PosixSerialControl::PosixSerialControl(QObject* parent, SerialFlagsAccess serialFlags)
    : QObject(parent), m_line(m_terminal), m_lowLatency(std::move(serialFlags)),
      m_events(this, m_line,
               {[this] { return m_terminal.IsOpen(); }, [this] { return m_received.size(); }}) {}

PosixSerialControl::~PosixSerialControl() {
    m_lostHandler = {};
    Close();
}

void PosixSerialControl::setPortNumber(std::int16_t number) {
    m_events.setPortNumber(number);
}

void PosixSerialControl::SetPortName(const std::string& name) {
    m_events.SetPortName(name);
}

void PosixSerialControl::setLineSettings(const std::string& settings) {
    const LineSettings parsed = ParseLineSettings(settings);
    // A terminal has no 1.5 stop bits; Qt Serial Port would quietly send 1.
    if (parsed.stopBits == LineSettings::StopBits::OneAndHalf)
        throw SerialError(
            CoreText(PELORIN_TEXT("SerialPort", "Cannot use the line settings \"%1\": serial "
                                                "ports on this system offer 1 or 2 stop bits, "
                                                "not 1.5."),
                     {Literal(settings)}));
    if (!m_terminal.IsOpen()) {
        m_lineSettings = parsed; // the open applies them and reports a failure
        return;
    }
    if (const int error = m_terminal.SetLine(parsed, m_lineSettings); error != 0)
        throw SerialError(
            LineSettingsRefusedText(settings, m_events.Device(), SystemReason(error)));
    m_lineSettings = parsed;
    m_events.Transmit().SetCharactersPerSecond(parsed.CharactersPerSecond());
}

void PosixSerialControl::setSendThreshold(std::int16_t characters) {
    m_events.setSendThreshold(characters);
}

void PosixSerialControl::setReceiveThreshold(std::int16_t characters) {
    m_events.setReceiveThreshold(characters);
}

void PosixSerialControl::setOpen(bool open) {
    if (open)
        Open();
    else
        Close();
}

void PosixSerialControl::Open() {
    if (m_terminal.IsOpen())
        throw SerialError(AlreadyOpenText(m_events.Device()));
    m_events.Opening();
    m_terminal.Open(m_events.Device(), m_lineSettings, PosixTerminal::Access::ReadWrite);
    m_terminal.WatchInput(
        this, [this] { OnReadable(); }, PosixTerminal::Handler::TakesAll);
    m_lowLatency.Request(m_terminal.Descriptor());
    m_events.Opened(m_lineSettings.CharactersPerSecond());
}

void PosixSerialControl::Close() {
    if (m_terminal.IsOpen()) {
        m_writeNotifier.reset(); // before the descriptor it watches
        m_lowLatency.Restore(m_terminal.Descriptor());
        m_terminal.Close();
    }
    m_received.clear();
    m_unsent.clear();
    m_events.Closed();
}

bool PosixSerialControl::isOpen() const {
    return m_terminal.IsOpen();
}

void PosixSerialControl::writeText(const std::string& text) {
    m_events.RequireOpenToSend();
    const std::string characters = UpToNul(text);
    if (characters.empty())
        return;
    std::size_t direct = 0;
    // Behind characters still waiting nothing may overtake them.
    if (m_unsent.empty()) {
        const ssize_t written =
            WriteOnce(m_terminal.Descriptor(), characters.data(), characters.size());
        if (written > 0)
            direct = static_cast<std::size_t>(written);
        else if (const int error = errno; written < 0 && !WouldWait(error) && !GoneError(error))
            throw SerialError(CannotSendText(m_events.Device(), SystemReason(error)));
    }
    TransmitQueue& queue = m_events.Transmit();
    queue.Written(direct);
    if (direct < characters.size()) {
        m_unsent.append(characters, direct, std::string::npos);
        queue.Buffered(characters.size() - direct);
        if (!m_writeNotifier) {
            m_writeNotifier = MakeDrainingNotifier(m_terminal.Descriptor(), QSocketNotifier::Write,
                                                   this, [this] { OnWritable(); });
        } else {
            m_writeNotifier->setEnabled(true);
        }
    }
    m_events.WatchTransmit(Noticed::InCall);
}

void PosixSerialControl::OnWritable() {
    const ssize_t written = WriteOnce(m_terminal.Descriptor(), m_unsent.data(), m_unsent.size());
    if (written < 0) {
        if (!WouldWait(errno))
            LoseDevice();
        return;
    }
    const auto handedOver = static_cast<std::size_t>(written);
    m_unsent.erase(0, handedOver);
    if (m_unsent.empty())
        m_writeNotifier->setEnabled(false);
    m_events.Transmit().HandedOver(handedOver);
    m_events.WatchTransmit(Noticed::FromLoop);
}

std::string PosixSerialControl::readText() {
    m_events.RequireOpenToRead();
    return UpToNul(std::exchange(m_received, std::string()));
}

std::int16_t PosixSerialControl::eventCode() const {
    return m_events.eventCode();
}

void PosixSerialControl::SetEventHandler(EventHandler handler) {
    m_events.SetEventHandler(std::move(handler));
}

void PosixSerialControl::OnReadable() {
    switch (m_terminal.Take(m_received)) {
    case PosixTerminal::Input::Lost:
        LoseDevice();
        break;
    case PosixTerminal::Input::Taken:
        m_events.WatchReceive(Noticed::FromLoop);
        break;
    case PosixTerminal::Input::None:
        break;
    }
}

void PosixSerialControl::LoseDevice() {
    if (!m_terminal.IsOpen())
        return;
    m_events.Lost();
    Close();
    if (m_lostHandler)
        m_lostHandler(ControlLostText(m_events.Device()));
}
