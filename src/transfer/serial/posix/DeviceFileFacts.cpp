#include "transfer/serial/posix/DeviceFileFacts.h"

#if defined(__unix__)
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#endif

bool DeviceMissing(const std::string& path) {
#if defined(__unix__)
    struct stat status {};
    return ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
#else
    (void)path;
    return false;
#endif
}

bool AccessDenied(const std::string& path) {
#if defined(__unix__)
    // Judged by the effective user, as the open itself was.
    return ::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) != 0 && errno == EACCES;
#else
    (void)path;
    return false;
#endif
}

bool NotATerminal(const std::string& path) {
#if defined(__unix__)
    // Read-only and without waiting: the question must neither block on a pipe nor need more
    // rights than a look at the file.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool terminal = ::isatty(descriptor) == 1;
    ::close(descriptor);
    return !terminal;
#else
    (void)path;
    return false;
#endif
}

std::optional<DeviceOwnership> ReadDeviceOwnership(const std::string& path) {
#if defined(__unix__)
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    DeviceOwnership ownership;
    // The user and group databases answer in storage of their own, shared by every thread.
    static std::mutex databases;
    const std::lock_guard<std::mutex> lock(databases);
    const passwd* user = ::getpwuid(status.st_uid);
    ownership.owner = user ? user->pw_name : std::to_string(status.st_uid);
    const group* owningGroup = ::getgrgid(status.st_gid);
    ownership.group = owningGroup ? owningGroup->gr_name : std::to_string(status.st_gid);
    ownership.groupIsRoot = status.st_gid == 0;
    ownership.groupMayReadWrite = (status.st_mode & S_IRGRP) && (status.st_mode & S_IWGRP);
    return ownership;
#else
    (void)path;
    return std::nullopt;
#endif
}
