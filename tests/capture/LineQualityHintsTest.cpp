#include "capture/LineQualityHints.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Hint kinds by name in failure messages.
void PrintTo(LineHintKind kind, std::ostream* os) {
    static const char* const kNames[] = {"NothingReceived", "PortErrors", "NoFrameStart",
                                         "FrameLength"};
    *os << kNames[static_cast<int>(kind)];
}

namespace {

using namespace std::chrono_literals;
using Time = LineQualityHints::Time;

const std::string kFrame = "\n 1G  "
                           "     5.025"
                           "lb \r";
const std::string kNothing =
    "nothing received: check the cable and that the instrument's output is on";
const std::string kNoStart = "no frame start (LF) seen: check the Start marker, or the line "
                             "settings — wrong baud rate or parity gives bytes like these";

// A listener's view of the line: the bytes go through a real splitter, as they do when listening.
class Line {
public:
    explicit Line(CaptureMarkers markers = {10, 13, 20, 80})
        : m_splitter(markers.start, markers.stop, markers.bound), m_hints(At(0ms), markers) {}

    static Time At(std::chrono::milliseconds t) { return Time{} + 1h + t; }

    void Bytes(std::chrono::milliseconds t, const std::string& bytes) {
        m_hints.Received(At(t), bytes, m_splitter.Feed(bytes));
    }
    void Errors(std::chrono::milliseconds t, PortErrorFlags errors) {
        m_hints.PortErrorsReported(At(t), errors);
    }
    // Frames every 100 ms from `from` up to and including `to`.
    void Frames(std::chrono::milliseconds from, std::chrono::milliseconds to,
                const std::string& frame = kFrame) {
        for (auto t = from; t <= to; t += 100ms)
            Bytes(t, frame);
    }
    std::optional<LineHintKind> Kind(std::chrono::milliseconds t) const {
        const std::optional<LineHint> hint = m_hints.Current(At(t));
        return hint ? std::optional<LineHintKind>(hint->kind) : std::nullopt;
    }
    std::string Message(std::chrono::milliseconds t) const {
        const std::optional<LineHint> hint = m_hints.Current(At(t));
        return hint ? hint->message.English() : "(no hint)";
    }

private:
    FrameSplitter m_splitter;
    LineQualityHints m_hints;
};

TEST(LineQualityHints, NothingReceivedAfterThreeQuietSeconds) {
    Line line;
    EXPECT_EQ(line.Kind(2999ms), std::nullopt);
    EXPECT_EQ(line.Message(3000ms), kNothing);

    // Again once the bytes stop.
    line.Frames(3100ms, 5000ms);
    EXPECT_EQ(line.Kind(5000ms), std::nullopt);
    EXPECT_EQ(line.Kind(7999ms), std::nullopt);
    EXPECT_EQ(line.Kind(8000ms), LineHintKind::NothingReceived);
}

TEST(LineQualityHints, GoodFramesGiveNoHint) {
    Line line;
    for (auto t = 0ms; t <= 10s; t += 100ms) {
        line.Bytes(t, kFrame);
        EXPECT_EQ(line.Kind(t + 99ms), std::nullopt) << t.count();
    }
}

TEST(LineQualityHints, NoFrameStartAfterTwoSecondsOrFourFrameLengths) {
    // A trickle: the time rule.
    Line slow;
    for (auto t = 0ms; t <= 2000ms; t += 500ms)
        slow.Bytes(t, "\xf0\x8c?");
    EXPECT_EQ(slow.Kind(1999ms), std::nullopt);
    EXPECT_EQ(slow.Message(2000ms), kNoStart);

    // A flood: the length rule, at once.
    Line fast;
    fast.Bytes(100ms, std::string(79, '\xfe'));
    EXPECT_EQ(fast.Kind(100ms), std::nullopt);
    fast.Bytes(110ms, "\xfe");
    EXPECT_EQ(fast.Message(110ms), kNoStart);
    // A lone start marker after them leaves it up; frames that end well take it down 3 s on.
    fast.Bytes(200ms, "\xfe\n 1G");
    EXPECT_EQ(fast.Kind(200ms), LineHintKind::NoFrameStart);
    fast.Bytes(300ms, std::string(77, '\xfe'));
    EXPECT_EQ(fast.Kind(300ms), LineHintKind::NoFrameStart);
    fast.Frames(400ms, 4000ms);
    EXPECT_EQ(fast.Kind(3399ms), LineHintKind::NoFrameStart);
    EXPECT_EQ(fast.Kind(3400ms), std::nullopt);

    // Counted from the last start marker, after good frames.
    Line stopped;
    stopped.Frames(0ms, 1000ms);
    stopped.Bytes(1500ms, "junk");
    EXPECT_EQ(stopped.Kind(2999ms), std::nullopt);
    EXPECT_EQ(stopped.Kind(3000ms), LineHintKind::NoFrameStart);
}

TEST(LineQualityHints, NoFrameStartNamesTheStartMarker) {
    const std::vector<std::pair<unsigned char, std::string>> cases = {
        {2, "STX"},   {0, "NUL"},    {32, "SP"},     {36, "$"},
        {127, "DEL"}, {233, "\xe9"}, {128, "\\x80"}, {160, "\\xA0"}};
    for (const auto& [code, name] : cases) {
        Line line({code, 13, 20, 80});
        line.Bytes(0ms, std::string(80, 'x'));
        const std::string message = line.Message(0ms);
        EXPECT_EQ(message.substr(0, message.find(')') + 1), "no frame start (" + name + ")")
            << int(code);
    }

    Line unset({std::nullopt, 13, 20, 80});
    unset.Frames(0ms, 2000ms);
    EXPECT_EQ(unset.Message(2000ms), "no frame start seen: the Start marker is not a character "
                                     "code; enter the code of the character that opens the frame");
}

TEST(LineQualityHints, PortErrorsHoldForThreeSeconds) {
    struct Case {
        PortErrorFlags errors;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{true, false},
         "framing errors reported by the port: check the baud rate and the stop bits"},
        {{false, true}, "parity errors reported by the port: check the parity and the data bits"},
        {{true, true},
         "framing and parity errors reported by the port: check the baud rate, "
         "data bits, parity and stop bits"},
    };
    for (const Case& c : cases) {
        Line line;
        line.Frames(0ms, 900ms);
        EXPECT_EQ(line.Kind(999ms), std::nullopt);
        line.Errors(1000ms, c.errors);
        line.Frames(1000ms, 6000ms);
        EXPECT_EQ(line.Message(1000ms), c.message);
        EXPECT_EQ(line.Message(3999ms), c.message);
        EXPECT_EQ(line.Kind(4000ms), std::nullopt);
    }

