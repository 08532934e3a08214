// Device names, named pipes, attributes, hard links and share modes as Windows has them.
#include "FormatFileFixture.h"

#include "files/FormatFile.h"
#include "files/NotAFile.h"
#include "format/FormatMessage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <windows.h>

namespace {

// The system's identity of the file a name leads to, and what it knows of it.
BY_HANDLE_FILE_INFORMATION InformationOf(const fs::path& path) {
    BY_HANDLE_FILE_INFORMATION information{};
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    GetFileInformationByHandle(file, &information);
    CloseHandle(file);
    return information;
}

unsigned long long FileIndexOf(const fs::path& path) {
    const BY_HANDLE_FILE_INFORMATION information = InformationOf(path);
    return (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) |
           information.nFileIndexLow;
}

// The server end of a named pipe, waiting for a client that must never come.
class PipeServer {
public:
    explicit PipeServer(const std::wstring& name)
        : m_pipe(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                  PIPE_TYPE_BYTE, 1, 512, 512, 0, nullptr)) {}
    ~PipeServer() {
        if (m_pipe != INVALID_HANDLE_VALUE)
            CloseHandle(m_pipe);
    }
    bool listening() const { return m_pipe != INVALID_HANDLE_VALUE; }

    // A client that connected, even one gone again, makes the wait for a client end at once.
    bool sawNoClient() const {
        OVERLAPPED wait{};
        wait.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        const bool pending = !ConnectNamedPipe(m_pipe, &wait) && GetLastError() == ERROR_IO_PENDING;
        CancelIo(m_pipe);
        CloseHandle(wait.hEvent);
        return pending;
    }

private:
    HANDLE m_pipe;
};

} // namespace

TEST_F(FormatFile, DevicesAndNamedPipesAreRefusedWithoutOpeningThem) {
    const std::wstring pipeName =
        L"\\\\.\\pipe\\pelorin-test-" + std::to_wstring(GetCurrentProcessId());
    PipeServer server(pipeName);
    ASSERT_TRUE(server.listening());
    const struct {
        const char* name;
        fs::path path;
        NotAFile kind;
    } cases[] = {
        {"NUL", "NUL", NotAFile::Device},
        {"CON", "CON", NotAFile::Device},
        {"COM1", "COM1", NotAFile::Device},
        {"NUL inside a folder", m_folder / "NUL", NotAFile::Device},
        {"device namespace", L"\\\\.\\NUL", NotAFile::Device},
        {"named pipe", pipeName, NotAFile::Pipe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNotAFile(c.path, c.kind);
    }
    EXPECT_TRUE(server.sawNoClient());
    EXPECT_TRUE(Entries(m_folder).empty());
}

TEST_F(FormatFile, SavingReplacesTheFileAndKeepsItsAttributes) {
    const fs::path path = m_folder / "hidden.mv4";
    Store(path, "old");
    const DWORD attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes));
    const unsigned long long oldFile = FileIndexOf(path);

    ASSERT_FALSE(WriteFormatFile(path, EncodeFormat(Defaults())));

    EXPECT_EQ(Load(path), kDefaultStored);
    EXPECT_EQ(GetFileAttributesW(path.c_str()), attributes);
    EXPECT_NE(FileIndexOf(path), oldFile); // replaced, not written over
    EXPECT_EQ(Entries(m_folder), std::set<std::string>{"hidden.mv4"});
}

TEST_F(FormatFile, ReadOnlyFileIsRefusedAndKept) {
    const fs::path path = m_folder / "read-only.mv4";
    Store(path, "old read-only file");
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));

    const std::error_code error = WriteFormatFile(path, EncodeFormat(Defaults()));

    EXPECT_EQ(error, std::errc::permission_denied) << error.message();
    EXPECT_EQ(Load(path), "old read-only file");
    EXPECT_EQ(Entries(m_folder), std::set<std::string>{"read-only.mv4"});
}

TEST_F(FormatFile, FileWithAnotherHardLinkIsWrittenInPlace) {
    const fs::path path = m_folder / "linked.mv4";
    const fs::path other = m_folder / "other-name.mv4";
    Store(path, "old content that is longer than the new one, byte for byte, " + kDefaultStored);
    ASSERT_TRUE(CreateHardLinkW(other.c_str(), path.c_str(), nullptr));
    const unsigned long long file = FileIndexOf(path);

    ASSERT_FALSE(WriteFormatFile(path, EncodeFormat(Defaults())));

    EXPECT_EQ(Load(path), kDefaultStored);
    EXPECT_EQ(Load(other), kDefaultStored);
    EXPECT_EQ(FileIndexOf(path), file);
    EXPECT_EQ(InformationOf(path).nNumberOfLinks, 2u);
    EXPECT_EQ(Entries(m_folder), (std::set<std::string>{"linked.mv4", "other-name.mv4"}));
}

TEST_F(FormatFile, FileOpenInAnotherProgramIsWrittenInPlaceOrRefusedAsItLets) {
    const struct {
        const char* name;
        DWORD share; // what the other program lets others do while it has the file open
        bool saved;
    } cases[] = {
        {"lets it be written, not replaced", FILE_SHARE_READ | FILE_SHARE_WRITE, true},
        {"lets it be read only", FILE_SHARE_READ, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = m_folder / "in-use.mv4";
        Store(path, "old content that is longer than the new one, byte for byte");
        const std::string old = Load(path);
        const unsigned long long file = FileIndexOf(path);
        const HANDLE other = CreateFileW(path.c_str(), GENERIC_READ, c.share, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);

        const std::error_code error = WriteFormatFile(path, EncodeFormat(Defaults()));
        CloseHandle(other);

        if (c.saved) {
            EXPECT_FALSE(error) << error.message();
            EXPECT_EQ(Load(path), kDefaultStored);
        } else {
            EXPECT_TRUE(error);
            EXPECT_EQ(Load(path), old);
        }
        EXPECT_EQ(FileIndexOf(path), file);
        EXPECT_EQ(Entries(m_folder), std::set<std::string>{"in-use.mv4"});
    }
}
