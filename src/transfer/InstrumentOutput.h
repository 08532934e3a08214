#pragma once

#include "transfer/TransferTexts.h"

#include <cstddef>
#include <string>
#include <string_view>

// Whether what a port sends while the display is being woken looks like a weighing instrument's
// output rather than a display's answers. A display answers "Ready", "~", "*" and "Done"; an
// instrument repeats frames. The bytes are cut into records at CR, LF, STX and ETX, the markers
// instruments open and close frames with; three records in a row of one length, at least four
// characters each (the same line again and again, or frames whose weight changes), are an
// instrument's. Memory stays constant however much comes.
class InstrumentOutput {
public:
    void Heard(std::string_view bytes);
    bool LooksLikeInstrument() const { return m_seen; }

private:
    static constexpr std::size_t kShortest = 4;
    static constexpr std::size_t kLongest = 1024;
    static constexpr int kRecordsInARow = 3;

    void RecordEnded();

    std::size_t m_length = 0;     // of the record so far
    std::size_t m_lastLength = 0; // of the last record
    int m_sameInARow = 0;
    bool m_seen = false;
};

// What to tell the user then, %1 standing for the port; marked for translation, the front ends
// fill it in.
inline constexpr const char* kInstrumentPortText =
    PELORIN_TRANSFER_NOOP("InstrumentOutput", "%1 is sending what looks like a weighing "
                                              "instrument's output, not a display's answers: is "
                                              "this the instrument's port?");
