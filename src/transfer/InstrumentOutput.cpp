#include "InstrumentOutput.h"

namespace {

bool EndsARecord(char c) {
    return c == '\r' || c == '\n' || c == '\x02' || c == '\x03';
}

} // namespace

void InstrumentOutput::Heard(std::string_view bytes) {
    for (const char c : bytes) {
        if (EndsARecord(c)) {
            RecordEnded();
        } else if (m_length < kLongest) {
            ++m_length;
        }
    }
}

// CR LF, ETX STX and the like end one record and open the next with nothing in between; an
// empty record is no record.
void InstrumentOutput::RecordEnded() {
    const std::size_t length = m_length;
    m_length = 0;
    if (length == 0)
        return;
    if (length < kShortest || length >= kLongest) {
        m_sameInARow = 0;
        m_lastLength = 0;
        return;
    }
    m_sameInARow = length == m_lastLength ? m_sameInARow + 1 : 1;
    m_lastLength = length;
    if (m_sameInARow >= kRecordsInARow)
        m_seen = true;
}
