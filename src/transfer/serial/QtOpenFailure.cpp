#include "transfer/serial/QtOpenFailure.h"

#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"
#include "transfer/serial/DeviceFileFacts.h"
#include "transfer/serial/OpenFailureDescription.h"

#include <cerrno>
#include <cstring>

namespace {

// The system's wording of an error, which may be translated into the user's language: decoded
// from the locale's encoding as Qt decodes its own error texts, then kept as 8-bit text.
std::string SystemReason(int errorNumber) {
    return ToLatin1Text(QString::fromLocal8Bit(std::strerror(errorNumber)));
}

} // namespace

std::string DescribeFailedOpen(QSerialPort& port, const std::string& device) {
    OpenFailureFacts facts;
    facts.device = device;
    facts.path = PortDevicePath(device);
    // error() is reliable here; errorString() is only the fallback for the rarer kinds. Qt takes
    // the port's lock before it opens the device, so a missing device whose lock another process
    // holds comes back as PermissionError; the device itself settles it.
    const QSerialPort::SerialPortError error =
        DeviceMissing(facts.path) ? QSerialPort::DeviceNotFoundError : port.error();
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        facts.kind = OpenFailureKind::Missing;
        facts.reason = SystemReason(ENOENT);
        break;
    case QSerialPort::PermissionError:
        if (AccessDenied(facts.path)) {
            facts.kind = OpenFailureKind::NoPermission;
            facts.reason = SystemReason(EACCES);
            facts.ownership = ReadDeviceOwnership(facts.path);
        } else {
            facts.kind = OpenFailureKind::Busy;
            facts.reason = SystemReason(EBUSY);
        }
        break;
    case QSerialPort::UnsupportedOperationError:
        // The terminal requests failed: ENOTTY from a file or device that is no terminal.
        if (NotATerminal(facts.path))
            facts.kind = OpenFailureKind::NotATerminal;
        facts.reason = ToLatin1Text(port.errorString());
        break;
    default:
        facts.reason = ToLatin1Text(port.errorString());
        break;
    }
    port.clearError();
    return OpenFailureDescription(facts);
}
