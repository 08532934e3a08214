// Saves and opens as users, groups, permission bits and a file size limit shape them on POSIX
// systems.
#include "FormatFileFixture.h"
#include "PosixFileFixture.h"

#include "files/FormatFile.h"
#include "format/FormatMessage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <unistd.h>

TEST_F(FormatFile, SavingKeepsTheReplacedFilesPermissionsAndGroup) {
    const fs::path path = m_folder / "mode.mv4";
    Store(path, "old");
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    const bool root = geteuid() == 0;
    if (root) { // a group the new file would not get by itself
        ASSERT_EQ(chown(path.c_str(), 0, kOtherGroup), 0);
    }
    const ino_t oldFile = StatusOf(path).st_ino;
    ASSERT_FALSE(WriteFormatFile(path, "new\n"));
    EXPECT_EQ(fs::status(path).permissions(), mode);
    EXPECT_NE(StatusOf(path).st_ino, oldFile); // replaced, not written over
    if (root) {
        EXPECT_EQ(StatusOf(path).st_gid, kOtherGroup);
    }
}

TEST_F(FormatFile, WriteCutShortLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path path = m_folder / "full.mv4";
    Store(path, "old content, byte for byte");
    const std::string old = Load(path);

    std::error_code error;
    {
        FileSizeLimit limit(50);
        ASSERT_TRUE(limit.Active());
        error = WriteFormatFile(path, EncodeFormat(Defaults()));
    }

    EXPECT_EQ(error, std::errc::file_too_large) << error.message();
    EXPECT_EQ(Load(path), old);
    EXPECT_EQ(Entries(m_folder), std::set<std::string>{"full.mv4"});
}

// The superuser may open any file for writing; a file that nobody may write is refused all the
// same.
TEST_F(FormatFile, ARootSaveRefusesAFileWithoutAnyWritePermission) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs the superuser";
    const fs::path path = m_folder / "read-only.mv4";
    Store(path, "old read-only file");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::set<std::string> before = Entries(m_folder);
    const std::error_code error = WriteFormatFile(path, EncodeFormat(Defaults()));
    EXPECT_EQ(error, std::errc::permission_denied) << error.message();
    EXPECT_EQ(error.message(), "Permission denied");
    EXPECT_EQ(Load(path), "old read-only file");
    EXPECT_EQ(Entries(m_folder), before);
}

TEST_F(FormatFile, NoAccessLeavesTheOldFileAndGivesTheReason) {
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::path closed = m_folder / "closed";
    fs::create_directory(closed);
    fs::permissions(closed, readOnly | fs::perms::owner_exec | fs::perms::group_exec |
                                fs::perms::others_exec);
    const fs::path othersReadOnly = m_folder / "others-read-only.mv4";
    Store(othersReadOnly, "old read-only file");
    fs::permissions(othersReadOnly, readOnly);
    // The user's own read-only file in a folder the user may write: replacing it would work.
    const fs::path ownReadOnly = m_folder / "own-read-only.mv4";
    Store(ownReadOnly, "old read-only file");
    fs::permissions(ownReadOnly, readOnly);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(ownReadOnly.c_str(), kOrdinaryUser, static_cast<gid_t>(-1)), 0);
    }
    const fs::path unreadable = m_folder / "unreadable.mv4";
    Store(unreadable, "secret");
    fs::permissions(unreadable, fs::perms::none);
    const std::set<std::string> before = Entries(m_folder);

    const fs::path refused[] = {closed / "new.mv4", othersReadOnly, ownReadOnly};
    std::vector<std::error_code> errors;
    FormatFileText read;
    {
        Unprivileged user;
        if (!user.Active())
            GTEST_SKIP() << "cannot drop privileges here";
        for (const fs::path& path : refused)
            errors.push_back(WriteFormatFile(path, EncodeFormat(Defaults())));
        read = ReadFormatFile(unreadable);
    }

    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(errors[i], std::errc::permission_denied)
            << refused[i] << ": " << errors[i].message();
    }
    EXPECT_TRUE(Entries(closed).empty());
    EXPECT_EQ(Load(othersReadOnly), "old read-only file");
    EXPECT_EQ(Load(ownReadOnly), "old read-only file");
    EXPECT_EQ(Entries(m_folder), before);
    EXPECT_FALSE(read.HasText());
    EXPECT_EQ(read.error, std::errc::permission_denied) << read.error.message();
}
