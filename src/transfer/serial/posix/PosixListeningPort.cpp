#include "transfer/serial/posix/PosixListeningPort.h"

#include "transfer/PortMapping.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/SerialTexts.h"

#include <termios.h>

#include <utility>

ListeningPort::ListeningPort(ListeningHandlers handlers, QObject* parent,
                             std::chrono::milliseconds gathering, LineErrorCounter countErrors)
    : QObject(parent), m_handlers(std::move(handlers)), m_countErrors(std::move(countErrors)) {
    m_gathering.setInterval(gathering);
    connect(&m_gathering, &QTimer::timeout, this, [this] { OnGathered(); });
}

ListeningPort::~ListeningPort() {
    Close();
}

void ListeningPort::Open(const std::string& portEntry, const LineSettings& settings) {
    if (m_terminal.IsOpen())
        throw SerialError(AlreadyOpenText(m_device));
    m_device = PortEntryDevice(portEntry);
    m_terminal.Open(m_device, settings, PosixTerminal::Access::ReadOnly);
    // What came before the open took the line settings went through the tty's default input
    // processing (a CR turned into LF, say): not the instrument's bytes as sent.
    ::tcflush(m_terminal.Descriptor(), TCIFLUSH);
    // Counts from before the open belong to whoever had the port then.
    m_errorCounts = m_countErrors(m_terminal.Descriptor());
    // Gathering, the handler leaves what comes for the timer.
    m_terminal.WatchInput(
        this, [this] { OnReadable(); }, PosixTerminal::Handler::MayLeave);
}

void ListeningPort::Close() {
    m_gathering.stop();
    m_terminal.Close();
    m_errorCounts.reset();
}

void ListeningPort::HandOverGathered() {
    if (m_gathering.isActive())
        TakeAndHandOver();
}

void ListeningPort::OnReadable() {
    if (m_gathering.interval() <= 0) {
        TakeAndHandOver();
        return;
    }
    // The driver keeps what comes until the time is up.
    m_terminal.SetWatching(false);
    m_gathering.start();
}

// When nothing came since the last time, the notifier watches again: the first chunk of the next
// burst wakes the port, and so does a hang-up.
void ListeningPort::OnGathered() {
    if (TakeAndHandOver() == PosixTerminal::Input::None) {
        m_gathering.stop();
        m_terminal.SetWatching(true);
    }
}

PosixTerminal::Input ListeningPort::TakeAndHandOver() {
    std::string bytes;
    const PosixTerminal::Input input = m_terminal.Take(bytes);
    if (input == PosixTerminal::Input::Lost) {
        Lose();
        return input;
    }
    const auto now = std::chrono::steady_clock::now();
    ReportReceiveErrors(now);
    if (!bytes.empty() && m_handlers.received)
        m_handlers.received(bytes, now);
    return input;
}

void ListeningPort::ReportReceiveErrors(ListeningHandlers::Time now) {
    if (!m_errorCounts)
        return;
    const std::optional<LineErrorCounts> counts = m_countErrors(m_terminal.Descriptor());
    if (!counts)
        return;
    ReceiveErrors errors;
    errors.framing = counts->framing != m_errorCounts->framing;
    errors.parity = counts->parity != m_errorCounts->parity;
    m_errorCounts = counts;
    if ((errors.framing || errors.parity) && m_handlers.receiveErrors)
        m_handlers.receiveErrors(errors, now);
}

void ListeningPort::Lose() {
    Close();
    if (m_handlers.lost)
        m_handlers.lost(ListeningLostText(m_device));
}
