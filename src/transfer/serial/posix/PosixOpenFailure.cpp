#include "transfer/serial/posix/PosixOpenFailure.h"

#include "transfer/PortMapping.h"
#include "transfer/serial/OpenFailureDescription.h"
#include "transfer/serial/posix/DeviceFileFacts.h"

#include <cerrno>

CoreText DescribePosixOpenFailure(int errorNumber, const std::string& device) {
    OpenFailureFacts facts;
    facts.device = device;
    facts.path = PortDevicePath(device);
    // The lock is taken before the device is opened: a missing device whose lock another
    // program holds is still missing, and the device itself settles it.
    if (errorNumber == ENOENT || errorNumber == ENODEV || DeviceMissing(facts.path)) {
        facts.kind = OpenFailureKind::Missing;
        facts.reason = SystemReason(ENOENT);
        return OpenFailureDescription(facts);
    }
    switch (errorNumber) {
    case EACCES:
    case EPERM:
    case EBUSY:
        // Refused: this user's rights on the device tell a device they may not use from a port
        // another program holds (its lock, or the device held exclusively).
        if (AccessDenied(facts.path)) {
            facts.kind = OpenFailureKind::NoPermission;
            facts.reason = SystemReason(EACCES);
            facts.ownership = ReadDeviceOwnership(facts.path);
        } else {
            facts.kind = OpenFailureKind::Busy;
            facts.reason = SystemReason(EBUSY);
        }
        break;
    case ENOTTY:
    case EINVAL:
        // The terminal requests failed: a file or device that is no terminal.
        if (NotATerminal(facts.path))
            facts.kind = OpenFailureKind::NotATerminal;
        facts.reason = SystemReason(errorNumber);
        break;
    default:
        facts.reason = SystemReason(errorNumber);
        break;
    }
    return OpenFailureDescription(facts);
}
