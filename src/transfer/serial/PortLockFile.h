#pragma once

#include <memory>
#include <optional>
#include <string>

// The lock file that keeps two programs off one serial port, as Qt Serial Port and the UUCP
// programs (minicom, cu, ...) keep it: LCK..<port> in the first usable lock folder, created
// exclusively, holding the owner's process id, program name, host name, machine id and boot id
// one a line, with flock() held on it for as long as the port is open. A Qt program thinks a
// lock stale, and removes it, only if it can flock it; a UUCP program goes by the process id.
// The file is not synced to disk: it lives no longer than the program that made it.
class PortLockFile {
public:
    // Why the lock was not taken: another live program holds it (or its file cannot be read),
    // or the system refused (errorNumber).
    struct Refusal {
        bool held = false;
        int errorNumber = 0;
    };

    // Takes the lock of the device at devicePath; a lock whose process is gone is replaced.
    static std::unique_ptr<PortLockFile> Take(const std::string& devicePath, Refusal& refusal);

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

// The lock file's path: in the first readable lock folder where the file exists or which this
// user may write, in the order Qt Serial Port tries them. Nothing where no folder will do.
std::optional<std::string> PortLockPath(const std::string& devicePath);

// The process id a lock file's contents name, in Qt's form (the id on the first line) or the
// UUCP ASCII form ("%10d\n"); nothing where they name none.
std::optional<long> LockOwner(const std::string& contents);
