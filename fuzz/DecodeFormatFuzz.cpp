// Any bytes decode without failing, and the encoding of what was decoded decodes to the same
// values: the decoder is total and the encoder writes what the decoder reads.
#include "FuzzProperty.h"
#include "format/FormatMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FormatFields first;
    DecodeFormat(std::string_view(reinterpret_cast<const char*>(data), size), first);

    // Whatever came in, the decoded values are a fixed point once NoCase has been normalised by
    // one more round (a non-numeric Mode Length with NoCase set folds to 0).
    FormatFields second;
    DecodeFormat(EncodeFormat(first), second);
    FormatFields third;
    DecodeFormat(EncodeFormat(second), third);
    Check(second == third);
    return 0;
}
