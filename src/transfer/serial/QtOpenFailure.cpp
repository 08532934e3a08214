#include "transfer/serial/QtOpenFailure.h"

#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"
#include "transfer/serial/DeviceFileFacts.h"
#include "transfer/serial/OpenFailureDescription.h"
#include "transfer/serial/PosixOpenFailure.h"

#include <cerrno>

std::string DescribeFailedOpen(QSerialPort& port, const std::string& device) {
    // error() is reliable here; errorString() is only the fallback for the rarer kinds. A
    // missing device and a refusal (the lock, the device held, no rights) are told apart as for
    // any other open, from the device itself.
    const QSerialPort::SerialPortError error = port.error();
    const QString qtReason = port.errorString();
    port.clearError();
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return DescribePosixOpenFailure(ENOENT, device);
    case QSerialPort::PermissionError:
        return DescribePosixOpenFailure(EACCES, device);
    default:
        break;
    }
    OpenFailureFacts facts;
    facts.device = device;
    facts.path = PortDevicePath(device);
    if (DeviceMissing(facts.path))
        return DescribePosixOpenFailure(ENOENT, device);
    // The terminal requests failed: ENOTTY from a file or device that is no terminal.
    if (error == QSerialPort::UnsupportedOperationError && NotATerminal(facts.path))
        facts.kind = OpenFailureKind::NotATerminal;
    facts.reason = ToLatin1Text(qtReason);
    return OpenFailureDescription(facts);
}
