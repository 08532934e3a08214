#include "FrameLayouts.h"

#include "format/DefaultFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool Motion(const ScaleState& s) {
    return s.motion;
}
bool Overload(const ScaleState& s) {
    return s.overload;
}
bool Zero(const ScaleState& s) {
    return s.CentreOfZero();
}
bool Net(const ScaleState& s) {
    return s.net;
}
bool Negative(const ScaleState& s) {
    return s.weight < 0;
}

std::string Aligned(const std::string& text, int width, bool right, char fill) {
    if (static_cast<int>(text.size()) >= width)
        return text.substr(0, static_cast<std::size_t>(width));
    const std::string pad(static_cast<std::size_t>(width) - text.size(), fill);
    return right ? pad + text : text + pad;
}

// The weight's digits, without sign: "12.345", or "12345" without a point.
std::string Digits(double weight, int decimals, bool point) {
    char text[64];
    const double magnitude = std::fabs(Rounded(weight, decimals, point));
    if (point)
        std::snprintf(text, sizeof text, "%.*f", decimals, magnitude);
    else
        std::snprintf(text, sizeof text, "%.0f", magnitude);
    return text;
}

Piece SmaStatus() {
    return StateChar({{Overload, 'O'}, {Zero, 'Z'}}, ' ');
}

// The positions a layout cannot give: the unit boxes the session never shows.
std::map<std::string, std::string> Unseen(std::map<std::string, std::string> more) {
    for (const char* unit : {"Units ton", "Units t", "Units oz", "Units gm", "Units None"})
        more.emplace(unit, "while learning to learn it");
    return more;
}

std::function<double(const ScaleState&)> Shown(int decimals, bool point) {
    return [=](const ScaleState& s) { return Rounded(s.weight, decimals, point); };
}

bool NotOverloaded(const ScaleState& s) {
    return !s.overload;
}

bool Always(const ScaleState&) {
    return true;
}

// The piece as it shows the load, over capacity too.
Piece Loaded(Piece piece) {
    return [piece](const ScaleState& s) {
        ScaleState shown = s;
        shown.overload = false;
        return piece(shown);
    };
}

// A character that changes with every frame, as a sequence count or a checksum does.
Piece Checksum() {
    return [](const ScaleState& s) {
        const auto grams = static_cast<long long>(std::llround(std::fabs(s.weight) * 1000));
        return std::string(1, static_cast<char>('@' + (s.sequence * 7 + grams) % 32));
    };
}

Piece SmaWeight() {
    return Weight(10, 3, true, true, ' ', false);
}

std::vector<Piece> SmaPieces(Piece weight) {
    return {SmaStatus(),
            Text("1"),
            StateChar({{Net, 'N'}}, 'G'),
            StateChar({{Motion, 'M'}}, ' '),
            Text(" "),
            std::move(weight),
            Unit(3, false)};
}

