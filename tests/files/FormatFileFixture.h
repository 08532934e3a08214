// Real files in a fresh temporary folder, for the tests of format files on every platform.
#pragma once

#include "files/FormatFile.h"
#include "files/NotAFile.h"
#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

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

inline void Store(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string Load(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, in UTF-8 (read through the wide calls on Windows).
inline std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().u8string());
    return names;
}

// Opening and saving both refuse path with the given reason.
inline void ExpectNotAFile(const fs::path& path, NotAFile kind) {
    const FormatFileText read = ReadFormatFile(path);
    EXPECT_FALSE(read.HasText());
    EXPECT_EQ(read.error, kind) << read.error.message();
    const std::error_code saved = WriteFormatFile(path, EncodeFormat(Defaults()));
    EXPECT_EQ(saved, kind) << saved.message();
}

// A fresh folder per test, open to every user so that an unprivileged step can reach it.
class FormatFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        for (int attempt = 0; attempt < 16 && m_folder.empty(); ++attempt) {
            const fs::path candidate =
                fs::temp_directory_path() / ("pelorin-files-" + std::to_string(device()));
            if (fs::create_directory(candidate))
                m_folder = candidate;
        }
        ASSERT_FALSE(m_folder.empty());
        fs::permissions(m_folder, fs::perms::all);
    }

    void TearDown() override {
        if (m_folder.empty())
            return;
        // Give back write access to anything a test closed, so that it can be removed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder))
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_folder);
    }

    fs::path m_folder;
};
