// Owners, groups, links counted by the system and file size limits, for the tests of format files
// that are about POSIX systems alone.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The user that Unprivileged acts as, and a group it is not a member of.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOtherGroup = 100;

// What the system knows of a name without following a link; all zero when there is nothing.
inline struct stat StatusOf(const std::filesystem::path& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status;
}

// Runs a step as an ordinary user when the tests run as root, whose access checks would
// otherwise never fail.
class Unprivileged {
public:
    Unprivileged() : m_wasRoot(geteuid() == 0) {
        if (m_wasRoot)
            m_active = seteuid(kOrdinaryUser) == 0;
        else
            m_active = true;
    }
    ~Unprivileged() {
        // Every later test needs root back; carrying on without it would mislead.
        if (m_wasRoot && m_active && seteuid(0) != 0)
            std::abort();
    }
    bool Active() const { return m_active; }

private:
    bool m_wasRoot;
    bool m_active = false;
};

// While it lives, a write stops at the given size of a file, as on a full disk, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
            return;
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
        if (m_active) // the write fails instead of ending the program
            m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        if (!m_active)
            return;
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    bool Active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_previousSignal)(int) = SIG_DFL;
    bool m_active = false;
};