std::vector<FrameLayout> BuildLayouts() {
    const auto none = [](const ScaleState&) { return std::optional<std::string>(); };
    std::vector<FrameLayout> layouts;
    // The SMA standard frame the built-in format fits.
    layouts.push_back(
        {"SMA frame",
         '\n',
         "\r",
         {SmaStatus(), Text("1"), StateChar({{Net, 'N'}}, 'G'), StateChar({{Motion, 'M'}}, ' '),
          Text(" "), Weight(10, 3, true, true, ' ', false), Unit(3, false)},
         Shown(3, true),
         NotOverloaded,
         none,
         Unseen({{"Mode Tare", "No third letter"}})});
    // A two-letter state, a comma, the signed zero-padded weight, a right-aligned unit, CR LF.
    layouts.push_back(
        {"two-letter header frame ending CR LF",
         std::nullopt,
         "\r\n",
         {StateChar({{Overload, 'O'}, {Motion, 'U'}}, 'S'),
          StateChar({{Overload, 'L'}, {Motion, 'S'}}, 'T'), Text(","),
          Weight(9, 2, true, true, '+', true), Unit(3, true)},
         Shown(2, true),
         NotOverloaded,
         none,
         Unseen({{"CenterZero", "No position tells"}, {"Mode", "No net frame seen"}})});
    // 'S', the stable or dynamic letter, the weight in ten with its sign, the unit; overloads are
    // short frames of their own.
    layouts.push_back({"status-letter frame ending CR LF",
                       std::nullopt,
                       "\r\n",
                       {Text("S "), StateChar({{Motion, 'D'}}, 'S'), Text(" "),
                        Weight(10, 2, true, true, ' ', false), Text(" "), Unit(2, false)},
                       Shown(2, true),
                       NotOverloaded,
                       [](const ScaleState& s) {
                           return s.overload ? std::optional<std::string>("S +\r\n") : std::nullopt;
                       },
                       Unseen({{"CenterZero", "No position tells"},
                               {"Mode", "No net frame seen"},
                               {"Overcap", "set aside"}})});
    // Scoreboard: sign and six digits, a blank decimal-point place, unit, mode, a two-letter state.
    layouts.push_back({"STX scoreboard frame",
                       '\x02',
                       "\r",
                       {Weight(7, 2, false, true, ' ', true), Text(" "), Unit(2, false),
                        StateChar({{Net, 'N'}}, 'G'),
                        StateChar({{Overload, 'O'}, {Motion, 'M'}, {Zero, 'C'}}, ' '),
                        StateChar({{Overload, 'C'}, {Motion, 'O'}, {Zero, 'Z'}}, ' ')},
                       Shown(2, false),
                       NotOverloaded,
                       none,
                       Unseen({{"Mode Tare", "No third letter"}})});
    // The weight first, then unit and mode letters, then one state character at the end.
    layouts.push_back({"weight-first frame with a status mark at the end",
                       std::nullopt,
                       "\r\n",
                       {Weight(8, 3, true, true, ' ', false), Text(" "), Unit(2, false), Text(" "),
                        StateChar({{Net, 'N'}}, 'G'), Text(" "),
                        StateChar({{Overload, 'O'}, {Motion, 'M'}, {Zero, 'Z'}}, 'S')},
                       Shown(3, true),
                       NotOverloaded,
                       none,
                       Unseen({{"Mode Tare", "No third letter"}})});
    // Three status characters whose bits carry the states, six weight digits, six tare digits.
    layouts.push_back(
        {"bit-coded status frame",
         '\x02',
         "\r",
         {Text("\""),
          [](const ScaleState& s) {
              return std::string(1,
                                 static_cast<char>(0x20 | (s.net ? 1 : 0) | (s.weight < 0 ? 2 : 0) |
                                                   (s.overload ? 4 : 0) | (s.motion ? 8 : 0) |
                                                   (s.unit == "kg" ? 16 : 0)));
          },
          Text(" "),
          [](const ScaleState& s) {
              // The digits show the load even over capacity: only a bit says so.
              ScaleState shown = s;
              shown.overload = false;
              return Weight(6, 2, false, false, ' ', true)(shown);
          },
          [](const ScaleState& s) { return std::string(s.net ? "001234" : "000000"); }},
         [](const ScaleState& s) { return std::fabs(Rounded(s.weight, 2, false)); },
         [](const ScaleState&) { return true; },
         none,
         {{"Polarity", "No negative weight seen although the load came off"},
          {"CenterZero", "No position tells"},
          {"Units", "No unit letters"}},
         {{"Motion", "bit-coded"}, {"Mode", "bit-coded"}, {"Overcap", "bit-coded"}}});
    // Six characters of weight in which a '-' in the last place marks motion and one in the
    // second-to-last a tare.
    layouts.push_back({"six-digit frame with flags inside the weight",
                       '\x02',
                       "\r",
                       {[](const ScaleState& s) {
                           std::string text = Weight(6, 1, false, false, ' ', true)(s);
                           if (s.overload)
                               return text;
                           if (s.net)
                               text[4] = '-';
                           if (s.motion)
                               text[5] = '-';
                           return text;
                       }},
                       Shown(1, false),
                       [](const ScaleState& s) { return !s.overload && !s.net && !s.motion; },
                       none,
                       {{"Motion", "inside the weight field"},
                        {"Mode", "inside the weight field"},
                        {"Polarity", "No negative weight"},
                        {"CenterZero", "No position tells"},
                        {"Overcap", "No position tells"},
                        {"Units", "No unit letters"}}});
    // STX to ETX, the sign apart from the weight, before the mode and motion letters.
    layouts.push_back({"STX-ETX frame with the sign apart",
                       '\x02',
                       "\x03",
                       {StateChar({{Negative, '-'}}, '+'), StateChar({{Net, 'N'}}, 'G'),
                        StateChar({{Motion, 'M'}}, ' '), SmaStatus(),
                        Weight(8, 3, true, false, ' ', false), Unit(3, false)},
                       Shown(3, true),
                       NotOverloaded,
                       none,
                       Unseen({{"Mode Tare", "No third letter"}})});
    // The SMA frame, its weight at the top of its range over capacity.
    layouts.push_back({"SMA frame showing the top of the range over capacity",
                       '\n',
                       "\r",
                       SmaPieces(OverShows(SmaWeight(), "  9999.999")),
                       Shown(3, true),
                       NotOverloaded,
                       none,
                       Unseen({{"Mode Tare", "No third letter"}}),
                       {},
                       false,
                       {},
                       std::make_pair(6, 10)});
    // A header word, "OL" over capacity, with the load still shown.
    layouts.push_back(
        {"OL header word with the weight shown over capacity",
         std::nullopt,
         "\r\n",
         {StateChar({{Overload, 'O'}, {Motion, 'U'}}, 'S'),
          StateChar({{Overload, 'L'}, {Motion, 'S'}}, 'T'), Text(","),
          Loaded(Weight(9, 2, true, true, '+', true)), Unit(3, true)},
         Shown(2, true),
         Always,
         none,
         Unseen({{"CenterZero", "No position tells"}, {"Mode", "No net frame seen"}})});
    // The weight first, its unit, and a '!' after the unit over capacity.
    layouts.push_back(
        {"overload mark after the unit",
         std::nullopt,
         "\r\n",
         {Loaded(Weight(8, 3, true, true, ' ', false)), Text(" "), Unit(2, false),
          StateChar({{Overload, '!'}}, ' '), Text(" "), StateChar({{Motion, 'M'}}, 'S')},
         Shown(3, true),
         Always,
         none,
         Unseen({{"CenterZero", "No position tells"}, {"Mode", "No net frame seen"}})});
    // A weight right-aligned in fourteen characters, its sign next to the first digit.
    layouts.push_back({"weight right-aligned in a wide field",
                       '\x02',
                       "\x03",
                       {Text("W"), Weight(14, 2, true, true, ' ', false), Text(" "), Unit(2, false),
                        Text(" "), StateChar({{Net, 'N'}}, 'G'), StateChar({{Motion, 'M'}}, ' ')},
                       Shown(2, true),
                       NotOverloaded,
                       none,
                       Unseen({{"Mode Tare", "No third letter"},
                               {"CenterZero", "No position tells"},
                               {"Overcap", "No position tells"}}),
                       {},
                       false,
                       {},
                       std::make_pair(2, 14)});
    // A weight written with a decimal comma: no format reads it.
    layouts.push_back({"weight with a decimal comma",
                       std::nullopt,
                       "\r\n",
                       {StateChar({{Motion, 'U'}}, 'S'), Text("T,"), StateChar({{Net, 'N'}}, 'G'),
                        Text("S,"), Comma(Weight(9, 3, true, true, '+', true)), Text("kg")},
                       Shown(3, true),
                       NotOverloaded,
                       none,
                       {},
                       {{"Weight", "a decimal comma at position 12"}}});
    // Frames of two kinds one after the other: the gross weight, then the net weight.
    layouts.push_back({"gross and net frames alternating",
                       '\n',
                       "\r",
                       SmaPieces(SmaWeight()),
                       Shown(3, true),
                       NotOverloaded,
                       none,
                       Unseen({{"Mode Tare", "No third letter"}}),
                       {},
                       true});
    // A last character that changes with every frame.
    {
        std::vector<Piece> pieces = SmaPieces(SmaWeight());
        pieces.push_back(Checksum());
        layouts.push_back({"trailing checksum character", '\n', "\r", pieces, Shown(3, true),
                           NotOverloaded, none, Unseen({{"Mode Tare", "No third letter"}})});
    }
    // An indicator counting by 20 g: the last digit is always 0.
    layouts.push_back(
        {"weight counting by 20", '\n', "\r", SmaPieces(CountedBy(0.02, SmaWeight())),
         [](const ScaleState& s) { return Rounded(std::round(s.weight / 0.02) * 0.02, 3, true); },
         NotOverloaded, none, Unseen({{"Mode Tare", "No third letter"}})});
    // The sign apart as before, a blank where the weight is not negative.
    {
        FrameLayout layout = layouts[7];
        layout.name = "STX-ETX frame with the sign apart, a blank for plus";
        layout.pieces.front() = StateChar({{Negative, '-'}}, ' ');
        layouts.push_back(layout);
    }
    // The two-letter header frame learned from a format whose unused unit boxes are empty.
    {
        FrameLayout layout = layouts[1];
        layout.name = "base with empty unit boxes";
        layout.changeBase = [](FormatFields& base) {
            base.unitsTon = base.unitsT = base.unitsOz = base.unitsGm = base.unitsNone = "";
        };
        layouts.push_back(layout);
    }
    return layouts;
}

} // namespace

