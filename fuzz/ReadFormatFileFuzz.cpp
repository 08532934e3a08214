// Any file reads as at most 255 characters without a NUL and decodes without failing, and
// writing what was read and reading it again gives the same text: the two line-end translations
// undo each other.
#include "FuzzProperty.h"
#include "files/FormatFile.h"
#include "format/FormatMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Files live in memory where possible, so a save's sync to disk costs nothing. The folder goes
// when the run ends.
class WorkFolder {
public:
    WorkFolder() {
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        m_path = base / ("pelorin-fuzz-" + std::to_string(getpid()));
        fs::create_directories(m_path);
    }
    ~WorkFolder() {
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

const fs::path& Folder() {
    static const WorkFolder folder;
    return folder.Path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path path = Folder() / "input.mv4";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Check(static_cast<bool>(out));
    }

    const FormatFileText read = ReadFormatFile(path);
    Check(read.HasText() && read.text.size() <= kFormatFileMaxCharacters &&
          read.text.find('\0') == std::string::npos);

    FormatFields format;
    DecodeFormat(read.text, format);

    const fs::path again = Folder() / "again.mv4";
    Check(!WriteFormatFile(again, read.text));
    const FormatFileText reread = ReadFormatFile(again);
    Check(reread.HasText() && reread.text == read.text);
    return 0;
}
