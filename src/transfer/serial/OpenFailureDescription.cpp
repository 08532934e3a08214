#include "transfer/serial/OpenFailureDescription.h"

#include "text/Latin1Text.h"

#include <QCoreApplication>

#include <cstring>

namespace {

QString L1(const std::string& text) {
    return FromLatin1Text(text);
}

// Joining the device's own group is the remedy only where that group may read and write it; a
// group of root, or one without both rights, would give the user nothing or far too much.
QString PermissionAdvice(const std::optional<DeviceOwnership>& ownership) {
    if (ownership && !ownership->groupIsRoot && ownership->groupMayReadWrite)
        return QCoreApplication::translate("OpenFailure",
                                           "Your user must be in the group \"%1\" that owns the "
                                           "port (sudo adduser $USER %1, then log in again).")
            .arg(L1(ownership->group));
    if (ownership)
        return QCoreApplication::translate(
                   "OpenFailure",
                   "Only its owner (%1) may open it: an administrator must give your user access, "
                   "with a udev rule for the device or through a group that may read and write it.")
            .arg(L1(ownership->owner));
    return QCoreApplication::translate(
        "OpenFailure", "Your user may not open it: an administrator must give your user access, "
                       "with a udev rule for the device or through a group that may read and "
                       "write it.");
}

} // namespace

std::string SystemReason(int errorNumber) {
    return ToLatin1Text(QString::fromLocal8Bit(std::strerror(errorNumber)));
}

std::string OpenFailureDescription(const OpenFailureFacts& facts) {
    const QString head = QCoreApplication::translate("OpenFailure", "Cannot open %1: %2.")
                             .arg(L1(facts.device), L1(facts.reason));
    QString advice;
    switch (facts.kind) {
    case OpenFailureKind::Missing:
        advice = QCoreApplication::translate(
            "OpenFailure", "There is no such port; choose another or plug the adapter in.");
        break;
    case OpenFailureKind::NoPermission:
        advice = PermissionAdvice(facts.ownership);
        break;
    case OpenFailureKind::Busy:
        advice = QCoreApplication::translate(
            "OpenFailure", "Another program is using the port; close it and try again.");
        break;
    case OpenFailureKind::NotATerminal:
        advice = QCoreApplication::translate("OpenFailure",
                                             "%1 is not a serial port. Choose a port from the list "
                                             "or type the device of one.")
                     .arg(L1(facts.path));
        break;
    case OpenFailureKind::Other:
        return ToLatin1Text(head);
    }
    return ToLatin1Text(head + QLatin1Char(' ') + advice);
}
