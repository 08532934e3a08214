#include "transfer/OpenFailure.h"

std::string openFailureDescription(OpenFailure kind, const std::string& device,
                                   const std::string& reason, const std::string& group) {
    const std::string head = "Cannot open " + device + ": " + reason + ".";
    switch (kind) {
    case OpenFailure::Missing:
        return head + " There is no such port; choose another or plug the adapter in.";
    case OpenFailure::NoPermission:
        return head + " Your user must be in the group \"" + group +
               "\" that owns the port (sudo adduser $USER " + group + ", then log in again).";
    case OpenFailure::Busy:
        return head + " Another program is using the port; close it and try again.";
    case OpenFailure::Other:
        break;
    }
    return head;
}
