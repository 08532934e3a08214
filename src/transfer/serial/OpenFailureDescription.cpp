#include "transfer/serial/OpenFailureDescription.h"

namespace {

// Joining the device's own group is the remedy only where that group may read and write it; a
// group of root, or one without both rights, would give the user nothing or far too much.
std::string PermissionAdvice(const std::optional<DeviceOwnership>& ownership) {
    if (ownership && !ownership->groupIsRoot && ownership->groupMayReadWrite)
        return " Your user must be in the group \"" + ownership->group +
               "\" that owns the port (sudo adduser $USER " + ownership->group +
               ", then log in again).";
    const std::string who = ownership ? " Only its owner (" + ownership->owner + ") may open it:"
                                      : " Your user may not open it:";
    return who + " an administrator must give your user access, with a udev rule for the device "
                 "or through a group that may read and write it.";
}

} // namespace

std::string OpenFailureDescription(const OpenFailureFacts& facts) {
    const std::string head = "Cannot open " + facts.device + ": " + facts.reason + ".";
    switch (facts.kind) {
    case OpenFailureKind::Missing:
        return head + " There is no such port; choose another or plug the adapter in.";
    case OpenFailureKind::NoPermission:
        return head + PermissionAdvice(facts.ownership);
    case OpenFailureKind::Busy:
        return head + " Another program is using the port; close it and try again.";
    case OpenFailureKind::NotATerminal:
        return head + " " + facts.path +
               " is not a serial port. Choose a port from the list or type the device of one.";
    case OpenFailureKind::Other:
        break;
    }
    return head;
}
