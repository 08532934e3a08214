#pragma once

#include "UploadRecord.h"

#include <cstddef>
#include <filesystem>
#include <system_error>
#include <vector>

// A record file grows by one line per upload; what is read back is its end, bounded, and a line
// longer than any record line is no record.
inline constexpr std::size_t kMostRecordBytes = 32 << 20;
inline constexpr std::size_t kLongestRecordLine = 64 << 10;

// Appends the record's line in one write, safe beside other programs appending to the same file.
std::error_code AppendRecord(const std::filesystem::path& path, const UploadRecord& record);

// The records of the file, oldest first (the last kMostRecordBytes of it), and how many lines
// were not records.
struct RecordRead {
    std::vector<UploadRecord> records;
    std::size_t damagedLines = 0;
};
std::error_code ReadRecords(const std::filesystem::path& path, RecordRead& read);

// The last record of each port that ended done, in the order the ports first had one.
std::vector<UploadRecord> LastDonePerPort(const std::vector<UploadRecord>& records);
