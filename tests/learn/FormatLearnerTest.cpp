#include "FrameLayouts.h"

#include "learn/FormatLearner.h"
#include "reading/FormatGroups.h"
#include "reading/FormatProblems.h"
#include "reading/FormatReading.h"
#include "reading/FrameText.h"
#include "reading/ValueMeaning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace {

const GroupReading& ReadingOf(const FormatReading& reading, FieldGroup group) {
    return *std::find_if(reading.groups.begin(), reading.groups.end(),
                         [group](const GroupReading& g) { return g.group == group; });
}

double Number(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return std::stod(text);
}

// What the display must read for a group on a frame of this state.
std::string Expected(FieldGroup group, const ScaleState& state, const FrameLayout& layout) {
    switch (group) {
    case FieldGroup::Motion:
        return state.motion ? "on" : "off";
    case FieldGroup::Overcap:
        return state.overload ? "on" : "off";
    case FieldGroup::CenterZero:
        return state.CentreOfZero() ? "on" : "off";
    case FieldGroup::Polarity:
        return layout.shownWeight(state) < 0 ? "negative" : "positive";
    case FieldGroup::Mode:
        return state.net ? "net" : "gross";
    case FieldGroup::Units:
        return state.unit;
    default:
        return {};
    }
}

class LearnLayout : public testing::TestWithParam<std::size_t> {};

FormatFields BaseOf(const FrameLayout& layout) {
    FormatFields base = Defaults();
    if (layout.changeBase)
        layout.changeBase(base);
    return base;
}

// Each value named, with its reason.
std::map<std::string, std::string> Named(const std::vector<UndecidedValue>& values) {
    std::map<std::string, std::string> named;
    for (const UndecidedValue& value : values)
        named[value.subject.English()] = value.reason.English();
    return named;
}

void ExpectNamed(const std::map<std::string, std::string>& named,
                 const std::map<std::string, std::string>& expected) {
    std::set<std::string> subjects;
    for (const auto& [subject, reason] : named)
        subjects.insert(subject);
    std::set<std::string> expectedSubjects;
    for (const auto& [subject, word] : expected) {
        expectedSubjects.insert(subject);
        if (named.count(subject)) {
            EXPECT_NE(named.at(subject).find(word), std::string::npos)
                << subject << ": " << named.at(subject);
        }
    }
    EXPECT_EQ(subjects, expectedSubjects);
}

