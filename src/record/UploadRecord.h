#pragma once

#include "format/FormatFields.h"
#include "format/FormatMessage.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One upload to one port as the record keeps it. The port, the device and the values are the
// program's 8-bit text; the time, the format file's path and the version are UTF-8.
struct UploadRecord {
    std::string time;    // ISO 8601 with the offset from UTC: "2027-01-05T02:10:07+01:00"
    std::string port;    // as given
    std::string opened;  // the device path or network address the port stands for
    std::string format;  // the format file's path as shown, or "default"
    std::string sha256;  // of the characters sent (the message, CR LF included), lowercase hex
    FormatFields values; // the message's values, as the display reads them
    std::string outcome; // OutcomeText
    std::string version; // the program's
};

// The record of an upload of message to port that ended now with outcome.
UploadRecord RecordOfUpload(const std::string& port, const std::string& format,
                            const FormatMessage& message, const std::string& outcome,
                            const std::string& version);

// The record as one JSON line, its line end included: time, port, opened, format, sha256, the
// values keyed as show --json keys them, outcome, version.
std::string RecordLine(const UploadRecord& record);

// A line of a record read back; none when it is no record line (damaged, cut, or another file's).
std::optional<UploadRecord> ReadRecordLine(std::string_view line);

// The record as the window's table and pelorin-cli record show it, in UTF-8: time, port,
// opened, format, outcome, SHA-256.
inline constexpr std::size_t kRecordColumns = 6;
std::vector<std::string> RecordColumns(const UploadRecord& record);

// Lowercase hex SHA-256 of the characters.
std::string MessageDigest(const std::string& characters);

// What a port entry's text opens: a serial port's device path ("COM3" is /dev/ttyS2 on Linux),
// a network port's server address ("127.0.0.1:4001"); the text itself where it names neither.
std::string PortOpenedAs(const std::string& port);
