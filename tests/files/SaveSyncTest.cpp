// A save is on disk before it is reported done: the new content is synced before it takes the
// file's name, and the folder after, so that a power cut leaves the old file or the new one.
// Only a trace of the system calls shows this, so this program defines fsync itself: every call
// of the file store's lands here first, is written down with what the synced name held at that
// moment, and then goes on to the system's fsync.
#include "FormatFileFixture.h"

#include "files/FileStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Synced {
    fs::path path;
    bool folder = false;
    std::string content;    // of a file, as it stood when synced
    std::string targetHeld; // what the saved name held at that moment ("-" when missing)
};

std::vector<Synced> g_synced;
fs::path g_target;

} // namespace

extern "C" int fsync(int fd) {
    char link[PATH_MAX] = {};
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(self.c_str(), link, sizeof link - 1);
    struct stat status {};
    if (length > 0 && fstat(fd, &status) == 0) {
        Synced synced{fs::path(std::string(link, static_cast<std::size_t>(length))),
                      S_ISDIR(status.st_mode),
                      {},
                      "-"};
        if (!synced.folder)
            synced.content = Load(synced.path);
        if (fs::exists(g_target))
            synced.targetHeld = Load(g_target);
        g_synced.push_back(std::move(synced));
    }
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return system(fd);
}

namespace {

const std::string kNew = "new content\r\n";

class SaveSync : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::canonical(fs::temp_directory_path()) /
                   ("pelorin-sync-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directory(m_folder);
        g_target = m_folder / "format.mv4";
        g_synced.clear();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Saves and checks the two syncs of a replacing save: the whole new content under a name of
    // its own while the target still held `before`, then the folder once the target holds it.
    void ExpectReplacedAndSynced(const std::string& before) {
        ASSERT_FALSE(StoreFile(g_target, kNew));
        ASSERT_EQ(g_synced.size(), 2u);
        const Synced& file = g_synced[0];
        EXPECT_FALSE(file.folder);
        EXPECT_EQ(file.path.parent_path(), m_folder);
        EXPECT_NE(file.path, g_target);
        EXPECT_EQ(file.content, kNew);
        EXPECT_EQ(file.targetHeld, before);
        const Synced& folder = g_synced[1];
        EXPECT_TRUE(folder.folder);
        EXPECT_EQ(folder.path, m_folder);
        EXPECT_EQ(folder.targetHeld, kNew);
        EXPECT_EQ(Load(g_target), kNew);
    }

    fs::path m_folder;
};

TEST_F(SaveSync, ANewFileIsSyncedBeforeItTakesItsNameAndTheFolderAfter) {
    ExpectReplacedAndSynced("-");
}

TEST_F(SaveSync, AReplacedFileIsSyncedBeforeItTakesTheNameAndTheFolderAfter) {
    Store(g_target, kDefaultStored);
    ExpectReplacedAndSynced(kDefaultStored);
}

// A file with a second link is written where it is: the file itself is synced once written.
TEST_F(SaveSync, AFileWrittenInPlaceIsSyncedWhole) {
    Store(g_target, kDefaultStored);
    fs::create_hard_link(g_target, m_folder / "other-name.mv4");
    ASSERT_FALSE(StoreFile(g_target, kNew));
    ASSERT_EQ(g_synced.size(), 1u);
    EXPECT_FALSE(g_synced[0].folder);
    EXPECT_EQ(g_synced[0].path, g_target);
    EXPECT_EQ(g_synced[0].content, kNew);
    EXPECT_EQ(Load(m_folder / "other-name.mv4"), kNew);
}

} // namespace
