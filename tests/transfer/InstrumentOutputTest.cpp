#include "transfer/InstrumentOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Times(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

// What a port sent while the display was woken, in the chunks it came in.
TEST(InstrumentOutput, ThreeRecordsOfOneLengthInARowAreAnInstruments) {
    const struct {
        const char* name;
        std::vector<std::string> chunks;
        bool instrument;
    } cases[] = {
        {"frames the defaults fit", {Times("\n 1G       5.025lb \r", 3)}, true},
        {"a changing weight",
         {"\n 1G       5.025lb \r\n 1G       5.030lb \r", "\n 1GM      5.100lb \r"},
         true},
        {"header frames ending CR LF", {Times("ST,+00123.45  g\r\n", 3)}, true},
        {"STX to ETX", {Times("\x02+001234kg\x03", 3)}, true},
        {"split anywhere",
         {"\n 1G   ", "    5.025lb \r\n 1G       5.0", "25lb \r\n 1G", "x\r"},
         false},
        {"split anywhere, three",
         {"\n 1G   ", "    5.025lb \r\n 1G       5.0", "25lb \r\n 1G   ", "    5.025lb \r"},
         true},
        {"two frames only", {Times("\n 1G       5.025lb \r", 2)}, false},
        {"lengths that change", {"\nabcd\r\nabcde\r\nabcd\r\nabc123\r"}, false},
        {"short records", {Times("\nOK\r", 10)}, false},
        {"a display's answers", {"~", "*", "~~", "Done\r\n", "~\r\n", "~\r\n", "~\r\n"}, false},
        {"noise without markers", {std::string(5000, '\xdd')}, false},
        {"a record too long to be a frame",
         {Times("\n" + std::string(2000, 'x') + "\r", 4)},
         false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstrumentOutput heard;
        for (const std::string& chunk : c.chunks)
            heard.Heard(chunk);
        EXPECT_EQ(heard.LooksLikeInstrument(), c.instrument);
    }
}

} // namespace
