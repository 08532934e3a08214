// A reading of any format against any frame, or none, writes JSON that parses, as JSON and as
// UTF-8, with the frame, the seven groups and the problems in their places.
#include "FuzzProperty.h"
#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "reading/FormatReading.h"
#include "reading/ReadingJson.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The defaults with a few values changed, so that most readings find a frame to read.
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    const auto changes = input.ConsumeIntegralInRange<int>(0, 8);
    for (int i = 0; i < changes; ++i) {
        const FieldRow& row =
            kFieldTable[input.ConsumeIntegralInRange<std::size_t>(0, kFieldCount - 1)];
        if (row.IsFlag())
            format.*row.flag = input.ConsumeIntegral<std::int32_t>();
        else
            format.*row.text = input.ConsumeRandomLengthString(12);
    }
    std::optional<std::string> frame;
    if (input.ConsumeBool())
        frame = input.ConsumeRemainingBytesAsString();

    const FormatReading reading =
        frame ? ReadFormat(format, std::string_view(*frame)) : ReadFormat(format, std::nullopt);
    const std::string json = ReadingJson(reading);
    Check(json.find('\n') == std::string::npos); // one line
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    Check(!parsed.is_discarded() && parsed.is_object());
    Check(frame ? parsed.at("frame").is_object() : parsed.at("frame").is_null());
    Check(parsed.at("groups").is_array() && parsed.at("groups").size() == reading.groups.size());
    Check(parsed.at("problems").is_array() &&
          parsed.at("problems").size() == reading.problems.size());
    if (frame)
        Check(parsed.at("frame").at("length") == reading.frame->text.size());
    return 0;
}
