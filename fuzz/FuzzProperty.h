#pragma once

#include <cstdlib>

// A property a target must keep; libFuzzer reports the input that breaks it as a crash.
inline void Check(bool property) {
    if (!property)
        std::abort();
}