double Rounded(double weight, int decimals, bool point) {
    const double scale = std::pow(10.0, decimals);
    const double steps = std::round(weight * scale);
    return point ? steps / scale : steps;
}

Piece Text(std::string text) {
    return [text](const ScaleState&) { return text; };
}

Piece StateChar(std::vector<std::pair<std::function<bool(const ScaleState&)>, char>> codes,
                char otherwise) {
    return [codes, otherwise](const ScaleState& s) {
        for (const auto& [holds, code] : codes)
            if (holds(s))
                return std::string(1, code);
        return std::string(1, otherwise);
    };
}

Piece Weight(int width, int decimals, bool point, bool signInside, char plus, bool zeroPadded) {
    return [=](const ScaleState& s) {
        if (s.overload)
            return std::string(static_cast<std::size_t>(width), '-');
        const std::string digits = Digits(s.weight, decimals, point);
        const bool negative = Rounded(s.weight, decimals, point) < 0;
        if (!signInside)
            return Aligned(digits, width, true, zeroPadded ? '0' : ' ');
        const char sign = negative ? '-' : plus;
        if (zeroPadded)
            return std::string(1, sign) + Aligned(digits, width - 1, true, '0');
        const std::string signed_ = sign == ' ' ? digits : std::string(1, sign) + digits;
        return Aligned(signed_, width, true, ' ');
    };
}

