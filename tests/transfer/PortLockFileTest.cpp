#include "transfer/serial/posix/PortLockFile.h"
#include "transfer/serial/posix/PortLockRefusal.h"
#include "transfer/serial/posix/PosixSerialControl.h"

#include "support/PtyPeer.h"
#include "support/SerialFailure.h"

#include <QSerialPort>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Line(const std::string& text, int index) {
    std::istringstream lines(text);
    std::string line;
    for (int i = 0; i <= index; ++i)
        std::getline(lines, line);
    return line;
}

// The id of a process that has ended, as a stale lock holds it.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

const char* const kBusy = "Another program is using the port";

using Refusal = PortLockFile::Refusal;

// A process of this program that lives until the test ends.
struct LiveProcess {
    LiveProcess() : pid(::fork()) {
        if (pid == 0)
            for (;;)
                ::pause();
    }
    ~LiveProcess() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;
    const pid_t pid;
};

// A lock folder of the test's own, and the lock of a device that need not exist, in it.
struct LockFolder {
    LockFolder() {
        std::string name = ::testing::TempDir() + "pelorin-locks-XXXXXX";
        path = ::mkdtemp(name.data());
        ::chmod(path.c_str(),
                01777); // as lock folders are: anyone may write, no one removes others'
    }
    ~LockFolder() { std::filesystem::remove_all(path); }
    LockFolder(const LockFolder&) = delete;
    LockFolder& operator=(const LockFolder&) = delete;

    std::vector<std::string> Folders() const { return {path}; }
    std::string Lock() const { return path + "/" + PortLockName(kDevice); }
    std::unique_ptr<PortLockFile> Take(Refusal& refusal) const {
        return PortLockFile::Take(kDevice, refusal, Folders());
    }
    // What is left in the folder.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename());
        return names;
    }

    static constexpr const char* kDevice = "/dev/ttyPelorinLockTest";
    std::string path;
};

// This process's own lock contents, naming another process and program.
std::string QtFormLock(long pid, const std::string& program) {
    LockFolder folder;
    Refusal refusal;
    const auto lock = folder.Take(refusal);
    std::string contents = FileText(folder.Lock());
    const std::size_t afterProgram = contents.find('\n', contents.find('\n') + 1);
    return std::to_string(pid) + "\n" + program + contents.substr(afterProgram);
}

std::string ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").filename();
}

// Runs `step` in a child process with the rights of nobody (the test runs as root), and gives
// what the child returned; -1 where the child could not drop root's rights.
int AsNobody(const std::function<int()>& step) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(255);
        ::_exit(step());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

TEST(PortLockFile, NamedAfterThePortAsQtSerialPortNamesIt) {
    EXPECT_EQ(PortLockName("/dev/ttyUSB0"), "LCK..ttyUSB0");
    EXPECT_EQ(PortLockName("/dev/pts/5"), "LCK..pts_5");
    EXPECT_EQ(PortLockName("/tmp/a/port"), "LCK.._tmp_a_port");
}

