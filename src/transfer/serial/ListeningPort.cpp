#include "transfer/serial/ListeningPort.h"

#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/AlreadyOpen.h"
#include "transfer/serial/DeviceFileFacts.h"
#include "transfer/serial/PortLockFile.h"
#include "transfer/serial/PortLockRefusal.h"
#include "transfer/serial/PortLost.h"
#include "transfer/serial/QtLineSettings.h"
#include "transfer/serial/QtOpenFailure.h"
#include "transfer/serial/TtyDriver.h"

#include <utility>

namespace {

// Once this much waits in Qt's buffer, Qt stops reading the port until the buffer is emptied.
constexpr qint64 kGatheringBuffer = 1;

} // namespace

ListeningPort::ListeningPort(ListeningHandlers handlers, QObject* parent,
                             std::chrono::milliseconds gathering, LineErrorCounter countErrors)
    : QObject(parent), m_handlers(std::move(handlers)), m_countErrors(std::move(countErrors)),
      m_port(this) {
    connect(&m_port, &QSerialPort::readyRead, this, [this] { OnReadyRead(); });
    connect(&m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { OnError(error); });
    m_gathering.setInterval(gathering);
    connect(&m_gathering, &QTimer::timeout, this, [this] { OnGathered(); });
    if (gathering.count() > 0)
        m_port.setReadBufferSize(kGatheringBuffer);
}

ListeningPort::~ListeningPort() {
    // Closing must not call back into a half-destroyed owner.
    m_port.disconnect(this);
    Close();
}

void ListeningPort::Open(const std::string& portEntry, const LineSettings& settings) {
    if (m_port.isOpen())
        throw SerialError(AlreadyOpenMessage(m_device));
    m_device = PortEntryDevice(portEntry);
    // QSerialPort would look for "sub/port" in /dev.
    m_port.setPortName(FromLatin1Text(PortDevicePath(m_device)));
    SetPortLine(m_port, settings);
    if (!m_port.open(QIODevice::ReadOnly)) {
        // Qt says only that the lock was refused; the lock itself tells by whom or why.
        const std::string path = PortDevicePath(m_device);
        PortLockFile::Refusal refusal;
        if (m_port.error() == QSerialPort::PermissionError && !DeviceMissing(path) &&
            !PortLockFile::Take(path, refusal) && refusal.kind != PortLockFile::Refusal::Kind::None)
            throw SerialError(PortLockRefusalText(refusal, m_device));
        throw SerialError(DescribeFailedOpen(m_port, m_device));
    }
    // What came before the open took the line settings went through the tty's default input
    // processing (a CR turned into LF, say): not the instrument's bytes as sent.
    m_port.clear(QSerialPort::Input);
    // Counts from before the open belong to whoever had the port then.
    m_errorCounts = m_countErrors(static_cast<int>(m_port.handle()));
}

void ListeningPort::Close() {
    m_gathering.stop();
    m_qtHoldsHandedOver = false;
    m_driverGaveSinceTick = false;
    if (m_port.isOpen())
        m_port.close();
    m_errorCounts.reset();
}

void ListeningPort::HandOverGathered() {
    if (m_gathering.isActive())
        HandOver(TakeGathered());
}

void ListeningPort::OnReadyRead() {
    if (!m_port.isOpen())
        return;
    if (m_gathering.interval() <= 0) {
        HandOver(m_port.readAll());
        return;
    }
    if (!m_gathering.isActive())
        m_gathering.start();
}

// The first character after a quiet spell fills Qt's buffer, and Qt stops reading. It is handed
// over with the rest but left in the buffer while more keeps coming, so that Qt stays stopped and
// the port is read only here (and when the owner asks), once per gathering time. When nothing
// came since the last time it is taken out, and Qt reads again: the first chunk of the next burst
// wakes the port, and anything wrong with the device (a hang-up) is reported by Qt's own read.
void ListeningPort::OnGathered() {
    if (!m_port.isOpen())
        return;
    const QByteArray bytes = TakeGathered();
    if (!std::exchange(m_driverGaveSinceTick, false)) {
        m_gathering.stop();
        m_port.read(kGatheringBuffer);
        m_qtHoldsHandedOver = false;
    }
    HandOver(bytes);
}

QByteArray ListeningPort::TakeGathered() {
    QByteArray bytes;
    if (!m_qtHoldsHandedOver) {
        bytes = m_port.peek(kGatheringBuffer);
        m_qtHoldsHandedOver = !bytes.isEmpty();
    }
    const std::string rest = TakeDriverInput(static_cast<int>(m_port.handle()));
    m_driverGaveSinceTick = m_driverGaveSinceTick || !rest.empty();
    bytes.append(rest.data(), static_cast<qsizetype>(rest.size()));
    return bytes;
}

void ListeningPort::HandOver(const QByteArray& bytes) {
    const auto now = std::chrono::steady_clock::now();
    ReportReceiveErrors(now);
    if (!bytes.isEmpty() && m_port.isOpen() && m_handlers.received)
        m_handlers.received(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), now);
}

void ListeningPort::ReportReceiveErrors(ListeningHandlers::Time now) {
    if (!m_errorCounts)
        return;
    const std::optional<LineErrorCounts> counts = m_countErrors(static_cast<int>(m_port.handle()));
    if (!counts)
        return;
    ReceiveErrors errors;
    errors.framing = counts->framing != m_errorCounts->framing;
    errors.parity = counts->parity != m_errorCounts->parity;
    m_errorCounts = counts;
    if ((errors.framing || errors.parity) && m_handlers.receiveErrors)
        m_handlers.receiveErrors(errors, now);
}

void ListeningPort::OnError(QSerialPort::SerialPortError error) {
    // On a hang-up Qt 6.4 keeps reporting ReadError from a descriptor that polls ready for ever;
    // the first report closes the port.
    if ((error != QSerialPort::ReadError && error != QSerialPort::ResourceError) ||
        !m_port.isOpen())
        return;
    Close();
    if (m_handlers.lost)
        m_handlers.lost(ListeningLostMessage(m_device));
}
