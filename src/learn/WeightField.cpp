#include "WeightField.h"

#include "reading/FormatView.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumberish(char c) {
    return IsDigit(c) || c == ' ' || c == '.' || c == '+' || c == '-';
}

struct Span {
    int first;
    int last;
};

// The position whose digit changes most often from one frame to the next.
std::optional<int> BusiestDigit(const std::vector<std::string>& frames, int length) {
    std::vector<std::size_t> changes(static_cast<std::size_t>(length), 0);
    for (std::size_t i = 1; i < frames.size(); ++i)
        for (int p = 1; p + 1 < length; ++p) {
            const char before = frames[i - 1][static_cast<std::size_t>(p)];
            const char now = frames[i][static_cast<std::size_t>(p)];
            if (before != now && IsDigit(before) && IsDigit(now))
                ++changes[static_cast<std::size_t>(p)];
        }
    const auto most = std::max_element(changes.begin(), changes.end());
    if (most == changes.end() || *most == 0)
        return std::nullopt;
    return static_cast<int>(most - changes.begin());
}

std::vector<bool> NumberishColumns(const std::vector<std::string>& frames, int length) {
    std::vector<bool> numberish(static_cast<std::size_t>(length), true);
    numberish.front() = numberish.back() = false; // the markers
    for (const std::string& frame : frames)
        for (int p = 1; p + 1 < length; ++p)
            if (!IsNumberish(frame[static_cast<std::size_t>(p)]))
                numberish[static_cast<std::size_t>(p)] = false;
    return numberish;
}

// Transitions (frame i-1 to i) in which the busiest digit changed next to another such one: the
// load moving, not a tare or a switch of units, which change it once between two rests.
std::vector<std::size_t> MovingTransitions(const std::vector<std::string>& frames, int busiest) {
    const auto p = static_cast<std::size_t>(busiest);
    std::vector<bool> busy(frames.size(), false);
    for (std::size_t i = 1; i < frames.size(); ++i)
        busy[i] = frames[i][p] != frames[i - 1][p];
    std::vector<std::size_t> moving;
    for (std::size_t i = 1; i < frames.size(); ++i)
        if (busy[i] && (busy[i - 1] || (i + 1 < frames.size() && busy[i + 1])))
            moving.push_back(i);
    return moving;
}

bool Changes(const std::vector<std::string>& frames, int position) {
    const auto p = static_cast<std::size_t>(position);
    return std::any_of(frames.begin(), frames.end(),
                       [&](const std::string& frame) { return frame[p] != frames.front()[p]; });
}

bool AlwaysDigit(const std::vector<std::string>& frames, int position) {
    return std::all_of(frames.begin(), frames.end(), [&](const std::string& frame) {
        return IsDigit(frame[static_cast<std::size_t>(position)]);
    });
}

// The positions, from the widest run of numberish positions, that the moving load changes, with
// fixed digits on their right.
Span SeenSpan(const std::vector<std::string>& frames, Span run, int busiest) {
    const std::vector<std::size_t> moving = MovingTransitions(frames, busiest);
    Span seen{busiest, busiest};
    for (int p = run.first; p <= run.last; ++p) {
        bool changed = false;
        for (const std::size_t i : moving)
            changed = changed || frames[i][static_cast<std::size_t>(p)] !=
                                     frames[i - 1][static_cast<std::size_t>(p)];
        if (moving.empty())
            changed = Changes(frames, p);
        if (changed) {
            seen.first = std::min(seen.first, p);
            seen.last = std::max(seen.last, p);
        }
    }
    // Fixed digits on the right belong to the weight (a last digit that never moves), unless
    // changing digits follow them: then they open another figure (a tare beside the weight).
    int fixed = seen.last;
    while (fixed < run.last && !Changes(frames, fixed + 1) && AlwaysDigit(frames, fixed + 1))
        ++fixed;
    if (fixed == run.last || !Changes(frames, fixed + 1))
        seen.last = fixed;
    return seen;
}

std::vector<int> Marks(const std::vector<std::string>& frames, Span span) {
    std::vector<int> marks;
    for (int p = span.first + 1; p <= span.last; ++p) {
        const auto at = static_cast<std::size_t>(p);
        const bool marked = std::any_of(frames.begin(), frames.end(), [at](const std::string& f) {
            return f[at] == '-' && IsDigit(f[at - 1]);
        });
        if (marked)
            marks.push_back(p);
    }
    return marks;
}

// A position that holds a blank, a zero or a sign on every frame: where a right-aligned weight
// pads its field, and its sign moves next to the first digit.
bool PadOnly(const std::vector<std::string>& frames, int position) {
    const auto p = static_cast<std::size_t>(position);
    return std::all_of(frames.begin(), frames.end(), [p](const std::string& f) {
        return f[p] == ' ' || f[p] == '0' || f[p] == '+' || f[p] == '-';
    });
}

