// Pipes, sockets and devices are refused by both opening and saving, without waiting for another
// program and without being replaced by a file.
#include "FormatFileFixture.h"

#include "support/BoundSocket.h"

#include "files/FormatFile.h"
#include "files/NotAFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ends the test program if a step waits for good, so that the fault shows at once.
class HangRescue {
public:
    HangRescue() { alarm(10); }
    ~HangRescue() { alarm(0); }
};

} // namespace

TEST_F(FormatFile, PipeSocketAndDeviceAreRefusedWithoutWaiting) {
    const fs::path pipe = m_folder / "pipe.mv4";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    const fs::path socketPath = m_folder / "socket.mv4";
    BoundSocket socket(socketPath);
    ASSERT_TRUE(socket.bound());
    fs::create_symlink("pipe.mv4", m_folder / "to-pipe.mv4");
    const std::set<std::string> before = Entries(m_folder);

    const struct {
        const char* name;
        fs::path path;
        NotAFile kind;
    } cases[] = {
        {"pipe", pipe, NotAFile::Pipe},
        {"link to a pipe", m_folder / "to-pipe.mv4", NotAFile::Pipe},
        {"socket", socketPath, NotAFile::Socket},
        {"character device", "/dev/null", NotAFile::Device},
        {"endless device", "/dev/zero", NotAFile::Device},
    };
    HangRescue rescue;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNotAFile(c.path, c.kind);
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_TRUE(fs::is_socket(fs::symlink_status(socketPath)));
    EXPECT_TRUE(fs::is_symlink(m_folder / "to-pipe.mv4"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Entries(m_folder), before);
}
