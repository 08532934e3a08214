#include "transfer/serial/PortLockFile.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Qt Serial Port's folders, in its order.
const char* const kLockFolders[] = {
    "/var/lock", "/etc/locks", "/var/spool/locks",  "/var/spool/uucp",
    "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock",
};

// A line of a small system file, without its end.
std::string FirstLine(const char* path) {
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    char buffer[128];
    const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
    ::close(descriptor);
    std::string line(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return line.substr(0, line.find('\n'));
}

// The name Qt reads for a process: the file name of its executable.
std::string ProgramName() {
    char target[4096];
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target - 1);
    if (n <= 0)
        return {};
    std::string path(target, static_cast<std::size_t>(n));
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() &&
        path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.erase(path.size() - deleted.size());
    return path.substr(path.rfind('/') + 1);
}

std::string HostName() {
    utsname names{};
    return ::uname(&names) == 0 ? names.nodename : "";
}

std::string MachineId() {
    std::string id = FirstLine("/var/lib/dbus/machine-id");
    return id.empty() ? FirstLine("/etc/machine-id") : id;
}

// Who this process is, as QLockFile writes it into a lock after the process id; read once.
struct Identity {
    std::string host = HostName();
    std::string machine = MachineId();
    std::string boot = FirstLine("/proc/sys/kernel/random/boot_id");
    std::string afterId = '\n' + ProgramName() + '\n' + host + '\n' + machine + '\n' + boot + '\n';
};

const Identity& ThisProcess() {
    static const Identity identity;
    return identity;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

bool ProcessAlive(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Whether the process a lock names has ended. A lock in Qt's form also names its host, machine
// and boot: another host's process cannot be looked at, and one of an earlier boot of this
// machine has ended whatever now runs under its number.
bool OwnerEnded(const std::string& contents) {
    const std::optional<long> owner = LockOwner(contents);
    if (!owner)
        return false;
    const std::vector<std::string> lines = Lines(contents);
    const Identity& self = ThisProcess();
    if (lines.size() >= 3 && !lines[2].empty() && lines[2] != self.host)
        return false;
    if (lines.size() >= 5 && !self.machine.empty() && lines[3] == self.machine &&
        !lines[4].empty() && lines[4] != self.boot)
        return true;
    return !ProcessAlive(*owner);
}

bool WriteAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(descriptor, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

enum class Existing { Held, Replaced, Gone };

// Looks at a lock file that is there. A stale one is removed only while flock() is held on it
// and the path still names it, so that of two programs replacing it at once only one succeeds
// and neither removes the other's new lock.
Existing LookAtExisting(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? Existing::Gone : Existing::Held;
    char buffer[512];
    const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
    const std::string contents(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    Existing outcome = Existing::Held;
    struct stat opened {};
    struct stat named {};
    if (OwnerEnded(contents) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        ::fstat(descriptor, &opened) == 0) {
        if (::stat(path.c_str(), &named) != 0 || named.st_ino != opened.st_ino ||
            named.st_dev != opened.st_dev)
            outcome = Existing::Gone; // replaced or removed meanwhile: look again
        else if (::unlink(path.c_str()) == 0)
            outcome = Existing::Replaced;
    }
    ::close(descriptor);
    return outcome;
}

} // namespace

std::string PortLockName(const std::string& devicePath) {
    const std::string prefix = "/dev/";
    std::string name = devicePath.compare(0, prefix.size(), prefix) == 0
                           ? devicePath.substr(prefix.size())
                           : devicePath;
    for (char& c : name)
        if (c == '/')
            c = '_';
    return "LCK.." + name;
}

std::optional<std::string> PortLockPath(const std::string& devicePath) {
    const std::string name = PortLockName(devicePath);
    for (const char* folder : kLockFolders) {
        const std::string path = std::string(folder) + '/' + name;
        if (::access(folder, R_OK) == 0 &&
            (::access(path.c_str(), F_OK) == 0 || ::access(folder, W_OK) == 0))
            return path;
    }
    return std::nullopt;
}

std::optional<long> LockOwner(const std::string& contents) {
    std::size_t at = contents.find_first_not_of(' ');
    if (at == std::string::npos)
        return std::nullopt;
    long pid = 0;
    const std::size_t first = at;
    for (; at < contents.size() && contents[at] >= '0' && contents[at] <= '9'; ++at) {
        pid = pid * 10 + (contents[at] - '0');
        if (pid > 0x7fffffff)
            return std::nullopt;
    }
    if (at == first || pid <= 0 || (at < contents.size() && contents[at] != '\n'))
        return std::nullopt;
    return pid;
}

std::unique_ptr<PortLockFile> PortLockFile::Take(const std::string& devicePath, Refusal& refusal) {
    refusal = {};
    const std::optional<std::string> path = PortLockPath(devicePath);
    if (!path) {
        refusal.errorNumber = EACCES;
        return nullptr;
    }
    const std::string contents = std::to_string(::getpid()) + ThisProcess().afterId;
    // A stale lock replaced, or one gone meanwhile, is worth another try; a few are plenty.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int descriptor = ::open(path->c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            // Whoever holds the lock of a new file is removing it: let them have it.
            if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
                ::close(descriptor);
                break;
            }
            if (!WriteAll(descriptor, contents)) {
                refusal.errorNumber = errno ? errno : EIO;
                ::unlink(path->c_str());
                ::close(descriptor);
                return nullptr;
            }
            return std::unique_ptr<PortLockFile>(new PortLockFile(*path, descriptor));
        }
        if (errno != EEXIST) {
            refusal.errorNumber = errno;
            return nullptr;
        }
        if (LookAtExisting(*path) == Existing::Held)
            break;
    }
    refusal.held = true;
    refusal.errorNumber = EBUSY;
    return nullptr;
}

PortLockFile::PortLockFile(std::string path, int descriptor)
    : m_path(std::move(path)), m_descriptor(descriptor) {}

PortLockFile::~PortLockFile() {
    // Removed while still flocked, so no one can take the file for stale in between.
    ::unlink(m_path.c_str());
    ::close(m_descriptor);
}
