// Real files in a fresh temporary folder, and a way to act as an ordinary user, for the tests of
// format files.
#pragma once

#include "format/DefaultFormat.h"
#include "format/FormatFields.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

inline FormatFields Defaults() {
    FormatFields f;
    f.SetFromRecord(kDefaultFormat);
    return f;
}

// The default format as the Windows program stores it: its message with the final LF as CR LF.
inline const std::string kDefaultStored =
    "10,13,20,0,0,0,0,0,3,129,71,78,84,4,1,77,32,1,1,79,0,1,1,90,"
    "0,6,10,69,69,16,3,lb ,kg ,t  ,ton,oz ,g  ,   \r\r\n";

// The user that Unprivileged acts as, and a group it is not a member of.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOtherGroup = 100;

inline void Store(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string Load(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// What the system knows of a name without following a link; all zero when there is nothing.
inline struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status;
}

// A fresh folder per test, open to every user so that an unprivileged step can reach it.
class FormatFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pelorin-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::permissions(folder_, fs::perms::all);
    }

    void TearDown() override {
        // Give back write access to any folder a test closed, so that it can be removed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_))
            if (!entry.is_symlink() && entry.is_directory())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    fs::path folder_;
};

// Runs a step as an ordinary user when the tests run as root, whose access checks would
// otherwise never fail.
class Unprivileged {
public:
    Unprivileged() : wasRoot_(geteuid() == 0) {
        if (wasRoot_)
            active_ = seteuid(kOrdinaryUser) == 0;
        else
            active_ = true;
    }
    ~Unprivileged() {
        // Every later test needs root back; carrying on without it would mislead.
        if (wasRoot_ && active_ && seteuid(0) != 0)
            std::abort();
    }
    bool active() const { return active_; }

private:
    bool wasRoot_;
    bool active_ = false;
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
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_previousSignal)(int) = SIG_DFL;
    bool m_active = false;
};
