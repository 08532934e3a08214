#include "RecordFile.h"

#include "files/FileStore.h"

#include <algorithm>
#include <string_view>

std::error_code AppendRecord(const std::filesystem::path& path, const UploadRecord& record) {
    return AppendToFile(path, RecordLine(record));
}

std::error_code ReadRecords(const std::filesystem::path& path, RecordRead& read) {
    read = {};
    std::string bytes;
    if (const std::error_code error = ReadFileTail(path, kMostRecordBytes + 1, bytes))
        return error;
    std::string_view rest(bytes);
    // A read that began inside a line starts at the next one.
    if (bytes.size() > kMostRecordBytes) {
        const std::size_t first = rest.find('\n');
        rest.remove_prefix(first == std::string_view::npos ? rest.size() : first + 1);
    }
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.empty())
            continue;
        const std::optional<UploadRecord> record =
            line.size() <= kLongestRecordLine ? ReadRecordLine(line) : std::nullopt;
        if (record)
            read.records.push_back(*record);
        else
            ++read.damagedLines;
    }
    return {};
}

std::vector<UploadRecord> LastDonePerPort(const std::vector<UploadRecord>& records) {
    std::vector<UploadRecord> last;
    for (const UploadRecord& record : records) {
        if (record.outcome != "done")
            continue;
        const auto same =
            std::find_if(last.begin(), last.end(),
                         [&record](const UploadRecord& seen) { return seen.port == record.port; });
        if (same != last.end())
            *same = record;
        else
            last.push_back(record);
    }
    return last;
}
