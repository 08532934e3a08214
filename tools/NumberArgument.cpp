#include "NumberArgument.h"

#include <cerrno>
#include <cstdlib>

bool ParseNumberArgument(const std::string& text, long max, long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value <= max;
}