    // Each kind keeps its own three seconds.
    Line line;
    line.Frames(0ms, 6000ms);
    line.Errors(1000ms, {true, false});
    line.Errors(2000ms, {false, true});
    EXPECT_EQ(line.Message(3500ms).rfind("framing and parity", 0), 0u);
    EXPECT_EQ(line.Message(4500ms).rfind("parity errors", 0), 0u);
}

TEST(LineQualityHints, FramesOfAnotherLength) {
    Line shortFrames;
    const std::string nineteen = kFrame.substr(0, 5) + kFrame.substr(6);
    shortFrames.Frames(0ms, 1000ms, nineteen);
    EXPECT_EQ(shortFrames.Message(1000ms), "frames of 19 characters, but Total length is 20: check "
                                           "Total length, and the Start and Stop markers");
    // Good frames after them: frames of two lengths, until three seconds after the last odd one.
    shortFrames.Frames(1100ms, 5000ms);
    EXPECT_EQ(shortFrames.Message(3999ms),
              "frames of 19 and 20 characters came: a format reads one length (Total length is "
              "20); the shorter ones are most likely state messages such as an overload, or a "
              "shorter unit: hold one of each to see what it holds, and fit the format to the "
              "weight frames");
    EXPECT_EQ(shortFrames.Kind(4000ms), std::nullopt);

    // Frames never ending are dropped at the bound.
    Line noStop;
    noStop.Frames(0ms, 1000ms, kFrame.substr(0, 19) + "\x8d");
    EXPECT_EQ(noStop.Message(1000ms), "frames run past 80 characters without a stop marker (CR): "
                                      "check the Stop marker and Total length");

    Line stopUnset({10, std::nullopt, 20, 80});
    stopUnset.Bytes(0ms, "\n" + std::string(100, 'x'));
    stopUnset.Bytes(10ms, "\n");
    EXPECT_EQ(stopUnset.Message(10ms), "frames run past 80 characters: the Stop marker is not a "
                                       "character code, so a frame ends only at the next start "
                                       "marker");

    // Without a Total length no length is odd; a missing start shows after the 1,024-byte bound
    // or 2 s.
    Line noTotal({10, 13, std::nullopt, 1024});
    noTotal.Frames(0ms, 1000ms, nineteen);
    EXPECT_EQ(noTotal.Kind(1000ms), std::nullopt);
    noTotal.Bytes(1100ms, std::string(1000, 'x'));
    EXPECT_EQ(noTotal.Kind(2999ms), std::nullopt);
    EXPECT_EQ(noTotal.Kind(3000ms), LineHintKind::NoFrameStart);
    noTotal.Bytes(3100ms, std::string(6, 'x'));
    EXPECT_EQ(noTotal.Kind(3100ms), LineHintKind::NoFrameStart);
}

