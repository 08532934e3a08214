#pragma once

#include "format/FormatFields.h"
#include "learn/LearnedFormat.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Frame layouts of public instrument manuals, described by their structure, and a technician's
// minute at the scale played through them.

struct ScaleState {
    double weight = 0; // in the unit shown
    bool motion = false;
    bool overload = false;
    bool net = false;
    std::string unit = "kg";
    double tare = 0;          // taken off the gross weight while net
    std::size_t sequence = 0; // the frame's place in the stream, for a counter or checksum

    bool CentreOfZero() const { return weight == 0 && !motion && !overload && !net; }
};

// One piece of a frame, drawn from the scale's state.
using Piece = std::function<std::string(const ScaleState&)>;

struct FrameLayout {
    const char* name;
    std::optional<char> start; // none: frames end with CR LF and carry no start character
    std::string end;           // "\r", "\r\n", "\x03"
    std::vector<Piece> pieces;
    // The weight as the frame shows it, as a number (no point: in its smallest step), and whether
    // the frame shows it at all (not over capacity, no mark in its digits).
    std::function<double(const ScaleState&)> shownWeight;
    std::function<bool(const ScaleState&)> weightReadable;
    // A state sent as a short frame of its own (an overload message), or nothing.
    std::function<std::optional<std::string>(const ScaleState&)> shortFrame;
    // What the learner must name as not learned, each with a word of its reason ("" for any).
    std::map<std::string, std::string> unlearnable;
    // What no format can read, each with a word of its reason.
    std::map<std::string, std::string> unreadable = {};
    // Each state sent twice: a gross frame, then a net frame.
    bool alternatesGrossNet = false;
    // The format learned from: the built-in one, changed so.
    std::function<void(FormatFields&)> changeBase = {};
    // The whole field the instrument keeps for the weight (Index, Length), where it matters.
    std::optional<std::pair<int, int>> weightPlace = {};

    // The states as frames carry them (two for each when gross and net alternate).
    std::vector<ScaleState> Sent(const std::vector<ScaleState>& states) const;

    // The frame's bytes on the line, and as the display reads it (from the start marker).
    std::string StreamFrame(const ScaleState& state) const;
    std::string DisplayFrame(const ScaleState& state) const;
};

// Pieces.
Piece Text(std::string text);
// One character: the first state that holds gives its code, else `otherwise`.
Piece StateChar(std::vector<std::pair<std::function<bool(const ScaleState&)>, char>> codes,
                char otherwise);
// The weight in `width` characters: with a decimal point and `decimals` digits after it, or
// without a point (in its smallest step); the sign inside ('-' for negatives, `plus` for others)
// or none; right-aligned with blanks, or zero-padded; dashes over capacity.
Piece Weight(int width, int decimals, bool point, bool signInside, char plus, bool zeroPadded);
// The unit text in `width` characters, left- or right-aligned.
Piece Unit(int width, bool rightAligned);
// Over capacity `top` in place of what the piece shows.
Piece OverShows(Piece piece, std::string top);
// The piece with its decimal point written as a comma.
Piece Comma(Piece piece);
// The piece with the weight counted in steps of `step`.
Piece CountedBy(double step, Piece piece);

double Rounded(double weight, int decimals, bool point);

// A session built state by state: loads settle for kRest frames and move in kMove unless told.
constexpr int kRest = 30;
constexpr int kMove = 8;
ScaleState At(double weight, bool net = false, const std::string& unit = "kg");
void Settle(std::vector<ScaleState>& states, ScaleState state, int frames = kRest);
// The frames on the way from `from` to `to`, in motion; `to` itself is not among them.
void Move(std::vector<ScaleState>& states, ScaleState from, double to, int frames = kMove);

// A technician's minute: empty, load on in motion, settle, tare, take the load off (negative
// net), units switched, one overload, the load back off. Variant 1 has loads ten times as heavy
// (negative nets too): fresh frames of the same session.
std::vector<ScaleState> TechnicianSession(int variant = 0);

std::string PlaySession(const FrameLayout& layout, const std::vector<ScaleState>& states);

const std::vector<FrameLayout>& ManualLayouts();

// The built-in format, which the learner starts from unless told otherwise.
FormatFields Defaults();

// The learner named the value (a group's caption, "Units kg") as not learned or unreadable.
bool IsUndecided(const FormatProposal& proposal, const std::string& subject);
