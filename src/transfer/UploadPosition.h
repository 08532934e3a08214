#pragma once

#include <cstdint>

class UploadSession;
struct UploadPositionTestAccess;

// One value for the whole run of the program, shared by every upload session: the count of wake
// codes written while waking, and the index of the next message character during a transfer.
// It outlives every session; only the upload writes it, and a test may set its starting point.
// Each thread has its own, so that uploads run on several threads (pelorin-cli) never see each
// other's; a program with one thread, as the window is, has exactly one.
class UploadPosition {
public:
    static std::int32_t Value() noexcept { return m_value; }

private:
    friend class UploadSession;
    friend class UploadPositionScope;
    friend struct UploadPositionTestAccess; // defined by the tests alone

    inline static thread_local std::int32_t m_value = 0;
};