TEST(PortLockFile, TheOwnerIsReadFromQtsAndUucpsForms) {
    struct Case {
        const char* contents;
        std::optional<long> owner;
    } const cases[] = {
        {"4242\npelorin-cli\nhost\nid\nboot\n", 4242},
        {"      4242\n", 4242},
        {"4242", 4242},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {"0\n", std::nullopt},
        {"-5\n", std::nullopt},
        {"42x\n", std::nullopt},
        {"pelorin\n4242\n", std::nullopt},
        {"99999999999999999999\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        EXPECT_EQ(LockOwner(c.contents), c.owner);
    }
}

// A Qt program and this control keep each other off a port, whichever came first, and the lock
// file says who holds it for as long as the port is open.
TEST(PortLockFile, QtSerialPortAndTheControlKeepEachOtherOff) {
    PtyPeer peer;
    const std::string lock = *PortLockPath(peer.PortPath());
    PosixSerialControl control;
    control.SetPortName(peer.PortPath());
    {
        QSerialPort qt(QString::fromStdString(peer.PortPath()));
        ASSERT_TRUE(qt.open(QIODevice::ReadWrite));
        ASSERT_TRUE(std::filesystem::exists(lock)); // the same file as Qt's
        const std::string busy = FailureOf([&] { control.setOpen(true); });
        EXPECT_TRUE(Contains(busy, "Cannot open " + peer.PortPath() + ": the port is locked by " +
                                       ThisProgram() + " (pid " + std::to_string(::getpid()) +
                                       "): " + lock + "."))
            << busy;
        EXPECT_FALSE(control.isOpen());
    }
    control.setOpen(true);
    ASSERT_TRUE(control.isOpen());
    const std::string contents = FileText(lock);
    EXPECT_EQ(Line(contents, 0), std::to_string(::getpid()));
    EXPECT_EQ(Line(contents, 1), ThisProgram());
    {
        QSerialPort qt(QString::fromStdString(peer.PortPath()));
        EXPECT_FALSE(qt.open(QIODevice::ReadWrite));
        EXPECT_EQ(qt.error(), QSerialPort::PermissionError);
    }
    control.setOpen(false);
    EXPECT_FALSE(std::filesystem::exists(lock));
    QSerialPort qt(QString::fromStdString(peer.PortPath()));
    EXPECT_TRUE(qt.open(QIODevice::ReadWrite));
}

// A lock is stale when its process has ended, or when its number now runs another program than
// the lock names (as QLockFile judges it); a live owner's lock, one that tells no process, and
// one of another host are respected and left as they are, each refusal naming the lock. A
// process of an earlier boot of this machine has ended, whatever runs under its number now.
TEST(PortLockFile, ALockIsStaleWhenItsProcessHasEndedOrRunsAnotherProgram) {
    const LiveProcess living;
    const pid_t ended = EndedProcess();
    const std::string pid = std::to_string(living.pid);
    const std::string endedPid = std::to_string(ended);
    std::string earlierBoot = QtFormLock(living.pid, ThisProgram());
    earlierBoot.insert(earlierBoot.rfind('\n', earlierBoot.size() - 2) + 1, "earlier-");
    struct Case {
        const char* name;
        std::string contents;
        std::string refusal; // what the refusal says after "Cannot open <device>: "; none opens
    } const cases[] = {
        {"QtFormEnded", QtFormLock(ended, ThisProgram()), ""},
        {"UucpFormEnded", std::string(10 - endedPid.size(), ' ') + endedPid + "\n", ""},
        {"QtFormPidGivenToAnotherProgram", QtFormLock(living.pid, "pelorin-cli"), ""},
        {"QtFormOfAnEarlierBoot", earlierBoot, ""},
        {"QtFormLiving", QtFormLock(living.pid, ThisProgram()),
         "the port is locked by " + ThisProgram() + " (pid " + pid + "): "},
        {"QtFormLivingNamedByPath", QtFormLock(living.pid, "/usr/bin/" + ThisProgram()),
         "the port is locked by /usr/bin/" + ThisProgram() + " (pid " + pid + "): "},
        {"UucpFormLiving", std::string(10 - pid.size(), ' ') + pid + "\n",
         "the port is locked by the process " + pid + ": "},
        {"AnotherHostsEnded", endedPid + "\nminicom\nanother-host.example\n",
         "the port is locked by minicom (pid " + endedPid + "): "},
        {"ProgramNotShowable",
         pid + "\nmini\x1b[2Jcom" + std::string(60, 'x') + "\nanother-host.example\n",
         "the port is locked by mini?[2Jcom" + std::string(29, 'x') + " (pid " + pid + "): "},
        {"Empty", "", "the port's lock file is empty: "},
        {"NoProcess", "held\n", "the port's lock file names no process: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockFolder folder;
        std::ofstream(folder.Lock()) << c.contents;
        Refusal refusal;
        auto lock = folder.Take(refusal);
        if (c.refusal.empty()) {
            ASSERT_TRUE(lock);
            EXPECT_EQ(Line(FileText(folder.Lock()), 0), std::to_string(::getpid()));
            lock.reset();
            EXPECT_TRUE(folder.Names().empty());
        } else {
            EXPECT_FALSE(lock);
            const std::string text = PortLockRefusalText(refusal, "ttyX").English();
            EXPECT_EQ(text.rfind("Cannot open ttyX: " + c.refusal + folder.Lock() + ". ", 0), 0u)
                << text;
            EXPECT_EQ(FileText(folder.Lock()), c.contents);
        }
    }
}

// Anyone may put anything at a lock path: it is looked at, never opened when it is no file,
// never followed, never waited on (a named pipe would block the open for good), and refused
// with what it is.
TEST(PortLockFile, WhatIsNoLockFileIsRefusedWithoutOpeningIt) {
    struct Case {
        const char* name;
        std::function<void(const LockFolder&)> make;
        const char* found;
    } const cases[] = {
        {"NamedPipe", [](const LockFolder& f) { ::mkfifo(f.Lock().c_str(), 0666); },
         "a named pipe"},
        {"LinkToANamedPipe",
         [](const LockFolder& f) {
             ::mkfifo((f.path + "/pipe").c_str(), 0666);
             ::symlink((f.path + "/pipe").c_str(), f.Lock().c_str());
         },
         "a symbolic link"},
        {"LinkToAStaleLock",
         [](const LockFolder& f) {
             std::ofstream(f.path + "/stale") << EndedProcess() << "\n";
             ::symlink((f.path + "/stale").c_str(), f.Lock().c_str());
         },
         "a symbolic link"},
        {"Folder", [](const LockFolder& f) { ::mkdir(f.Lock().c_str(), 0777); }, "a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockFolder folder;
        c.make(folder);
        const std::vector<std::string> before = folder.Names();
        Refusal refusal;
        EXPECT_FALSE(folder.Take(refusal));
        EXPECT_EQ(PortLockRefusalText(refusal, "ttyX").English(),
                  std::string("Cannot open ttyX: in place of the port's lock file there is ") +
                      c.found + ": " + folder.Lock() +
                      ". Remove it if no program is using the port.");
        EXPECT_EQ(folder.Names(), before); // nothing followed, nothing left
    }
}

// The control on a port whose lock path holds a named pipe: refused at once, the pipe untouched.
TEST(PortLockFile, TheControlRefusesANamedPipeAtTheLockPath) {
    PtyPeer peer;
    const std::string lock = *PortLockPath(peer.PortPath());
    ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
    PosixSerialControl control;
    control.SetPortName(peer.PortPath());
    const std::string failure = FailureOf([&] { control.setOpen(true); });
    EXPECT_TRUE(Contains(failure, "there is a named pipe: " + lock)) << failure;
    EXPECT_FALSE(control.isOpen());
    struct stat found {};
    EXPECT_EQ(::lstat(lock.c_str(), &found), 0);
    EXPECT_TRUE(S_ISFIFO(found.st_mode));
    std::filesystem::remove(lock);
}

// No folder to lock in: the refusal says so and names where the lock belongs.
TEST(PortLockFile, NoUsableLockFolderIsSaid) {
    LockFolder folder;
    std::ofstream(folder.path + "/file") << "x";
    const std::vector<std::string> folders = {folder.path + "/missing", folder.path + "/file"};
    Refusal refusal;
    EXPECT_FALSE(PortLockFile::Take("/dev/ttyPelorinLockTest", refusal, folders));
    const std::string text = PortLockRefusalText(refusal, "ttyX").English();
    EXPECT_EQ(text.rfind("Cannot open ttyX: your user may not make the port's lock file in " +
                             folders.front() + " or any other lock folder.",
                         0),
              0u)
        << text;
}

// The lock is written whole before it appears under its name: a write that fails (here at the
// file size limit) leaves nothing behind, no lock and no file of its own.
TEST(PortLockFile, ALockThatCannotBeWrittenWholeLeavesNothing) {
    LockFolder folder;
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Refusal refusal;
        const bool taken = static_cast<bool>(folder.Take(refusal));
        const bool said =
            Contains(PortLockRefusalText(refusal, "ttyX").English(),
                     "cannot make the port's lock file " + folder.Lock() + ": File too large.");
        ::_exit(!taken && said ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(folder.Names().empty());
}

// Programs that find one stale lock at once: exactly one of them takes the port each time.
TEST(PortLockFile, OfManyReplacingOneStaleLockOneTakesIt) {
    constexpr int kRounds = 50;
    constexpr int kTakers = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        LockFolder folder;
        std::ofstream(folder.Lock()) << EndedProcess() << "\n";
        int go[2], results[2], release[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(results), 0);
        ASSERT_EQ(::pipe(release), 0);
        std::vector<pid_t> takers;
        for (int k = 0; k < kTakers; ++k) {
            const pid_t child = ::fork();
            if (child == 0) {
                char byte = 0;
                ::close(go[1]);
                ::close(release[1]);
                if (::read(go[0], &byte, 1) != 0)
                    ::_exit(1);
                Refusal refusal;
                {
                    auto lock = folder.Take(refusal);
                    byte = lock ? 'T' : 'R';
                    if (::write(results[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 0)
                        ::_exit(1);
                }
                ::_exit(0);
            }
            takers.push_back(child);
        }
        ::close(go[0]);
        ::close(results[1]);
        ::close(go[1]); // all start at once
        std::string outcomes;
        char byte = 0;
        while (outcomes.size() < kTakers && ::read(results[0], &byte, 1) == 1)
            outcomes += byte;
        ::close(release[1]);
        for (const pid_t taker : takers)
            ::waitpid(taker, nullptr, 0);
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 'T'), 1) << outcomes;
        EXPECT_TRUE(folder.Names().empty()); // the winner's lock went with it
        for (const int end : {results[0], release[0]})
            ::close(end);
    }
}

// A user's own lock is kept from another user: a live process this user may not signal (EPERM)
// lives, and a stale lock in a sticky folder that this user may not remove is said to be one.
TEST(PortLockFile, AnotherUsersLockIsRespectedAndItsStaleLockNamed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the lock and its process to another user";
    LockFolder folder;
    const std::string owner = std::to_string(::getpid());
    struct Case {
        const char* name;
        std::string contents;
        std::string refusal;
    } const cases[] = {
        {"LiveProcessOfAnotherUser", QtFormLock(::getpid(), ThisProgram()),
         "the port is locked by " + ThisProgram() + " (pid " + owner + "): "},
        {"StaleInAStickyFolder", std::to_string(EndedProcess()) + "\n",
         "the program that locked the port has ended (pid "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder.Lock()) << c.contents;
        const int said = AsNobody([&] {
            Refusal refusal;
            const bool taken = static_cast<bool>(folder.Take(refusal));
            const std::string text = PortLockRefusalText(refusal, "ttyX").English();
            return !taken && Contains(text, "Cannot open ttyX: " + c.refusal) &&
                           Contains(text, folder.Lock())
                       ? 0
                       : 1;
        });
        EXPECT_EQ(said, 0);
        EXPECT_EQ(FileText(folder.Lock()), c.contents);
    }
}

// A program that locks the device itself with flock() (picocom) holds the port.
TEST(PortLockFile, ADeviceFlockedByAnotherProgramIsInUse) {
    PtyPeer peer;
    const int holder = ::open(peer.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    PosixSerialControl control;
    control.SetPortName(peer.PortPath());
    const std::string busy = FailureOf([&] { control.setOpen(true); });
    EXPECT_TRUE(
        Contains(busy, "Cannot open " + peer.PortPath() + ": Device or resource busy. " + kBusy))
        << busy;
    EXPECT_FALSE(control.isOpen());
    EXPECT_FALSE(std::filesystem::exists(*PortLockPath(peer.PortPath())));
    ::close(holder);
    control.setOpen(true);
    EXPECT_TRUE(control.isOpen());
}

} // namespace
