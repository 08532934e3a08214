#include "transfer/serial/posix/PortLockRefusal.h"

#include "transfer/serial/OpenFailureDescription.h"

namespace {

using Refusal = PortLockFile::Refusal;

CoreText What(Refusal::Found found) {
    switch (found) {
    case Refusal::Found::NamedPipe:
        return PELORIN_TEXT("PortLock", "a named pipe");
    case Refusal::Found::SymbolicLink:
        return PELORIN_TEXT("PortLock", "a symbolic link");
    case Refusal::Found::Folder:
        return PELORIN_TEXT("PortLock", "a folder");
    default:
        return PELORIN_TEXT("PortLock", "a device or a socket");
    }
}

CoreText Held(const Refusal& refusal, const CoreText& device, const CoreText& path) {
    if (refusal.pid && !refusal.program.empty())
        return CoreText(
            PELORIN_TEXT("PortLock", "Cannot open %1: the port is locked by %2 (pid "
                                     "%3): %4. Close that program and try again."),
            {device, Literal(refusal.program), Literal(std::to_string(*refusal.pid)), path});
    if (refusal.pid)
        return CoreText(PELORIN_TEXT("PortLock", "Cannot open %1: the port is locked by the "
                                                 "process %2: %3. Close that program and try "
                                                 "again."),
                        {device, Literal(std::to_string(*refusal.pid)), path});
    return CoreText(PELORIN_TEXT("PortLock", "Cannot open %1: another program is taking or "
                                             "holding the port's lock: %2. Close it and try "
                                             "again."),
                    {device, path});
}

CoreText Unreadable(const Refusal& refusal, const CoreText& device, const CoreText& path) {
    switch (refusal.found) {
    case Refusal::Found::Empty:
        return CoreText(PELORIN_TEXT("PortLock", "Cannot open %1: the port's lock file is empty: "
                                                 "%2. Remove it if no program is using the "
                                                 "port."),
                        {device, path});
    case Refusal::Found::NoProcess:
        return CoreText(PELORIN_TEXT("PortLock", "Cannot open %1: the port's lock file names no "
                                                 "process: %2. Remove it if no program is using "
                                                 "the port."),
                        {device, path});
    case Refusal::Found::Nothing:
        return CoreText(PELORIN_TEXT("PortLock",
                                     "Cannot open %1: the port's lock file cannot be read (%2): "
                                     "%3."),
                        {device, SystemReason(refusal.errorNumber), path});
    default:
        return CoreText(PELORIN_TEXT("PortLock", "Cannot open %1: in place of the port's lock "
                                                 "file there is %2: %3. Remove it if no program "
                                                 "is using the port."),
                        {device, What(refusal.found), path});
    }
}

} // namespace

CoreText PortLockRefusalText(const Refusal& refusal, const std::string& device) {
    const CoreText shownDevice = Literal(device);
    const CoreText path = Literal(refusal.path);
    switch (refusal.kind) {
    case Refusal::Kind::Unreadable:
        return Unreadable(refusal, shownDevice, path);
    case Refusal::Kind::NoFolder:
        return CoreText(PELORIN_TEXT("PortLock", "Cannot open %1: your user may not make the "
                                                 "port's lock file in %2 or any other lock "
                                                 "folder. An administrator must let it write in "
                                                 "%2."),
                        {shownDevice, path});
    case Refusal::Kind::StaleKept:
        return CoreText(
            PELORIN_TEXT("PortLock", "Cannot open %1: the program that locked the "
                                     "port has ended (pid %2), but your user may not "
                                     "remove its lock file: %3. An administrator "
                                     "must remove it."),
            {shownDevice, Literal(refusal.pid ? std::to_string(*refusal.pid) : ""), path});
    case Refusal::Kind::CannotMake:
        return CoreText(
            PELORIN_TEXT("PortLock", "Cannot open %1: cannot make the port's lock file %2: %3."),
            {shownDevice, path, SystemReason(refusal.errorNumber)});
    default:
        return Held(refusal, shownDevice, path);
    }
}
