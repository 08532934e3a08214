#include "FormatLikeness.h"

#include "FormatFields.h"
#include "FormatMessage.h"

#include <algorithm>

std::size_t ValueCount(std::string_view text) {
    if (text.empty())
        return 0;
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
}

std::size_t FormatValueCount() {
    // The message of any format has them all; values that hold no comma keep the count exact.
    static const std::size_t count = ValueCount(EncodeFormat(FormatFields()));
    return count;
}

bool LooksLikeFormat(std::string_view text) {
    return ValueCount(text) == FormatValueCount();
}
