// Saves that cannot, or must not, replace the file by renaming a new one over it: the file is
// written where it is, and stays the same file with the same owner, group and links.
#include "FormatFileFixture.h"
#include "PosixFileFixture.h"

#include "files/FormatFile.h"
#include "format/FormatMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include <unistd.h>

namespace {

// A name of 250 characters: allowed, but a temporary name beside it is not.
const std::string kLongName = std::string(246, 'n') + ".mv4";

struct InPlaceCase {
    const char* name;
    bool asOrdinaryUser;
    // Makes the file (and whatever stands around it) under folder and gives its path.
    std::function<fs::path(const fs::path& folder)> make;
};

fs::path MakeFile(const fs::path& path, uid_t owner, gid_t group) {
    Store(path, "old content that is longer than the new one, byte for byte, " + kDefaultStored);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    EXPECT_EQ(chown(path.c_str(), owner, group), 0) << path;
    return path;
}

} // namespace

TEST_F(FormatFile, SaveThatCannotReplaceWritesTheSameFileInPlace) {
    if (geteuid() != 0)
        GTEST_SKIP() << "making files of other users needs root";
    const std::vector<InPlaceCase> cases = {
        {"folder takes no new name, the file may be written", true,
         [](const fs::path& folder) {
             const fs::path closed = folder / "closed";
             fs::create_directory(closed);
             const fs::path path = MakeFile(closed / "own.mv4", kOrdinaryUser, 0);
             fs::permissions(closed, fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
             return path;
         }},
        {"another user's file in a sticky folder", true,
         [](const fs::path& folder) {
             const fs::path sticky = folder / "sticky";
             fs::create_directory(sticky);
             fs::permissions(sticky, fs::perms::all | fs::perms::sticky_bit);
             return MakeFile(sticky / "root's.mv4", 0, 0);
         }},
        {"another user's file", false,
         [](const fs::path& folder) {
             return MakeFile(folder / "user's.mv4", kOrdinaryUser, kOrdinaryUser);
         }},
        {"own file of a group the user is not in", true,
         [](const fs::path& folder) {
             return MakeFile(folder / "group.mv4", kOrdinaryUser, kOtherGroup);
         }},
        {"another hard link to the file", false,
         [](const fs::path& folder) {
             const fs::path path = MakeFile(folder / "linked.mv4", 0, 0);
             fs::create_hard_link(path, folder / "other-name.mv4");
             return path;
         }},
        {"temporary name too long", false,
         [](const fs::path& folder) { return MakeFile(folder / kLongName, 0, 0); }},
    };
    for (const InPlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = c.make(m_folder);
        const fs::path where = path.parent_path();
        const std::set<std::string> entries = Entries(where);
        const struct stat before = StatusOf(path);

        std::error_code error;
        if (c.asOrdinaryUser) {
            Unprivileged user;
            ASSERT_TRUE(user.Active());
            error = WriteFormatFile(path, EncodeFormat(Defaults()));
        } else {
            error = WriteFormatFile(path, EncodeFormat(Defaults()));
        }

        ASSERT_FALSE(error) << error.message();
        EXPECT_EQ(Load(path), kDefaultStored);
        const struct stat after = StatusOf(path);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(Entries(where), entries);
    }
    EXPECT_EQ(Load(m_folder / "other-name.mv4"), kDefaultStored);
}

TEST_F(FormatFile, NewFileWhoseTemporaryNameWouldBeTooLongIsCreated) {
    const fs::path path = m_folder / kLongName;
    ASSERT_FALSE(WriteFormatFile(path, EncodeFormat(Defaults())));
    EXPECT_EQ(Load(path), kDefaultStored);
    EXPECT_EQ(Entries(m_folder), std::set<std::string>{kLongName});

    // A name too long in itself is still refused, with the system's reason.
    const std::error_code error = WriteFormatFile(m_folder / (kLongName + "-and-more"), "x\n");
    EXPECT_EQ(error, std::errc::filename_too_long) << error.message();
    EXPECT_EQ(Entries(m_folder), std::set<std::string>{kLongName});
}

TEST_F(FormatFile, WriteInPlaceCutShortReportsTheReason) {
    // A hard link keeps the save in place.
    const fs::path path = m_folder / "linked.mv4";
    Store(path, "old");
    fs::create_hard_link(path, m_folder / "other-name.mv4");
    const ino_t file = StatusOf(path).st_ino;

    std::error_code error;
    {
        FileSizeLimit limit(50);
        ASSERT_TRUE(limit.Active());
        error = WriteFormatFile(path, EncodeFormat(Defaults()));
    }

    EXPECT_EQ(error, std::errc::file_too_large) << error.message();
    EXPECT_EQ(StatusOf(path).st_ino, file);
    EXPECT_EQ((std::set<std::string>{"linked.mv4", "other-name.mv4"}), Entries(m_folder));
}