// A fixed character beside the field (just left or just right of it), when digits that move with
// the load stand beyond it.
std::optional<int> SplitAt(const std::vector<std::string>& frames, int first, int last,
                           int busiest) {
    const int length = static_cast<int>(frames.front().size());
    const std::vector<std::size_t> moving = MovingTransitions(frames, busiest);
    for (const int step : {-1, 1}) {
        const int at = step < 0 ? first - 1 : last + 1;
        if (at < 1 || at + 1 >= length)
            continue;
        const char c = frames.front()[static_cast<std::size_t>(at)];
        if (IsNumberish(c) || Changes(frames, at))
            continue;
        for (int q = at + step; q >= 1 && q + 1 < length; q += step) {
            const auto beyond = static_cast<std::size_t>(q);
            if (std::any_of(frames.begin(), frames.end(),
                            [beyond](const std::string& f) { return !IsNumberish(f[beyond]); }))
                break;
            for (const std::size_t i : moving)
                if (frames[i][beyond] != frames[i - 1][beyond] && IsDigit(frames[i][beyond]))
                    return at;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> ReadWeight(const std::string& text) {
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < text.size() && text[i] == ' ')
            ++i;
    };
    blanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        blanks();
    }
    std::string number;
    bool point = false;
    bool digit = false;
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
        point = point || text[i] == '.';
        digit = digit || IsDigit(text[i]);
        number += text[i];
    }
    blanks();
    if (!digit || i != text.size())
        return std::nullopt;
    const double value = std::strtod(number.c_str(), nullptr);
    return negative ? -value : value;
}

WeightField FindWeightField(const std::vector<std::string>& all, const FormatFields& base,
                            const std::vector<bool>& ignored) {
    // Without a weight every frame reads as no number.
    WeightField field;
    field.texts.resize(all.size());
    field.values.resize(all.size());
    std::vector<std::string> kept;
    if (!ignored.empty())
        for (std::size_t i = 0; i < all.size(); ++i)
            if (!ignored[i])
                kept.push_back(all[i]);
    const std::vector<std::string>& frames = ignored.empty() ? all : kept;
    if (frames.empty())
        return field;
    const int length = static_cast<int>(frames.front().size());
    const auto busiest = BusiestDigit(frames, length);
    if (!busiest)
        return field;
    const std::vector<bool> numberish = NumberishColumns(frames, length);
    if (!numberish[static_cast<std::size_t>(*busiest)])
        return field;
    field.texts.clear();
    field.values.clear();
    Span run{*busiest, *busiest};
    while (numberish[static_cast<std::size_t>(run.first - 1)])
        --run.first;
    while (numberish[static_cast<std::size_t>(run.last + 1)])
        ++run.last;
    Span seen = SeenSpan(frames, run, *busiest);
    // Around what changed, positions that never change or hold only padding and a sign: room for a
    // heavier weight on the left, blanks that part the weight from what follows on the right.
    Span allowed = seen;
    while (allowed.first > run.first &&
           (!Changes(frames, allowed.first - 1) || PadOnly(frames, allowed.first - 1)))
        --allowed.first;
    while (allowed.last < run.last && !Changes(frames, allowed.last + 1))
        ++allowed.last;
    const GroupPlace basePlace = FormatView(base).Place(FieldGroup::Weight);
    // The base's field is kept where it holds all that was seen and leaves at most one blank of
    // the field on its left (one that parts the weight from what stands before it).
    if (basePlace.Used() && static_cast<int>(basePlace.first()) >= allowed.first &&
        static_cast<int>(basePlace.first()) <= allowed.first + 1 &&
        basePlace.last() <= allowed.last && basePlace.first() <= seen.first &&
        basePlace.last() >= seen.last) {
        seen = {static_cast<int>(basePlace.first()), static_cast<int>(basePlace.last())};
        field.keptBase = true;
    } else {
        seen.first = allowed.first;
    }
    field.found = true;
    field.first = seen.first;
    field.last = seen.last;
    field.marks = Marks(frames, seen);
    const auto width = static_cast<std::size_t>(seen.last - seen.first + 1);
    std::optional<double> low;
    std::optional<double> high;
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::string text = all[i].substr(static_cast<std::size_t>(seen.first), width);
        for (const int mark : field.marks) {
            char& c = text[static_cast<std::size_t>(mark - seen.first)];
            if (c == '-')
                c = '0';
        }
        const std::optional<double> value =
            !ignored.empty() && ignored[i] ? std::nullopt : ReadWeight(text);
        if (value) {
            field.signInside = field.signInside || *value < 0;
            if (!low || *value < *low) {
                low = value;
                field.smallest = text;
            }
            if (!high || *value > *high) {
                high = value;
                field.largest = text;
            }
        }
        field.texts.push_back(std::move(text));
        field.values.push_back(value);
    }
    // Beside the field, on the frames that show a number there.
    std::vector<std::string> numbered;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (field.values[i])
            numbered.push_back(all[i]);
    if (!numbered.empty())
        field.splitAt = SplitAt(numbered, seen.first, seen.last, *busiest);
    if (field.splitAt)
        field.splitBy = numbered.front()[static_cast<std::size_t>(*field.splitAt)];
    return field;
}
