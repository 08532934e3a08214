// The frame text codec: any bytes written in the escape form read back to the same bytes, and any
// text either reads (and its bytes survive the same round trip) or fails keeping nothing, with the
// fault inside the text.
#include "FuzzProperty.h"
#include "reading/FrameText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void RoundTrips(std::string_view bytes) {
    const std::string escaped = FrameEscapeForm(bytes);
    for (const char c : escaped)
        Check(c >= 0x20 && c < 0x7F); // plain printable ASCII
    const FrameTextParse back = ParseFrameText(escaped);
    Check(back.Ok() && back.bytes == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    RoundTrips(input);

    const FrameTextParse parsed = ParseFrameText(input);
    if (parsed.Ok()) {
        Check(parsed.bytes.size() <= input.size()); // every escape stands for one byte or more text
        RoundTrips(parsed.bytes);
    } else {
        Check(parsed.bytes.empty() && parsed.errorOffset < input.size());
    }
    return 0;
}