// What a wrong baud rate makes of frames: no stop marker, and now and then a byte that happens to
// be the start marker, sometimes a few close together (about one in 130 bytes, as measured).
TEST(LineQualityHints, GarbledBytesWithStrayStartMarkersKeepOneSteadyHint) {
    const std::string junk = "\x08\xdd\x08\x08\x08\xc8\x08\xc8\xc3\xfe";
    const std::string strays[] = {junk + "\n" + junk, junk + "\n" + junk + "\n" + junk + "\n"};
    for (const std::string& stray : strays) {
        SCOPED_TRACE(stray.size());
        Line line;
        for (int i = 0; i < 100; ++i) {
            const auto t = std::chrono::milliseconds(50 * i);
            line.Bytes(t, i % 8 == 3 ? stray : junk + junk);
            if (t >= 2000ms) {
                EXPECT_EQ(line.Message(t), kNoStart) << t.count();
            }
        }
        // Good frames end it, 3 s on.
        line.Frames(5000ms, 9000ms);
        EXPECT_EQ(line.Kind(7999ms), LineHintKind::NoFrameStart);
        EXPECT_EQ(line.Kind(8100ms), std::nullopt);
    }
}

// Total length far below the real frame: the start markers come, the frames never fit.
TEST(LineQualityHints, FramesLongerThanTheBoundAreTooLongNotWithoutAStart) {
    const std::string message = "frames run past 16 characters without a stop marker (CR): "
                                "check the Stop marker and Total length";
    for (const std::string& first : {std::string(), kFrame.substr(7)}) {
        SCOPED_TRACE(first.size());
        Line line({10, 13, 4, 16});
        line.Bytes(0ms, first);
        for (auto t = 0ms; t <= 5s; t += 100ms) {
            line.Bytes(t + 1ms, kFrame);
            if (t >= 200ms) {
                EXPECT_EQ(line.Message(t + 1ms), message) << t.count();
            }
        }
    }
}

