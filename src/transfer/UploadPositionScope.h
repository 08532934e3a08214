#pragma once

#include "UploadPosition.h"

#include <cstdint>

// A position of its own for one of several uploads that run side by side in one program: while
// the scope lives, the program-wide position is that upload's; leaving it stores the upload's
// value back and restores the one that was there before. Scopes nest, as event handling does.
class UploadPositionScope {
public:
    explicit UploadPositionScope(std::int32_t& own) : m_own(own), m_saved(UploadPosition::m_value) {
        UploadPosition::m_value = own;
    }
    ~UploadPositionScope() {
        m_own = UploadPosition::m_value;
        UploadPosition::m_value = m_saved;
    }
    UploadPositionScope(const UploadPositionScope&) = delete;
    UploadPositionScope& operator=(const UploadPositionScope&) = delete;

private:
    std::int32_t& m_own;
    std::int32_t m_saved;
};