TEST_P(LearnLayout, ReadsFreshFramesRightOrNamesWhatItCannotLearn) {
    const FrameLayout& layout = ManualLayouts()[GetParam()];
    SCOPED_TRACE(layout.name);
    const FormatFields base = BaseOf(layout);
    const std::vector<ScaleState> session = TechnicianSession();
    const FormatProposal proposal = LearnFormat(PlaySession(layout, session), base);
    ASSERT_TRUE(proposal.framesFound);
    ExpectNamed(Named(proposal.undecided), layout.unlearnable);
    ExpectNamed(Named(proposal.unreadable), layout.unreadable);
    // Frames of two kinds are said to be so.
    const bool alternation =
        std::any_of(proposal.notes.begin(), proposal.notes.end(), [](const CoreText& note) {
            return note.English().find("alternate") != std::string::npos;
        });
    EXPECT_EQ(alternation, layout.alternatesGrossNet);

    // Never learned, always the base's.
    EXPECT_EQ(proposal.format.weightDp, base.weightDp);
    EXPECT_EQ(proposal.format.weightSign, base.weightSign);
    EXPECT_EQ(proposal.format.suppressLeadingZeros, base.suppressLeadingZeros);
    if (layout.unreadable.count("Weight"))
        return;
    if (layout.weightPlace) {
        EXPECT_EQ(proposal.format.weightIndex, std::to_string(layout.weightPlace->first));
        EXPECT_EQ(proposal.format.weightLength, std::to_string(layout.weightPlace->second));
    }
    // A learned format has no problem of its own, nor on the frames it learned from.
    for (const Problem& problem : FormatProblems(proposal.format))
        ADD_FAILURE() << problem.message.English();
    for (const ScaleState& state : layout.Sent(session)) {
        if (layout.shortFrame && layout.shortFrame(state))
            continue;
        const std::string frame = layout.DisplayFrame(state);
        for (const Problem& problem : ReadFormat(proposal.format, frame).problems)
            if (problem.code != ProblemCode::WeightNotNumber || layout.weightReadable(state))
                ADD_FAILURE() << FrameDisplayForm(frame) << ": " << problem.message.English();
    }

    for (const ScaleState& state : layout.Sent(TechnicianSession(1))) {
        if (layout.shortFrame && layout.shortFrame(state))
            continue;
        const std::string frame = layout.DisplayFrame(state);
        SCOPED_TRACE(FrameDisplayForm(frame));
        const FormatReading reading = ReadFormat(proposal.format, frame);
        // Flags inside the weight make a weight the display cannot read as a number.
        for (const Problem& problem : reading.problems) {
            if (problem.code != ProblemCode::WeightNotNumber || layout.weightReadable(state))
                ADD_FAILURE() << problem.message.English();
        }
        for (const FieldGroup group : kReadingOrder) {
            const GroupReading& read = ReadingOf(reading, group);
            if (!read.used || IsUndecided(proposal, GroupCaption(group)))
                continue;
            if (group == FieldGroup::Weight) {
                if (!layout.weightReadable(state))
                    continue;
                const bool negative =
                    ReadingOf(reading, FieldGroup::Polarity).reading == std::string("negative");
                EXPECT_DOUBLE_EQ(Number(*read.text) * (negative ? -1 : 1),
                                 layout.shownWeight(state));
                continue;
            }
            EXPECT_EQ(read.reading, Expected(group, state, layout)) << GroupCaption(group);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ManualLayouts, LearnLayout,
                         testing::Range<std::size_t>(0, ManualLayouts().size()));

// Bytes that are not the session's frames: they are set aside, and the format stays the same.
struct Disturbance {
    const char* name;
    std::string (*disturb)(const std::string& bytes, const FrameLayout& layout);
};

std::string LineNoise(const std::string& bytes, const FrameLayout& layout) {
    std::mt19937 random(7);
    const std::string frame = layout.StreamFrame(ScaleState{});
    std::string noisy;
    for (std::size_t at = 0; at < bytes.size(); at += frame.size() * 40) {
        noisy += bytes.substr(at, frame.size() * 40);
        for (int i = 0; i < 5; ++i)
            noisy += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    }
    return noisy;
}

std::string PartialFirstFrame(const std::string& bytes, const FrameLayout&) {
    return bytes.substr(7);
}

std::string ErrorFrames(const std::string& bytes, const FrameLayout& layout) {
    const std::string error =
        (layout.start ? std::string(1, *layout.start) : "") + "E-01" + layout.end;
    std::string disturbed;
    const std::size_t every = layout.StreamFrame(ScaleState{}).size() * 50;
    for (std::size_t at = 0; at < bytes.size(); at += every)
        disturbed += bytes.substr(at, every) + error;
    return disturbed;
}

std::string OverloadMessages(const std::string& bytes, const FrameLayout& layout) {
    const std::string message =
        (layout.start ? std::string(1, *layout.start) : "") + "OL" + layout.end;
    const std::size_t middle = bytes.size() / 2;
    const std::size_t cut = bytes.find(layout.end, middle) + layout.end.size();
    return bytes.substr(0, cut) + message + message + message + bytes.substr(cut);
}

const Disturbance kDisturbances[] = {
    {"line noise between frames", LineNoise},
    {"a partial first frame", PartialFirstFrame},
    {"error frames of another length", ErrorFrames},
    {"overload messages of another length", OverloadMessages},
};

TEST(LearnFormat, FramesNotInTheSessionNeverChangeThePositions) {
    for (const std::size_t which : {0u, 1u, 3u}) {
        const FrameLayout& layout = ManualLayouts()[which];
        const std::string clean = PlaySession(layout, TechnicianSession());
        const FormatProposal learned = LearnFormat(clean, Defaults());
        for (const Disturbance& disturbance : kDisturbances) {
            SCOPED_TRACE(std::string(layout.name) + ", " + disturbance.name);
            const FormatProposal disturbed =
                LearnFormat(disturbance.disturb(clean, layout), Defaults());
            EXPECT_EQ(disturbed.format, learned.format);
        }
    }
}

// A line that loses bytes joins the head of one frame to the tail of a later one; when what was
// lost is one frame long the joined frame has the usual length. Here it is cut just past the mode
// letter: the letters of one frame, the weight of the other.
std::string JoinedFrame(const FrameLayout& layout, const ScaleState& head, const ScaleState& tail) {
    ScaleState gross = tail;
    gross.net = false;
    ScaleState net = tail;
    net.net = true;
    const std::string grossFrame = layout.StreamFrame(gross);
    const std::string netFrame = layout.StreamFrame(net);
    std::size_t letter = 0;
    while (!(grossFrame[letter] == 'G' && netFrame[letter] == 'N'))
        ++letter;
    return layout.StreamFrame(head).substr(0, letter + 1) +
           layout.StreamFrame(tail).substr(letter + 1);
}

TEST(LearnFormat, AFrameJoinedOnTheLineAtATareNeverDecidesTheModes) {
    // The first frame of a rest that decides the mode, joined to the letters of another frame.
    struct Case {
        const char* name;
        std::size_t layout;
        bool loadedRest; // the rest on the load (else the rest on zero after the tare)
    };
    const Case cases[] = {
        {"the first net frame with the loaded frame's letters", 0, false},
        {"the first loaded frame at rest with a net frame's letters", 0, true},
        {"the first net frame with the loaded frame's letters, sign apart", 7, false},
    };
    // Gross and Net the other way round: the learner must decide them.
    FormatFields base = Defaults();
    std::swap(base.modeGross, base.modeNet);
    const std::vector<ScaleState> session = TechnicianSession();
    const std::size_t tared = static_cast<std::size_t>(
        std::find_if(session.begin(), session.end(), [](const ScaleState& s) { return s.net; }) -
        session.begin());
    const std::size_t loaded = tared - 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameLayout& layout = ManualLayouts()[c.layout];
        const FormatProposal clean = LearnFormat(PlaySession(layout, session), base);
        ASSERT_EQ(clean.format.modeGross, "71");
        ASSERT_EQ(clean.format.modeNet, "78");
        std::string bytes;
        for (std::size_t i = 0; i < session.size(); ++i) {
            if (i == (c.loadedRest ? loaded : tared))
                bytes +=
                    JoinedFrame(layout, c.loadedRest ? session[tared] : session[i - 1], session[i]);
            else
                bytes += layout.StreamFrame(session[i]);
        }
        const FormatProposal joined = LearnFormat(bytes, base);
        EXPECT_EQ(joined.stream.frames, session.size());
        EXPECT_EQ(joined.format.modeGross, "71");
        EXPECT_EQ(joined.format.modeNet, "78");
        EXPECT_EQ(joined.format, clean.format);
        // The frame that disagreed is in the evidence, and the confidence is not high.
        const auto place =
            std::find_if(joined.decided.begin(), joined.decided.end(), [](const LearnedValue& v) {
                return v.row == RowOf(&FormatFields::modeIndex);
            });
        if (place == joined.decided.end()) {
            ADD_FAILURE() << "Mode Index not decided";
            continue;
        }
        EXPECT_NE(place->evidence.English().find("1 frame of the tares' rests showed another"),
                  std::string::npos)
            << place->evidence.English();
        EXPECT_EQ(place->confidence, Confidence::Medium);
    }
}

TEST(LearnFormat, ASessionHeardFromTheMiddleTellsGrossFromNet) {
    // From just after the first tare on: the first change of the mode letter seen is the tare
    // cleared, net to gross, with the negative weight before it.
    const FrameLayout& layout = ManualLayouts()[0];
    std::vector<ScaleState> session = TechnicianSession();
    session.erase(session.begin(), session.begin() + 40 + 8 + 30 + 5);
    const std::vector<ScaleState> whole = TechnicianSession();
    session.insert(session.end(), whole.begin(), whole.end());
    const FormatProposal proposal = LearnFormat(PlaySession(layout, session), Defaults());
    EXPECT_EQ(proposal.format.modeGross, "71");
    EXPECT_EQ(proposal.format.modeNet, "78");
}

TEST(LearnFormat, TwoFlagsNeverTakeOneCodeAtOnePosition) {
    // An instrument that sends 'M' at one position both in motion and over capacity, and moves
    // seldom: 'M' is rare enough on frames with a weight to pass for Overcap's code as well.
    const FrameLayout layout{
        "motion and overload on one mark",
        '\n',
        "\r",
        {Text(" 1G"),
         StateChar({{[](const ScaleState& s) { return s.motion || s.overload; }, 'M'}}, ' '),
         Text(" "), Weight(10, 3, true, true, ' ', false), Unit(3, false)},
        {},
        {},
        {},
        {}};
    std::vector<ScaleState> states;
    for (int i = 0; i < 10; ++i) {
        ScaleState rest;
        rest.weight = i % 2 ? 5 : 9;
        states.insert(states.end(), 70, rest);
        for (int step = 1; step <= 3; ++step) {
            ScaleState moving = rest;
            moving.motion = true;
            moving.weight = (i % 2 ? 5 : 9) + (i % 2 ? 1 : -1) * step;
            states.push_back(moving);
        }
    }
    ScaleState over;
    over.overload = true;
    states.insert(states.end(), 5, over);
    const FormatProposal proposal = LearnFormat(PlaySession(layout, states), Defaults());
    ASSERT_EQ(proposal.format.motionIndex, "4");
    EXPECT_FALSE(proposal.format.overcapIndex == "4" && proposal.format.overcapFlagOn == "77");
    for (const Problem& problem : FormatProblems(proposal.format))
        ADD_FAILURE() << problem.message.English();
}

TEST(LearnFormat, ANulThatMarksAStateIsNoCodeForIt) {
    // Over capacity a NUL where the status goes: Flag On 0 would read "any other character".
    const FrameLayout layout{
        "a NUL over capacity",
        '\n',
        "\r",
        {StateChar({{[](const ScaleState& s) { return s.overload; }, '\0'}}, ' '), Text("1"),
         StateChar({{[](const ScaleState& s) { return s.net; }, 'N'}}, 'G'),
         StateChar({{[](const ScaleState& s) { return s.motion; }, 'M'}}, ' '), Text(" "),
         Weight(10, 3, true, true, ' ', false), Unit(3, false)},
        {},
        {},
        {},
        {}};
    const FormatProposal proposal =
        LearnFormat(PlaySession(layout, TechnicianSession()), Defaults());
    EXPECT_NE(proposal.format.overcapFlagOn, "0");
    for (const Problem& problem : FormatProblems(proposal.format))
        ADD_FAILURE() << problem.message.English();
}

TEST(LearnFormat, SetsAsideAndCountsFramesOfOtherLengths) {
    const FrameLayout& layout = ManualLayouts()[0];
    const std::string bytes = OverloadMessages(PlaySession(layout, TechnicianSession()), layout);
    const FormatProposal proposal = LearnFormat(bytes, Defaults());
    EXPECT_EQ(proposal.stream.frames, TechnicianSession().size());
    EXPECT_EQ(proposal.stream.setAsideByLength, (std::map<std::size_t, std::size_t>{{4, 3}}));
}

TEST(LearnFormat, EveryDecidedValueComesWithItsEvidence) {
    const FormatProposal proposal =
        LearnFormat(PlaySession(ManualLayouts()[0], TechnicianSession()), Defaults());
    const auto flagOn =
        std::find_if(proposal.decided.begin(), proposal.decided.end(), [](const LearnedValue& v) {
            return v.row == RowOf(&FormatFields::motionFlagOn);
        });
    ASSERT_NE(flagOn, proposal.decided.end());
    EXPECT_EQ(flagOn->after, "77");
    EXPECT_NE(flagOn->evidence.English().find("while the weight moved, never on a settled frame"),
              std::string::npos)
        << flagOn->evidence.English();
    EXPECT_EQ(flagOn->confidence, Confidence::High);
    for (const LearnedValue& value : proposal.decided)
        EXPECT_FALSE(value.evidence.English().empty()) << value.row;
    // The default format fits this frame: nothing to change.
    EXPECT_EQ(proposal.format, Defaults());
}

TEST(LearnFormat, UnitBoxesNotSeenAreFittedToTheLearnedLength) {
    const FormatProposal proposal =
        LearnFormat(PlaySession(ManualLayouts()[1], TechnicianSession()), Defaults());
    EXPECT_EQ(proposal.format.unitsKg, "kg");
    EXPECT_EQ(proposal.format.unitsLb, "lb");
    EXPECT_EQ(proposal.format.unitsOz, "oz");
    EXPECT_EQ(proposal.format.unitsTon, "t ");
    EXPECT_EQ(proposal.format.unitsNone, "  ");
    EXPECT_EQ(proposal.format.unitsT, "");
    const auto t =
        std::find_if(proposal.undecided.begin(), proposal.undecided.end(),
                     [](const UndecidedValue& u) { return u.subject.English() == "Units t"; });
    ASSERT_NE(t, proposal.undecided.end());
    EXPECT_NE(t->reason.English().find("emptied"), std::string::npos) << t->reason.English();
}

TEST(LearnFormat, NoFramesInBytesWithoutStructure) {
    for (const std::string& bytes :
         {std::string(), std::string("hello, scale"), std::string("\r\r\r\r")}) {
        const FormatProposal proposal = LearnFormat(bytes, Defaults());
        EXPECT_FALSE(proposal.framesFound) << FrameDisplayForm(bytes);
        EXPECT_EQ(proposal.format, Defaults());
    }
}

// What holds no frames is not learned from: one character never both opens and ends a frame,
// and a stream mostly outside frames of one length is said to be so.
TEST(LearnFormat, NoFramesInStreamsThatAreNotAnInstrumentsOutput) {
    std::mt19937 random(11);
    std::string noise;
    for (int i = 0; i < 1 << 16; ++i)
        noise += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    std::string everyByte;
    for (int round = 0; round < 256; ++round)
        for (int c = 0; c < 256; ++c)
            everyByte += static_cast<char>(c);
    std::string crLf;
    std::string stxEtx;
    for (int i = 0; i < 1 << 15; ++i) {
        crLf += "\r\n";
        stxEtx += "\x02\x03";
    }
    const struct {
        const char* name;
        std::string bytes;
        bool saysWhy;
    } cases[] = {
        {"random bytes", noise, true},
        {"every byte value in turn", everyByte, true},
        {"CR LF alone", crLf, false},
        {"STX ETX pairs", stxEtx, false},
        {"LF alone", std::string(4096, '\n'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FormatProposal proposal = LearnFormat(c.bytes, Defaults());
        EXPECT_FALSE(proposal.framesFound);
        EXPECT_EQ(proposal.format, Defaults());
        EXPECT_EQ(proposal.noFrames.empty(), !c.saysWhy) << proposal.noFrames.English();
    }
}

TEST(LearnFormat, FramesThatNeverChangeTeachTheStructureAlone) {
    const FrameLayout& layout = ManualLayouts()[0];
    const std::vector<ScaleState> still(100, ScaleState{});
    const FormatProposal proposal = LearnFormat(PlaySession(layout, still), Defaults());
    ASSERT_TRUE(proposal.framesFound);
    EXPECT_TRUE(IsUndecided(proposal, "Weight"));
    EXPECT_EQ(proposal.format.totalLength, "20");
    for (const StepProgress& step : proposal.steps)
        EXPECT_FALSE(step.done) << step.text;
}

TEST(LearnFormat, TheChecklistCountsWhatTheFramesShowed) {
    const FormatProposal proposal =
        LearnFormat(PlaySession(ManualLayouts()[0], TechnicianSession()), Defaults());
    for (const StepProgress& step : proposal.steps) {
        EXPECT_TRUE(step.done) << step.text;
        EXPECT_GT(step.frames, 0u) << step.text;
    }
    // Half a session: empty, load on, settled; no tare yet.
    std::vector<ScaleState> half = TechnicianSession();
    half.resize(40 + 8 + 30);
    const FormatProposal early = LearnFormat(PlaySession(ManualLayouts()[0], half), Defaults());
    std::vector<bool> done;
    for (const StepProgress& step : early.steps)
        done.push_back(step.done);
    EXPECT_EQ(done, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(IsUndecided(early, "Mode"));
}

// An overload nothing marks, the weight shown at the top: no advice to load the scale past its
// capacity again, which would show nothing new.
TEST(LearnFormat, AnOverloadNothingMarksIsSaidSoWithoutAdvice) {
    const FrameLayout layout{"weight and unit only",
                             '\x02',
                             "\r",
                             {[](const ScaleState& s) {
                                  ScaleState shown = s;
                                  shown.overload = false;
                                  return Weight(8, 2, true, true, ' ', false)(shown);
                              },
                              Unit(3, false)},
                             {},
                             {},
                             {},
                             {}};
    const FormatProposal proposal =
        LearnFormat(PlaySession(layout, TechnicianSession()), Defaults());
    const std::map<std::string, std::string> named = Named(proposal.undecided);
    ASSERT_TRUE(named.count("Overcap"));
    EXPECT_NE(named.at("Overcap").find("No position marks the 15 frames at the session's top"),
              std::string::npos)
        << named.at("Overcap");
    EXPECT_EQ(named.at("Overcap").find("past its capacity"), std::string::npos);
}

// Frames over capacity that still show a number: they never shape the weight, nor count as a
// load, a tare or the load taken off; a base that reads them right is kept.
TEST(LearnFormat, OverloadFramesWithAWeightNeverShapeTheFormat) {
    std::vector<ScaleState> calm = TechnicianSession();
    calm.erase(
        std::remove_if(calm.begin(), calm.end(), [](const ScaleState& s) { return s.overload; }),
        calm.end());
    ScaleState over;
    over.overload = true;
    over.weight = 100;
    for (const FrameLayout& layout : ManualLayouts()) {
        // Those that show dashes or a frame of their own over capacity show no weight.
        const std::string frame = layout.StreamFrame(over);
        if (frame.find("--") != std::string::npos || layout.shortFrame(over))
            continue;
        SCOPED_TRACE(layout.name);
        const FormatProposal full =
            LearnFormat(PlaySession(layout, TechnicianSession()), BaseOf(layout));
        const FormatProposal without = LearnFormat(PlaySession(layout, calm), BaseOf(layout));
        EXPECT_EQ(full.format.weightIndex, without.format.weightIndex);
        EXPECT_EQ(full.format.weightLength, without.format.weightLength);
        EXPECT_EQ(full.format.modeIndex, without.format.modeIndex);
        // Taken off the overload, the load leaves no rest behind to count as taken off.
        for (std::size_t step = 0; step < kSessionSteps; ++step)
            if (full.steps[step].step != SessionStep::LoadOff) {
                EXPECT_EQ(full.steps[step].frames, without.steps[step].frames)
                    << full.steps[step].text;
            }
    }
    // The built-in format reads the SMA frame with the top of the range over capacity: kept.
    const FormatProposal sma =
        LearnFormat(PlaySession(ManualLayouts()[8], TechnicianSession()), Defaults());
    EXPECT_EQ(sma.format, Defaults());
    EXPECT_FALSE(IsUndecided(sma, "Overcap"));
}

} // namespace