// 64 KiB frames (LF, 65,534 bytes, CR), far past the bound, read in chunks as a port gives them:
// a start marker comes with every frame, so they are too long, not without a start.
TEST(LineQualityHints, FramesFarPastTheBoundAreTooLong) {
    const std::string frame = "\n" + std::string(65534, '5') + "\r";
    Line line;
    auto t = 0ms;
    for (int repeat = 0; repeat < 6; ++repeat) {
        for (std::size_t at = 0; at < frame.size(); at += 4096, t += 50ms) {
            line.Bytes(t, frame.substr(at, 4096));
            if (t >= 100ms) {
                EXPECT_EQ(line.Kind(t), LineHintKind::FrameLength) << t.count();
            }
        }
    }
    EXPECT_EQ(line.Message(t), "frames run past 80 characters without a stop marker (CR): check "
                               "the Stop marker and Total length");
}

// One frame far longer than 3 s of line time (64 KiB at 9600 baud, about 960 bytes a second), or
// garbage with neither marker after one start marker: the rest keeps coming after the drop at the
// bound, and the too-long hint stays up while it does.
TEST(LineQualityHints, TheRestOfAFrameDroppedAtTheBoundKeepsTheTooLongHint) {
    const std::string garbage = "\x08\xdd\x08\x08\x08\xc8\x08\xc8\xc3\xfe";
    for (const std::string& rest : {std::string(96, '5'), garbage}) {
        SCOPED_TRACE(rest.size());
        Line line;
        line.Bytes(0ms, "\n");
        for (auto t = 100ms; t <= 10s; t += 100ms) {
            line.Bytes(t, rest);
            if (t >= 1s) {
                EXPECT_EQ(line.Kind(t + 99ms), LineHintKind::FrameLength) << t.count();
            }
        }
        // Its stop marker ends it; the hint holds its 3 s, then the quiet line is another matter.
        line.Bytes(10100ms, "\r");
        EXPECT_EQ(line.Kind(13099ms), LineHintKind::FrameLength);
        EXPECT_EQ(line.Kind(13100ms), LineHintKind::NothingReceived);
    }
}

// Noise between good frames, all in one read, or exactly the bound's worth of it between two
// start markers: below the bound each start marker is seen; at the bound none is.
TEST(LineQualityHints, NoiseBetweenFramesUpToTheBoundLeavesTheStartSeen) {
    const struct {
        std::size_t noise;
        bool oneChunk;
        std::optional<LineHintKind> hint;
    } cases[] = {
        {2, true, std::nullopt},
        {79, true, std::nullopt},
        {79, false, std::nullopt},
        {80, false, LineHintKind::NoFrameStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.noise) + (c.oneChunk ? " in one chunk" : " apart"));
        Line line;
        const std::string noise(c.noise, 'x');
        if (c.oneChunk) {
            std::string chunk;
            for (int i = 0; i < 5; ++i)
                chunk += kFrame + noise;
            line.Bytes(100ms, chunk);
        } else {
            line.Bytes(100ms, kFrame);
            line.Bytes(200ms, noise);
            line.Bytes(300ms, kFrame);
        }
        EXPECT_EQ(line.Kind(300ms), c.hint);
    }
}

TEST(LineQualityHints, TheFirstHintThatAppliesWins) {
    // Port errors explain the missing start marker, which explains odd frames; frames of several
    // lengths say more than one odd length.
    Line line;
    line.Frames(0ms, 400ms, kFrame.substr(0, 18) + "\r");
    EXPECT_EQ(line.Kind(400ms), LineHintKind::FrameLength);
    line.Frames(500ms, 500ms);
    EXPECT_EQ(line.Kind(500ms), LineHintKind::FrameLengthsVary);
    line.Bytes(600ms, std::string(200, 'x'));
    EXPECT_EQ(line.Kind(600ms), LineHintKind::NoFrameStart);
    line.Errors(700ms, {true, false});
    EXPECT_EQ(line.Kind(700ms), LineHintKind::PortErrors);
    EXPECT_EQ(line.Kind(3700ms), LineHintKind::NothingReceived);
}

} // namespace
