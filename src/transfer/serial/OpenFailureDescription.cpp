#include "transfer/serial/OpenFailureDescription.h"

#include <QString>

#include <cstring>

namespace {

// Joining the device's own group is the remedy only where that group may read and write it; a
// group of root, or one without both rights, would give the user nothing or far too much.
CoreText PermissionAdvice(const std::optional<DeviceOwnership>& ownership) {
    if (ownership && !ownership->groupIsRoot && ownership->groupMayReadWrite)
        return CoreText(PELORIN_TEXT("OpenFailure",
                                     "Your user must be in the group \"%1\" that owns the "
                                     "port (sudo adduser $USER %1, then log in again)."),
                        {Literal(ownership->group)});
    if (ownership)
        return CoreText(
            PELORIN_TEXT("OpenFailure",
                         "Only its owner (%1) may open it: an administrator must give your user "
                         "access, with a udev rule for the device or through a group that may "
                         "read and write it."),
            {Literal(ownership->owner)});
    return PELORIN_TEXT("OpenFailure",
                        "Your user may not open it: an administrator must give your user access, "
                        "with a udev rule for the device or through a group that may read and "
                        "write it.");
}

} // namespace

CoreText SystemReason(int errorNumber) {
    return Utf8Literal(QString::fromLocal8Bit(std::strerror(errorNumber)).toStdString());
}

CoreText OpenFailureDescription(const OpenFailureFacts& facts) {
    const CoreText head(PELORIN_TEXT("OpenFailure", "Cannot open %1: %2."),
                        {Literal(facts.device), facts.reason});
    CoreText advice;
    switch (facts.kind) {
    case OpenFailureKind::Missing:
        advice = PELORIN_TEXT("OpenFailure",
                              "There is no such port; choose another or plug the adapter in.");
        break;
    case OpenFailureKind::NoPermission:
        advice = PermissionAdvice(facts.ownership);
        break;
    case OpenFailureKind::Busy:
        advice = PELORIN_TEXT("OpenFailure",
                              "Another program is using the port; close it and try again.");
        break;
    case OpenFailureKind::NotATerminal:
        advice = CoreText(PELORIN_TEXT("OpenFailure",
                                       "%1 is not a serial port. Choose a port from the list "
                                       "or type the device of one."),
                          {Literal(facts.path)});
        break;
    case OpenFailureKind::Other:
        return head;
    }
    return CoreText::Joined("%1 %2", {head, advice});
}
