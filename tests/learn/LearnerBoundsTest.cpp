// The learner at the edges of what it takes: how long a rest lasts, how far a tare's rests may
// stand apart, how far the unit may stand from the weight and how it is padded, and a session
// spent mostly in net.
#include "FrameLayouts.h"

#include "learn/FormatLearner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const StepProgress& StepOf(const FormatProposal& proposal, SessionStep step) {
    return *std::find_if(proposal.steps.begin(), proposal.steps.end(),
                         [step](const StepProgress& s) { return s.step == step; });
}

const FrameLayout& Sma() {
    return ManualLayouts()[0];
}

// A load settles, then Tare: `between` frames on the way to zero, and the net zero lasting `rest`
// frames before the load comes off (a negative net).
std::vector<ScaleState> TareSession(int between, int rest) {
    std::vector<ScaleState> states;
    Settle(states, At(0), 40);
    Move(states, At(0), 12.34);
    Settle(states, At(12.34));
    Move(states, At(12.34, true), 0, between);
    Settle(states, At(0, true), rest);
    Move(states, At(0, true), -12.34);
    Settle(states, At(-12.34, true));
    Settle(states, At(0));
    return states;
}

TEST(LearnerBounds, ATareIsTwoRestsAtMostTwoFramesApartEachAtLeastThreeLong) {
    const struct {
        const char* name;
        int between;
        int rest;
        bool tare;
    } cases[] = {
        {"two frames between the rests", 2, 30, true},
        {"three frames between the rests", 3, 30, false},
        {"a net zero of three frames", 0, 3, true},
        {"a net zero of two frames", 0, 2, false},
    };
    // Gross and Net the other way round: only a tare found decides them.
    FormatFields base = Defaults();
    std::swap(base.modeGross, base.modeNet);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FormatProposal proposal =
            LearnFormat(PlaySession(Sma(), TareSession(c.between, c.rest)), base);
        EXPECT_EQ(IsUndecided(proposal, "Mode"), !c.tare);
        EXPECT_EQ(proposal.format.modeGross, c.tare ? "71" : base.modeGross);
        EXPECT_EQ(proposal.format.modeNet, c.tare ? "78" : base.modeNet);
    }
}

// The SMA frame with `unit` in place of its unit: kg, and lb where the session switches to it.
FrameLayout WithUnit(Piece unit) {
    FrameLayout layout = Sma();
    layout.pieces.back() = std::move(unit);
    return layout;
}

Piece UnitText(std::string kg, std::string lb) {
    return [kg, lb](const ScaleState& s) { return s.unit == "kg" ? kg : lb; };
}

Piece After(std::string blanks, Piece piece) {
    return [blanks, piece](const ScaleState& s) { return blanks + piece(s); };
}

TEST(LearnerBounds, TheUnitStandsAtMostTwoBlanksFromTheWeightAndUnseenBoxesTakeItsPadding) {
    // The weight ends at 15; the ounce box, never seen, fitted to the unit's length and padding.
    const struct {
        const char* name;
        Piece unit;
        const char* index; // "" when no unit is found
        const char* length;
        const char* ounces;
    } cases[] = {
        {"two blanks after the weight", After("  ", Unit(3, false)), "18", "3", "oz "},
        {"three blanks after the weight", After("   ", Unit(3, false)), "", "", ""},
        {"padded on the right", UnitText("kg ", "lbs"), "16", "3", "oz "},
        {"padded on the left", UnitText(" kg", "lbs"), "16", "3", " oz"},
        {"padded on both sides", UnitText(" kg ", "lbs "), "16", "4", "oz  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FormatProposal proposal =
            LearnFormat(PlaySession(WithUnit(c.unit), TechnicianSession()), Defaults());
        ASSERT_EQ(proposal.format.weightIndex, "6");
        ASSERT_EQ(proposal.format.weightLength, "10");
        if (*c.index == '\0') {
            EXPECT_TRUE(IsUndecided(proposal, "Units"));
            continue;
        }
        EXPECT_FALSE(IsUndecided(proposal, "Units"));
        EXPECT_EQ(proposal.format.unitsIndex, c.index);
        EXPECT_EQ(proposal.format.unitsLength, c.length);
        EXPECT_EQ(proposal.format.unitsOz, c.ounces);
    }
}

// Tare early and work in net: the many net frames at zero are no centre of zero, neither for
// CenterZero nor for the checklist's empty scale.
TEST(LearnerBounds, ASessionMostlyInNetLearnsCenterZeroFromItsFewEmptyFrames) {
    std::vector<ScaleState> states;
    Settle(states, At(0), 10);
    Move(states, At(0), 12.34);
    Settle(states, At(12.34));
    for (const double load : {-12.34, 5.0, -3.0}) {
        Settle(states, At(0, true), 60);
        Move(states, At(0, true), load);
        Settle(states, At(load, true));
        Move(states, At(load, true), 0);
    }
    Settle(states, At(0, true), 60);
    const FormatProposal proposal = LearnFormat(PlaySession(Sma(), states), Defaults());
    EXPECT_EQ(proposal.format.modeNet, "78");
    EXPECT_FALSE(IsUndecided(proposal, "CenterZero"));
    EXPECT_EQ(proposal.format.centerZeroIndex, "1");
    EXPECT_EQ(proposal.format.centerZeroFlagOn, "90");
    EXPECT_EQ(StepOf(proposal, SessionStep::EmptyScale).frames, 10u);
}

} // namespace
