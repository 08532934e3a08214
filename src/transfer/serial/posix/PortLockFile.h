#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The lock file that keeps two programs off one serial port, as Qt Serial Port and the UUCP
// programs (minicom, cu, ...) keep it: LCK..<port> in the first usable lock folder, created
// exclusively, holding the owner's process id, program name, host name, machine id and boot id
// one a line, with flock() held on it for as long as the port is open. A lock is stale, and
// replaced, as QLockFile judges it: its process has ended, or the process now under its number
// runs another program than the lock names. Lock folders are writable by every user, so what
// is found at the lock path is looked at before it is opened, and never followed or waited on.
// The file is not synced to disk: it lives no longer than the program that made it.
class PortLockFile {
public:
    // Why the lock was not taken.
    struct Refusal {
        enum class Kind {
            None,
            Held,       // another live program holds it (pid and program where the lock names them)
            Unreadable, // what is at the lock path is no lock that names a process (found)
            NoFolder,   // no lock folder this user may write
            StaleKept,  // the lock's process has ended, but this user may not remove it
            CannotMake, // the system refused to make the lock file (errorNumber)
        };
        enum class Found { Nothing, NamedPipe, SymbolicLink, Folder, OtherFile, Empty, NoProcess };
        Kind kind = Kind::None;
        Found found = Found::Nothing;
        int errorNumber = 0; // the system's error, where it gave one
        std::string path;    // the lock file; for NoFolder the first of the folders
        std::optional<long> pid;
        std::string program; // as the lock names it, made safe to show
    };

    // Takes the lock of the device at devicePath in the first usable of the folders; a stale
    // lock is replaced.
    static std::unique_ptr<PortLockFile> Take(const std::string& devicePath, Refusal& refusal,
                                              const std::vector<std::string>& folders = Folders());

    // Qt Serial Port's lock folders, in its order.
    static const std::vector<std::string>& Folders();

    // Removes the file.
    ~PortLockFile();
    PortLockFile(const PortLockFile&) = delete;
    PortLockFile& operator=(const PortLockFile&) = delete;

    const std::string& Path() const { return m_path; }

private:
    PortLockFile(std::string path, int descriptor);

    std::string m_path;
    int m_descriptor;
};

// The lock file's name for a device: "LCK.." and the device path without "/dev/", each '/' made
// '_' ("/dev/ttyUSB0" -> "LCK..ttyUSB0", "/dev/pts/5" -> "LCK..pts_5").
std::string PortLockName(const std::string& devicePath);

// The lock file's path: in the first readable lock folder where something is at the path or
// which this user may write, in the given order. Nothing where no folder will do.
std::optional<std::string>
PortLockPath(const std::string& devicePath,
             const std::vector<std::string>& folders = PortLockFile::Folders());

// The process id a lock file's contents name, in Qt's form (the id on the first line) or the
// UUCP ASCII form ("%10d\n"); nothing where they name none.
std::optional<long> LockOwner(const std::string& contents);
