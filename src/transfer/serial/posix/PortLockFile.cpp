#include "transfer/serial/posix/PortLockFile.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

using Refusal = PortLockFile::Refusal;

// The most of a lock file that is read, and of a program's name that is shown: a lock of Qt's
// form is some 150 characters.
constexpr std::size_t kLockRead = 512;
constexpr std::size_t kShownProgram = 40;

// A line of a small system file, without its end.
std::string FirstLine(const char* path) {
    const int descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    char buffer[128];
    const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
    ::close(descriptor);
    std::string line(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return line.substr(0, line.find('\n'));
}

std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The name Qt reads for a process: the file name of its executable; nothing where the system
// does not tell (another user's process, one that has ended).
std::string ProgramOf(const std::string& process) {
    char target[4096];
    const ssize_t n = ::readlink(("/proc/" + process + "/exe").c_str(), target, sizeof target - 1);
    if (n <= 0)
        return {};
    std::string path(target, static_cast<std::size_t>(n));
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() &&
        path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.erase(path.size() - deleted.size());
    return FileName(path);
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
    std::string afterId =
        '\n' + ProgramOf("self") + '\n' + host + '\n' + machine + '\n' + boot + '\n';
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

// As Qt has it: only "no such process" means ended; another user's process (EPERM) lives.
bool ProcessAlive(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// The program a lock of Qt's form names (its second line), as it may be shown: anyone may write
// a lock, so it is cut short and holds printable ASCII alone.
std::string ShownProgram(const std::vector<std::string>& lines) {
    if (lines.size() < 2)
        return {};
    std::string shown = lines[1].substr(0, kShownProgram);
    for (char& c : shown)
        if (c < 0x20 || c > 0x7e)
            c = '?';
    return shown;
}

// Whether the process a lock names has ended, as QLockFile judges it. A lock in Qt's form also
// names its program, host, machine and boot: another host's process cannot be looked at; one of
// an earlier boot of this machine has ended whatever now runs under its number; and a number
// now used by another program than the lock names was given again after its process ended.
bool OwnerEnded(long owner, const std::vector<std::string>& lines) {
    const Identity& self = ThisProcess();
    if (lines.size() >= 3 && !lines[2].empty() && lines[2] != self.host)
        return false;
    if (lines.size() >= 5 && !self.machine.empty() && lines[3] == self.machine &&
        !lines[4].empty() && lines[4] != self.boot)
        return true;
    if (!ProcessAlive(owner))
        return true;
    if (lines.size() >= 2 && !lines[1].empty()) {
        const std::string running = ProgramOf(std::to_string(owner));
        return !running.empty() && running != FileName(lines[1]);
    }
    return false;
}

bool WriteAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(descriptor, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

Refusal::Found FoundOf(mode_t mode) {
    if (S_ISFIFO(mode))
        return Refusal::Found::NamedPipe;
    if (S_ISLNK(mode))
        return Refusal::Found::SymbolicLink;
    if (S_ISDIR(mode))
        return Refusal::Found::Folder;
    return Refusal::Found::OtherFile;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

enum class Existing { Refused, Replaced, Gone };

Existing Unreadable(Refusal& refusal, Refusal::Found found, int errorNumber = 0) {
    refusal.kind = Refusal::Kind::Unreadable;
    refusal.found = found;
    refusal.errorNumber = errorNumber;
    return Existing::Refused;
}

// Looks at what is at the lock path, which anyone may have put there: only a regular file is
// opened, without following a link or waiting. A stale lock is removed only while flock() is
// held on it and the path still names it, so that of two programs replacing it at once only one
// succeeds and neither removes the other's new lock.
Existing LookAtExisting(const std::string& path, Refusal& refusal) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0)
        return errno == ENOENT ? Existing::Gone
                               : Unreadable(refusal, Refusal::Found::Nothing, errno);
    if (!S_ISREG(named.st_mode))
        return Unreadable(refusal, FoundOf(named.st_mode));
    const int descriptor =
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return Existing::Gone;
        return errno == ELOOP ? Unreadable(refusal, Refusal::Found::SymbolicLink)
                              : Unreadable(refusal, Refusal::Found::Nothing, errno);
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return Unreadable(refusal, FoundOf(opened.st_mode)); // replaced since the look
    }
    char buffer[kLockRead];
    ssize_t n;
    do
        n = ::read(descriptor, buffer, sizeof buffer);
    while (n < 0 && errno == EINTR);
    const std::string contents(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::vector<std::string> lines = Lines(contents);
    const std::optional<long> owner = LockOwner(contents);
    refusal.pid = owner;
    refusal.program = ShownProgram(lines);
    Existing outcome = Existing::Refused;
    refusal.kind = Refusal::Kind::Held;
    // A lock flocked by another is held, whatever it says (a Qt program holds its lock so).
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    } else if (contents.empty()) {
        Unreadable(refusal, Refusal::Found::Empty);
    } else if (!owner) {
        Unreadable(refusal, Refusal::Found::NoProcess);
    } else if (OwnerEnded(*owner, lines)) {
        if (::lstat(path.c_str(), &named) != 0 || !SameFile(named, opened)) {
            outcome = Existing::Gone; // replaced or removed meanwhile: look again
        } else if (::unlink(path.c_str()) == 0) {
            outcome = Existing::Replaced;
        } else {
            refusal.kind = Refusal::Kind::StaleKept;
            refusal.errorNumber = errno;
        }
    }
    ::close(descriptor);
    return outcome;
}

bool EffectiveAccess(const std::string& path, int mode) {
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

// The lock's contents in a file of its own in the folder, flocked, so that the lock appears
// whole and held at once when the file is linked to the lock's name: no one can find it empty,
// half written or free, and a failed write leaves nothing behind. -1 with errno on failure.
int PreparedLock(std::string& name, const std::string& contents) {
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    // Readable by every user, so that other programs can tell who holds the port.
    if (::fchmod(descriptor, 0644) != 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 ||
        !WriteAll(descriptor, contents)) {
        const int error = errno;
        ::unlink(name.c_str());
        ::close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

// Links the prepared file to the lock's name, which fails where anything is there already; the
// file's own name goes either way. 0, or the system's error.
int LinkLock(int descriptor, const std::string& name, const std::string& path) {
    int error = ::link(name.c_str(), path.c_str()) == 0 ? 0 : errno;
    struct stat own {};
    struct stat linked {};
    // In a folder without the sticky bit another user could have swapped the file meanwhile.
    if (error == 0 && (::fstat(descriptor, &own) != 0 || ::lstat(path.c_str(), &linked) != 0 ||
                       !SameFile(own, linked))) {
        ::unlink(path.c_str());
        error = EEXIST;
    }
    ::unlink(name.c_str());
    return error;
}

} // namespace

const std::vector<std::string>& PortLockFile::Folders() {
    static const std::vector<std::string> folders = {
        "/var/lock", "/etc/locks", "/var/spool/locks",  "/var/spool/uucp",
        "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock",
    };
    return folders;
}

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

std::optional<std::string> PortLockPath(const std::string& devicePath,
                                        const std::vector<std::string>& folders) {
    const std::string name = PortLockName(devicePath);
    for (const std::string& folder : folders) {
        const std::string path = folder + '/' + name;
        struct stat found {};
        if (EffectiveAccess(folder, R_OK) &&
            (::lstat(path.c_str(), &found) == 0 || EffectiveAccess(folder, W_OK | X_OK)))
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

std::unique_ptr<PortLockFile> PortLockFile::Take(const std::string& devicePath, Refusal& refusal,
                                                 const std::vector<std::string>& folders) {
    refusal = {};
    const std::optional<std::string> path = PortLockPath(devicePath, folders);
    if (!path) {
        refusal.kind = Refusal::Kind::NoFolder;
        refusal.errorNumber = EACCES;
        refusal.path = folders.empty() ? std::string() : folders.front();
        return nullptr;
    }
    refusal.path = *path;
    const std::string folder = path->substr(0, path->rfind('/'));
    const std::string contents = std::to_string(::getpid()) + ThisProcess().afterId;
    // A stale lock replaced, or one gone meanwhile, is worth another try; a few are plenty.
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string name = folder + "/LTMP.XXXXXX";
        const int descriptor = PreparedLock(name, contents);
        if (descriptor < 0) {
            refusal.kind = Refusal::Kind::CannotMake;
            refusal.errorNumber = errno;
            return nullptr;
        }
        const int error = LinkLock(descriptor, name, *path);
        if (error == 0)
            return std::unique_ptr<PortLockFile>(new PortLockFile(*path, descriptor));
        ::close(descriptor);
        if (error != EEXIST) {
            refusal.kind = Refusal::Kind::CannotMake;
            refusal.errorNumber = error;
            return nullptr;
        }
        if (LookAtExisting(*path, refusal) == Existing::Refused)
            return nullptr;
        refusal = {};
        refusal.path = *path;
    }
    refusal.kind = Refusal::Kind::Held;
    return nullptr;
}

PortLockFile::PortLockFile(std::string path, int descriptor)
    : m_path(std::move(path)), m_descriptor(descriptor) {}

PortLockFile::~PortLockFile() {
    // Removed while still flocked, so no one can take the file for stale in between; and only
    // while the path still names this lock.
    struct stat own {};
    struct stat named {};
    if (::fstat(m_descriptor, &own) == 0 && ::lstat(m_path.c_str(), &named) == 0 &&
        SameFile(own, named))
        ::unlink(m_path.c_str());
    ::close(m_descriptor);
}
