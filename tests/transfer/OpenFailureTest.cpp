#include "transfer/serial/OpenFailureDescription.h"
#include "transfer/serial/posix/DeviceFileFacts.h"

#include "support/PtyPeer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(OpenFailureDescription, DescriptionNamesDeviceReasonAndWhatToDo) {
    const DeviceOwnership uucp{"root", "uucp", false, true};
    struct Case {
        OpenFailureKind kind;
        const char* reason;
        const char* advice;
    } const cases[] = {
        {OpenFailureKind::Missing, "No such file or directory", "no such port"},
        {OpenFailureKind::NoPermission, "Permission denied", "group \"uucp\""},
        {OpenFailureKind::Busy, "Device or resource busy", "Another program is using the port"},
        {OpenFailureKind::NotATerminal, "Inappropriate ioctl for device",
         "/dev/ttyUSB0 is not a serial port."},
        {OpenFailureKind::Other, "Unsupported stop bits", ""},
    };
    for (const Case& c : cases) {
        const std::string text = OpenFailureDescription({c.kind, "/dev/ttyUSB0", "/dev/ttyUSB0",
                                                         Utf8Literal(c.reason), uucp})
                                     .English();
        SCOPED_TRACE(text);
        EXPECT_EQ(text.rfind("Cannot open /dev/ttyUSB0: ", 0), 0u);
        EXPECT_TRUE(Contains(text, c.reason));
        EXPECT_TRUE(Contains(text, c.advice));
    }
}

// Joining the owning group is advised only where it would give exactly the access needed.
TEST(OpenFailureDescription, PermissionAdviceFitsTheDevicesOwnership) {
    struct Case {
        const char* name;
        std::optional<DeviceOwnership> ownership;
        bool joinGroup;
        const char* advice;
    } const cases[] = {
        {"GroupWithReadWrite", DeviceOwnership{"root", "dialout", false, true}, true,
         "sudo adduser $USER dialout, then log in again"},
        {"RootGroup", DeviceOwnership{"root", "root", true, true}, false, "Only its owner (root)"},
        {"GroupWithoutWrite", DeviceOwnership{"root", "tty", false, false}, false,
         "Only its owner (root)"},
        {"OwnedByAUser", DeviceOwnership{"ann", "ann", false, false}, false,
         "Only its owner (ann)"},
        {"OwnershipUnknown", std::nullopt, false, "Your user may not open it"},
    };
    for (const Case& c : cases) {
        const std::string text =
            OpenFailureDescription({OpenFailureKind::NoPermission, "ttyUSB0", "/dev/ttyUSB0",
                                    Utf8Literal("Permission denied"), c.ownership})
                .English();
        SCOPED_TRACE(c.name + (": " + text));
        EXPECT_TRUE(Contains(text, c.advice));
        EXPECT_EQ(Contains(text, "adduser"), c.joinGroup);
        EXPECT_EQ(Contains(text, "an administrator must give your user access"), !c.joinGroup);
        EXPECT_EQ(Contains(text, "udev rule"), !c.joinGroup);
    }
}

class DeviceFileFacts : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("pelorin-diagnosis-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        file = folder / "device";
        std::ofstream(file) << "x";
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    fs::path file;
};

TEST_F(DeviceFileFacts, TellsMissingFilesAndFilesThatAreNoTerminal) {
    EXPECT_TRUE(DeviceMissing((folder / "none").string()));
    EXPECT_FALSE(DeviceMissing(file.string()));

    PtyPeer pty;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_TRUE(NotATerminal(file.string()));
    EXPECT_TRUE(NotATerminal("/dev/null"));
    EXPECT_TRUE(NotATerminal((folder / "fifo").string())); // and returns: no writer is waited for
    EXPECT_FALSE(NotATerminal(pty.DevicePath()));
    EXPECT_FALSE(NotATerminal((folder / "none").string())); // cannot tell
}

TEST_F(DeviceFileFacts, ReadsOwnerGroupAndTheGroupsRights) {
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    const std::string owner = ::getpwuid(status.st_uid)->pw_name;
    const std::string group = ::getgrgid(status.st_gid)->gr_name;
    struct Case {
        fs::perms mode;
        bool groupMayReadWrite;
    } const cases[] = {
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::group_write,
         true},
        {fs::perms::group_read | fs::perms::group_write, true},
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, false},
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write, false},
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
             fs::perms::others_write,
         false},
    };
    for (const Case& c : cases) {
        fs::permissions(file, c.mode);
        const std::optional<DeviceOwnership> ownership = ReadDeviceOwnership(file.string());
        ASSERT_TRUE(ownership);
        EXPECT_EQ(ownership->owner, owner);
        EXPECT_EQ(ownership->group, group);
        EXPECT_EQ(ownership->groupIsRoot, status.st_gid == 0);
        EXPECT_EQ(ownership->groupMayReadWrite, c.groupMayReadWrite) << static_cast<int>(c.mode);
    }
    EXPECT_FALSE(ReadDeviceOwnership((folder / "none").string()));
}

} // namespace