Piece Unit(int width, bool rightAligned) {
    return [=](const ScaleState& s) { return Aligned(s.unit, width, rightAligned, ' '); };
}

Piece OverShows(Piece piece, std::string top) {
    return [piece, top](const ScaleState& s) { return s.overload ? top : piece(s); };
}

Piece Comma(Piece piece) {
    return [piece](const ScaleState& s) {
        std::string text = piece(s);
        std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
}

Piece CountedBy(double step, Piece piece) {
    return [step, piece](const ScaleState& s) {
        ScaleState counted = s;
        counted.weight = std::round(s.weight / step) * step;
        return piece(counted);
    };
}

std::string FrameLayout::StreamFrame(const ScaleState& state) const {
    if (shortFrame) {
        if (const auto frame = shortFrame(state))
            return *frame;
    }
    std::string frame = start ? std::string(1, *start) : std::string();
    for (const Piece& piece : pieces)
        frame += piece(state);
    return frame + end;
}

std::string FrameLayout::DisplayFrame(const ScaleState& state) const {
    std::string frame(1, start ? *start : '\n');
    for (const Piece& piece : pieces)
        frame += piece(state);
    return frame + end.front();
}

ScaleState At(double weight, bool net, const std::string& unit) {
    ScaleState state;
    state.weight = weight;
    state.net = net;
    state.unit = unit;
    return state;
}

void Settle(std::vector<ScaleState>& states, ScaleState state, int frames) {
    state.motion = false;
    for (int i = 0; i < frames; ++i)
        states.push_back(state);
}

void Move(std::vector<ScaleState>& states, ScaleState from, double to, int frames) {
    for (int i = 1; i <= frames; ++i) {
        ScaleState step = from;
        step.motion = true;
        step.weight = from.weight + (to - from.weight) * i / (frames + 1);
        states.push_back(step);
    }
}

std::vector<ScaleState> TechnicianSession(int variant) {
    const double load = variant == 0 ? 12.34 : 123.45;
    const double overload = 40 * load;
    std::vector<ScaleState> states;
    Settle(states, At(0, false, "kg"), 40);
    Move(states, At(0, false, "kg"), load);
    Settle(states, At(load, false, "kg"));
    ScaleState tared = At(0, true, "kg"); // Tare
    tared.tare = load;
    Settle(states, tared);
    Move(states, tared, -load);
    tared.weight = -load;
    Settle(states, tared);
    Settle(states, At(0, false, "kg")); // Tare again: gross, empty
    Settle(states, At(0, false, "lb"));
    Move(states, At(0, false, "lb"), load * 2.2);
    Settle(states, At(load * 2.2, false, "lb"));
    Move(states, At(load * 2.2, false, "lb"), 0);
    Settle(states, At(0, false, "lb"));
    Settle(states, At(0, false, "kg"));
    Move(states, At(0, false, "kg"), 2 * load);
    Settle(states, At(2 * load, false, "kg"));
    Move(states, At(2 * load, false, "kg"), overload);
    ScaleState over = At(overload, false, "kg");
    over.overload = true;
    Settle(states, over, 15);
    Move(states, At(overload, false, "kg"), 0);
    while (states.size() < 600)
        states.push_back(At(0, false, "kg"));
    return states;
}

std::vector<ScaleState> FrameLayout::Sent(const std::vector<ScaleState>& states) const {
    std::vector<ScaleState> sent;
    for (const ScaleState& state : states) {
        if (!alternatesGrossNet) {
            sent.push_back(state);
            continue;
        }
        ScaleState gross = state;
        gross.net = false;
        gross.weight = state.weight + state.tare;
        gross.tare = 0;
        ScaleState net = state;
        net.net = true;
        sent.push_back(gross);
        sent.push_back(net);
    }
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i].sequence = i;
    return sent;
}

std::string PlaySession(const FrameLayout& layout, const std::vector<ScaleState>& states) {
    std::string bytes;
    for (const ScaleState& state : layout.Sent(states))
        bytes += layout.StreamFrame(state);
    return bytes;
}

const std::vector<FrameLayout>& ManualLayouts() {
    static const std::vector<FrameLayout> layouts = BuildLayouts();
    return layouts;
}

FormatFields Defaults() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return fields;
}

bool IsUndecided(const FormatProposal& proposal, const std::string& subject) {
    const auto named = [&](const std::vector<UndecidedValue>& values) {
        return std::any_of(values.begin(), values.end(),
                           [&](const UndecidedValue& u) { return u.subject.English() == subject; });
    };
    return named(proposal.undecided) || named(proposal.unreadable);
}
