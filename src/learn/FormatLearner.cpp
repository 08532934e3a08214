#include "FormatLearner.h"

#include "FlagSearch.h"
#include "FrameKinds.h"
#include "FrameTimeline.h"
#include "ModeSearch.h"
#include "OverloadSearch.h"
#include "StreamFrames.h"
#include "UnitsField.h"
#include "WeightField.h"

#include "format/FormatNumber.h"
#include "reading/FormatGroups.h"
#include "reading/FormatReading.h"
#include "reading/FormatView.h"
#include "reading/FrameText.h"
#include "reading/ValueMeaning.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

namespace {

using Member = std::string FormatFields::*;

CoreText Number(std::size_t n) {
    return Literal(static_cast<long long>(n));
}

// A count of the learner's: never more than the bytes of a capture, well inside an int.
int Count(std::size_t n) {
    return static_cast<int>(n);
}

CoreText Frames(std::size_t n) {
    return CoreText::Counted(PELORIN_COUNTED("Learning", "%n frames", "%n frame"), Count(n));
}

CoreText Tares(std::size_t n) {
    return CoreText::Counted(PELORIN_COUNTED("Learning", "%n tares", "%n tare"), Count(n));
}

CoreText Characters(std::size_t n) {
    return CoreText::Counted(PELORIN_COUNTED("Learning", "%n characters", "%n character"),
                             Count(n));
}

CoreText CodeText(int code) {
    return code == 0
               ? CoreText(PELORIN_TEXT("Learning", "0 (any other character)"))
               : CoreText::Joined(
                     "%1 %2", {Literal(code), CharacterNameText(static_cast<unsigned char>(code))});
}

CoreText Quoted(const std::string& text) {
    return Literal("'" + FrameDisplayForm(text) + "'");
}

CoreText Character(unsigned char c) {
    return CharacterNameText(c);
}

// "position 4".
CoreText At(int position) {
    return PositionsText(position, position);
}

// The texts joined by ", ".
CoreText Listed(const std::vector<CoreText>& texts) {
    CoreText list = texts.empty() ? CoreText() : texts.front();
    for (std::size_t i = 1; i < texts.size(); ++i)
        list = CoreText::Joined("%1, %2", {list, texts[i]});
    return list;
}

Confidence ConfidenceOf(std::size_t support, std::size_t against) {
    if (support >= 5 && against == 0)
        return Confidence::High;
    if (support >= 2 && against * 20 <= support)
        return Confidence::Medium;
    return Confidence::Low;
}

// Builds the proposal: the learned values go into the format with their evidence.
class Proposal {
public:
    explicit Proposal(const FormatFields& base) : m_base(base) { m_out.format = base; }

    void Decide(Member member, const std::string& text, const CoreText& evidence,
                Confidence confidence) {
        m_out.format.*member = text;
        m_out.decided.push_back({RowOf(member), m_base.*member, text, evidence, confidence});
    }
    void DecideNoCase(bool on, const CoreText& evidence, Confidence confidence) {
        m_out.format.noCase = on ? 1 : 0;
        m_out.decided.push_back(
            {NoCaseRow(), m_base.noCase ? "1" : "0", on ? "1" : "0", evidence, confidence});
    }
    void Undecided(std::vector<std::size_t> rows, const CoreText& subject, const CoreText& reason) {
        std::sort(rows.begin(), rows.end());
        m_out.undecided.push_back({std::move(rows), subject, reason});
    }
    void Unreadable(std::vector<std::size_t> rows, const CoreText& subject,
                    const CoreText& reason) {
        std::sort(rows.begin(), rows.end());
        m_out.unreadable.push_back({std::move(rows), subject, reason});
    }
    void Learned(FieldGroup group) { m_learned.insert(group); }
    bool IsLearned(FieldGroup group) const { return m_learned.count(group) != 0; }

    FormatProposal& Out() { return m_out; }
    const FormatFields& Base() const { return m_base; }

private:
    static std::size_t NoCaseRow() {
        for (std::size_t row = 0; row < kFieldCount; ++row)
            if (kFieldTable[row].flag == &FormatFields::noCase)
                return row;
        return kFieldCount;
    }

    FormatFields m_base;
    FormatProposal m_out;
    std::set<FieldGroup> m_learned;
};

std::vector<std::size_t> GroupRowList(FieldGroup group) {
    const GroupRows& rows = RowsOf(group);
    std::vector<std::size_t> list{rows.index, rows.length};
    list.insert(list.end(), rows.values.begin(), rows.values.end());
    return list;
}

Member IndexOf(FieldGroup group) {
    return kFieldTable[RowsOf(group).index].text;
}
Member LengthOf(FieldGroup group) {
    return kFieldTable[RowsOf(group).length].text;
}
Member ValueOf(FieldGroup group, std::size_t n) {
    return kFieldTable[RowsOf(group).values.at(n)].text;
}

void DecidePlace(Proposal& proposal, FieldGroup group, int first, int last,
                 const CoreText& evidence, Confidence confidence) {
    proposal.Decide(IndexOf(group), std::to_string(first), evidence, confidence);
    proposal.Decide(LengthOf(group), std::to_string(last - first + 1), evidence, confidence);
    proposal.Learned(group);
}

void DecideStructure(Proposal& proposal, const StreamFrames& stream) {
    const std::size_t total = stream.frames.size() + proposal.Out().stream.SetAside();
    const Confidence confidence = ConfidenceOf(stream.frames.size(), total - stream.frames.size());
    const CoreText start =
        stream.fromPreviousLf
            ? CoreText(PELORIN_TEXT("Learning",
                                    "frames begin with <LF>, right after the <CR> of the frame "
                                    "before (frames that end with CR LF and have no start "
                                    "character are read from that LF, as the display sees them)"))
            : CoreText(PELORIN_TEXT("Learning", "frames begin with %1"), {Character(stream.start)});
    proposal.Decide(&FormatFields::startMarker, std::to_string(stream.start), start, confidence);
    proposal.Decide(&FormatFields::stopMarker, std::to_string(stream.stop),
                    {PELORIN_TEXT("Learning", "frames end with %1"), {Character(stream.stop)}},
                    confidence);
    CoreText lengths = CoreText::Counted(
        PELORIN_COUNTED("Learning", "%n frames of %1 have %2", "%n frame of %1 has %2"),
        Count(stream.frames.size()), {Number(total), Characters(stream.length)});
    for (const auto& [length, count] : stream.otherLengths)
        lengths = CoreText::Joined("%1; %2", {lengths,
                                              {PELORIN_TEXT("Learning", "%1 of %2 set aside"),
                                               {Frames(count), Characters(length)}}});
    proposal.Decide(&FormatFields::totalLength, std::to_string(stream.length), lengths, confidence);
}

std::vector<std::size_t> Where(const FrameTimeline& timeline,
                               const std::vector<LoadState>& states) {
    std::vector<std::size_t> which;
    for (std::size_t i = 0; i < timeline.states.size(); ++i)
        if (std::find(states.begin(), states.end(), timeline.states[i]) != states.end())
            which.push_back(i);
    return which;
}

// What a technician can do to show a state, by group.
CoreText ShowHow(FieldGroup group) {
    switch (group) {
    case FieldGroup::Motion:
        return PELORIN_TEXT("Learning",
                            "put a load on and let it settle while learning to learn Motion");
    case FieldGroup::CenterZero:
        return PELORIN_TEXT("Learning", "empty the scale while learning to learn CenterZero");
    case FieldGroup::Overcap:
        return PELORIN_TEXT("Learning",
                            "load the scale past its capacity for a moment while learning to "
                            "learn Overcap");
    default:
        return {};
    }
}

CoreText StateWords(FieldGroup group) {
    switch (group) {
    case FieldGroup::Motion:
        return PELORIN_TEXT("Learning", "while the weight moved");
    case FieldGroup::CenterZero:
        return PELORIN_TEXT("Learning", "settled at zero");
    default:
        return PELORIN_TEXT("Learning", "over capacity");
    }
}

CoreText OtherWords(FieldGroup group) {
    switch (group) {
    case FieldGroup::Motion:
        return PELORIN_TEXT("Learning", "a settled frame");
    case FieldGroup::CenterZero:
        return PELORIN_TEXT("Learning", "another weight");
    default:
        return PELORIN_TEXT("Learning", "a frame with a weight");
    }
}

// `unmarkedTop`: frames at the session's top, far above every settled load, that no position
// marked as over capacity (an overload the instrument may not mark, or a heavy load).
void DecideFlag(Proposal& proposal, FieldGroup group, const FlagFinding& found,
                const StreamFrames& stream, std::size_t unmarkedTop = 0) {
    const CoreText caption = GroupCaptionText(group);
    const CoreText at = At(found.position);
    switch (found.outcome) {
    case FlagFinding::Outcome::Found: {
        const Confidence confidence = ConfidenceOf(found.onHits, found.otherHits);
        const CoreText onEvidence =
            found.otherHits == 0
                ? CoreText(PELORIN_TEXT("Learning", "%1: %2 of %3 %4, never on %5"),
                           {Character(found.on), Number(found.onHits), Frames(found.stateFrames),
                            StateWords(group), OtherWords(group)})
                : CoreText::Counted(
                      PELORIN_COUNTED("Learning", "%1: %2 of %3 %4, and on %5 of %n others",
                                      "%1: %2 of %3 %4, and on %5 of %n other"),
                      Count(found.otherFrames),
                      {Character(found.on), Number(found.onHits), Frames(found.stateFrames),
                       StateWords(group), Number(found.otherHits)});
        DecidePlace(proposal, group, found.position, found.position,
                    {PELORIN_TEXT("Learning", "the character at %1 changes with the state: %2"),
                     {at, onEvidence}},
                    confidence);
        proposal.Decide(ValueOf(group, 0), std::to_string(found.on), onEvidence, confidence);
        proposal.Decide(
            ValueOf(group, 1), std::to_string(found.off),
            found.off == 0
                ? CoreText(PELORIN_TEXT("Learning", "several other characters seen at %1"), {at})
                : CoreText(PELORIN_TEXT("Learning", "%1: the one other character seen at %2"),
                           {Character(static_cast<unsigned char>(found.off)), at}),
            confidence);
        return;
    }
    case FlagFinding::Outcome::NoStateFrames:
        if (group == FieldGroup::Overcap && unmarkedTop > 0) {
            // Loading the scale past its capacity again would show nothing new.
            proposal.Undecided(
                GroupRowList(group), caption,
                {PELORIN_TEXT("Learning", "No position marks the %1 at the session's top weight "
                                          "as over capacity: if they were, the instrument does "
                                          "not mark it where the display can read it."),
                 {Frames(unmarkedTop)}});
            return;
        }
        proposal.Undecided(
            GroupRowList(group), caption,
            group == FieldGroup::Overcap && !stream.otherLengths.empty()
                ? CoreText(PELORIN_TEXT("Learning",
                                        "No frame %1 seen among the frames of %2: frames of "
                                        "other lengths, an overload message among them perhaps, "
                                        "were set aside, and the display reads frames of one "
                                        "length."),
                           {StateWords(group), Characters(stream.length)})
                : CoreText(PELORIN_TEXT("Learning", "No frame %1 seen: %2."),
                           {StateWords(group), ShowHow(group)}));
        return;
    case FlagFinding::Outcome::NoMark:
        proposal.Undecided(
            GroupRowList(group), caption,
            {PELORIN_TEXT("Learning", "No position tells the %1 %2 from the others: the "
                                      "instrument may not mark this state."),
             {Frames(found.stateFrames), StateWords(group)}});
        return;
    case FlagFinding::Outcome::BitCoded: {
        std::vector<CoreText> codes;
        for (const char c : found.onCodes)
            codes.push_back(Character(static_cast<unsigned char>(c)));
        proposal.Unreadable(
            GroupRowList(group), caption,
            CoreText::Counted(
                PELORIN_COUNTED("Learning",
                                "The character at %1 changes with the state, but takes %n codes "
                                "%2 (%3): its bits code several states at once (a bit-coded "
                                "status), which one Flag On code cannot match.",
                                "The character at %1 changes with the state, but takes %n code "
                                "%2 (%3): its bits code several states at once (a bit-coded "
                                "status), which one Flag On code cannot match."),
                Count(found.onCodes.size()), {at, StateWords(group), Listed(codes)}));
        return;
    }
    case FlagFinding::Outcome::InsideWeight:
        proposal.Undecided(
            GroupRowList(group), caption,
            {PELORIN_TEXT("Learning", "%1 is marked inside the weight field ('-' at %2 on %3 of %4 "
                                      "%5): it has no position of its own, which the "
                                      "display needs."),
             {caption, at, Number(found.onHits), Frames(found.stateFrames), StateWords(group)}});
        return;
    }
}

void DecideMode(Proposal& proposal, const ModeFinding& found) {
    const CoreText at = At(found.position);
    const CoreText mode = GroupCaptionText(FieldGroup::Mode);
    switch (found.outcome) {
    case ModeFinding::Outcome::Found: {
        const Confidence confidence = found.negativeShowsGross
                                          ? Confidence::Low
                                          : ConfidenceOf(found.agreeing, found.against);
        CoreText change(
            PELORIN_TEXT("Learning", "the letter at %1 changed at %2 (%3 before, %4 after)"),
            {at, Tares(found.tares), Character(found.gross), Character(found.net)});
        if (found.against > 0)
            change = CoreText::Joined(
                "%1; %2", {change,
                           {PELORIN_TEXT("Learning", "%1 of the tares' rests showed another "
                                                     "character there"),
                            {Frames(found.against)}}});
        if (found.negativeShowsGross)
            change = CoreText::Joined(
                "%1; %2", {change,
                           {PELORIN_TEXT("Learning", "most settled frames with a negative weight "
                                                     "show %1 there"),
                            {Character(found.gross)}}});
        DecidePlace(proposal, FieldGroup::Mode, found.position, found.position, change, confidence);
        proposal.Decide(&FormatFields::modeGross, std::to_string(found.gross),
                        {PELORIN_TEXT("Learning", "%1 before the tare"), {Character(found.gross)}},
                        confidence);
        proposal.Decide(&FormatFields::modeNet, std::to_string(found.net),
                        {PELORIN_TEXT("Learning", "%1 after the tare"), {Character(found.net)}},
                        confidence);
        if (found.tare)
            proposal.Decide(
                &FormatFields::modeTare, std::to_string(*found.tare),
                {PELORIN_TEXT("Learning", "%1 seen at %2 as well"), {Character(*found.tare), at}},
                Confidence::Medium);
        else
            proposal.Undecided(
                {RowOf(&FormatFields::modeTare)}, FieldNameText(RowOf(&FormatFields::modeTare)),
                {PELORIN_TEXT("Learning", "No third letter seen at %1, so Tare keeps %2: show the "
                                          "tare weight on the instrument while learning "
                                          "to learn it."),
                 {at, CodeText(std::atoi(proposal.Base().modeTare.c_str()))}});
        if (found.bothCases)
            proposal.DecideNoCase(
                true, {PELORIN_TEXT("Learning", "both cases of one letter seen at %1"), {at}},
                confidence);
        return;
    }
    case ModeFinding::Outcome::NoTare:
        proposal.Undecided(GroupRowList(FieldGroup::Mode), mode,
                           PELORIN_TEXT("Learning",
                                        "No net frame seen (no letter changed when the weight went "
                                        "to zero at rest): press Tare on the instrument "
                                        "while learning to learn Net."));
        return;
    case ModeFinding::Outcome::BitCoded: {
        std::vector<CoreText> codes;
        for (const char c : found.codes)
            codes.push_back(Character(static_cast<unsigned char>(c)));
        proposal.Unreadable(
            GroupRowList(FieldGroup::Mode), mode,
            CoreText::Counted(
                PELORIN_COUNTED("Learning",
                                "The character at %1 changed at the tare, but takes %n codes (%2) "
                                "as other states change with it: its bits code several states at "
                                "once (a bit-coded status), which one code per mode cannot match.",
                                "The character at %1 changed at the tare, but takes %n code (%2) "
                                "as other states change with it: its bits code several states at "
                                "once (a bit-coded status), which one code per mode cannot match."),
                Count(found.codes.size()), {at, Listed(codes)}));
        return;
    }
    case ModeFinding::Outcome::InsideWeight:
        proposal.Undecided(
            GroupRowList(FieldGroup::Mode), mode,
            {PELORIN_TEXT("Learning", "Net is marked inside the weight field ('-' at %1 after the "
                                      "tare): the mode has no position of its own, "
                                      "which the display needs."),
             {at}});
        return;
    }
}

// Polarity: a free position holding '-' on some frames and one other sign character on the rest.
void DecidePolarity(Proposal& proposal, const std::vector<std::string>& frames,
                    const std::vector<bool>& free, const std::vector<TakenFlag>& taken,
                    const WeightField& weight, bool loadCameOff) {
    const std::vector<std::size_t> rows = GroupRowList(FieldGroup::Polarity);
    if (weight.signInside) {
        proposal.Decide(
            &FormatFields::polarityLength, "0",
            {PELORIN_TEXT("Learning", "the sign sits inside the weight field (%1 seen)"),
             {Quoted(weight.smallest)}},
            Confidence::High);
        proposal.Learned(FieldGroup::Polarity);
        return;
    }
    for (std::size_t p = 0; p < free.size(); ++p) {
        // A flag's position is its own: '-' there is the flag's code.
        const bool flagged = std::any_of(taken.begin(), taken.end(), [p](const TakenFlag& flag) {
            return flag.first == static_cast<int>(p);
        });
        if (!free[p] || flagged)
            continue;
        std::map<unsigned char, std::size_t> codes;
        for (const std::string& frame : frames)
            ++codes[static_cast<unsigned char>(frame[p])];
        if (codes.size() != 2 || !codes.count('-'))
            continue;
        const unsigned char other =
            codes.begin()->first == '-' ? codes.rbegin()->first : codes.begin()->first;
        if (other != '+' && other != ' ')
            continue;
        const int position = static_cast<int>(p);
        const CoreText evidence(
            PELORIN_TEXT("Learning", "position %1 holds '-' on %2 and %3 on %4"),
            {Literal(position), Frames(codes['-']), Character(other), Frames(codes[other])});
        const Confidence confidence = ConfidenceOf(codes['-'], 0);
        DecidePlace(proposal, FieldGroup::Polarity, position, position, evidence, confidence);
        proposal.Decide(&FormatFields::polarityNegative, "45", evidence, confidence);
        proposal.Decide(&FormatFields::polarityPositive, std::to_string(other), evidence,
                        confidence);
        return;
    }
    proposal.Undecided(
        rows, GroupCaptionText(FieldGroup::Polarity),
        loadCameOff ? CoreText(PELORIN_TEXT("Learning",
                                            "No negative weight seen although the load came off: "
                                            "the instrument sends no sign the display can read "
                                            "(it may code it in a status character's bits)."))
                    : CoreText(PELORIN_TEXT("Learning",
                                            "No negative weight seen: take the load off after a "
                                            "tare while learning to learn the sign.")));
}

std::string Fitted(const std::string& text, std::size_t length, bool rightAligned) {
    const auto first = text.find_first_not_of(' ');
    const std::string core = first == std::string::npos
                                 ? ""
                                 : text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (core.size() > length)
        return {};
    const std::string blanks(length - core.size(), ' ');
    return rightAligned ? blanks + core : core + blanks;
}

void DecideUnits(Proposal& proposal, const UnitsField& units) {
    if (!units.found) {
        proposal.Undecided(
            GroupRowList(FieldGroup::Units), GroupCaptionText(FieldGroup::Units),
            PELORIN_TEXT("Learning", "No unit letters next to the weight: the instrument may send "
                                     "no unit, or code it otherwise."));
        return;
    }
    std::vector<CoreText> seen;
    std::size_t frames = 0;
    for (const auto& [text, count] : units.texts) {
        seen.push_back({PELORIN_TEXT("Learning", "%1 on %2"), {Quoted(text), Frames(count)}});
        frames += count;
    }
    const Confidence confidence = ConfidenceOf(frames, 0);
    DecidePlace(proposal, FieldGroup::Units, units.first, units.last,
                {PELORIN_TEXT("Learning", "letters at %1 stay fixed while the weight changes: %2"),
                 {PositionsText(units.first, units.last), Listed(seen)}},
                confidence);
    // Each box takes the most frequent text that names it.
    std::map<std::size_t, std::pair<std::string, std::size_t>> boxes;
    for (const auto& [text, count] : units.texts) {
        auto& box = boxes[RowOf(UnitBoxOf(text))];
        if (count > box.second)
            box = {text, count};
    }
    const auto length = static_cast<std::size_t>(units.last - units.first + 1);
    std::set<std::string> used;
    for (const auto& [row, box] : boxes)
        used.insert(box.first);
    for (const std::size_t row : RowsOf(FieldGroup::Units).values) {
        const Member member = kFieldTable[row].text;
        const auto box = boxes.find(row);
        if (box != boxes.end()) {
            proposal.Decide(member, box->second.first,
                            {PELORIN_TEXT("Learning", "%1 on %2"),
                             {Quoted(box->second.first), Frames(box->second.second)}},
                            ConfidenceOf(box->second.second, 0));
            continue;
        }
        const std::string& base = proposal.Base().*member;
        // An empty box matches nothing: it stays so.
        std::string fitted = base.empty() ? base : Fitted(base, length, units.rightAligned);
        // Two boxes of one text would read as one unit.
        const bool taken = !fitted.empty() && !used.insert(fitted).second;
        if (taken)
            fitted.clear();
        proposal.Out().format.*member = fitted;
        const CoreText kept =
            taken ? CoreText(PELORIN_TEXT("Learning",
                                          "%1 fitted to Units Length %2 is another box's text, so "
                                          "the box is emptied (an empty text matches nothing)"),
                             {Quoted(base), Number(length)})
            : fitted.empty() && !base.empty()
                ? CoreText(
                      PELORIN_TEXT("Learning",
                                   "%1 does not fit Units Length %2, so the box is emptied (an "
                                   "empty text matches nothing)"),
                      {Quoted(base), Number(length)})
            : fitted != base
                ? CoreText(PELORIN_TEXT("Learning", "kept %1 fitted to Units Length %2 as %3"),
                           {Quoted(base), Number(length), Quoted(fitted)})
                : CoreText(PELORIN_TEXT("Learning", "kept %1"), {Quoted(base)});
        // A unit's name is the same in every language; having none is said in the language's words.
        proposal.Undecided(
            {row}, FieldNameText(row),
            member == &FormatFields::unitsNone
                ? CoreText(
                      PELORIN_TEXT("Learning",
                                   "No frame without a unit seen: %1; switch the instrument to "
                                   "show no unit while learning to learn it."),
                      {kept})
                : CoreText(PELORIN_TEXT("Learning", "No frame in %1 seen: %2; switch the "
                                                    "instrument to %1 while learning to learn it."),
                           {Literal(kFieldTable[row].label), kept}));
    }
}

// A group left as the base had it is left unused where it would read the learned frames wrongly:
// a problem on them, or "on" where the state plainly is not. Each distinct frame is read once.
void CheckKeptGroups(Proposal& proposal, const StreamFrames& stream, const WeightField& weight,
                     const FrameTimeline& timeline) {
    const FormatView view(proposal.Out().format);
    std::map<FieldGroup, CoreText> wrongs;
    // Of each distinct frame only the groups that read "on" are kept: a capture of a mebibyte
    // may hold a hundred thousand distinct frames, and a whole reading of each would take
    // hundreds of megabytes.
    using OnGroups = unsigned;
    static_assert(kReadingOrder.size() <= sizeof(OnGroups) * 8, "a bit for each group");
    const auto bit = [](FieldGroup group) {
        return OnGroups{1} << static_cast<unsigned>(
                   std::find(kReadingOrder.begin(), kReadingOrder.end(), group) -
                   kReadingOrder.begin());
    };
    std::unordered_map<std::string_view, OnGroups> readOn;
    for (std::size_t i = 0; i < stream.frames.size(); ++i) {
        const std::string& frame = stream.frames[i];
        auto known = readOn.find(frame);
        if (known == readOn.end()) {
            const FormatReading reading = ReadFormat(view, frame);
            OnGroups on = 0;
            for (const GroupReading& read : reading.groups) {
                const FieldGroup group = read.group;
                if (proposal.IsLearned(group) || !read.used)
                    continue;
                if (read.reading == std::string("on"))
                    on |= bit(group);
                if (wrongs.count(group))
                    continue;
                const std::vector<std::size_t> rows = GroupRowList(group);
                for (const Problem& problem : reading.problems) {
                    const bool concerns =
                        std::any_of(problem.rows.begin(), problem.rows.end(), [&](std::size_t row) {
                            return std::find(rows.begin(), rows.end(), row) != rows.end();
                        });
                    if (concerns) {
                        wrongs[group] = problem.message;
                        break;
                    }
                }
            }
            known = readOn.emplace(frame, on).first;
        }
        for (const FieldGroup group :
             {FieldGroup::Motion, FieldGroup::CenterZero, FieldGroup::Overcap}) {
            if (!(known->second & bit(group)) || wrongs.count(group))
                continue;
            const auto& value = weight.values[i];
            const bool plainlyNot =
                (group == FieldGroup::Motion && timeline.states[i] == LoadState::Settled) ||
                (group == FieldGroup::CenterZero && value && *value != 0) ||
                (group == FieldGroup::Overcap && value);
            if (plainlyNot)
                wrongs[group] = {PELORIN_TEXT("Learning", "%1 reads on for %2."),
                                 {GroupCaptionText(group), Quoted(frame)}};
        }
    }
    for (const auto& [group, wrong] : wrongs) {
        FormatFields& format = proposal.Out().format;
        const std::vector<std::size_t> rows = GroupRowList(group);
        format.*LengthOf(group) = "0";
        const CoreText caption = GroupCaptionText(group);
        const CoreText why(
            PELORIN_TEXT("Learning", "The base's %1 would read these frames wrongly (%2), so it is "
                                     "left unused (Length 0)."),
            {caption, wrong});
        const auto listedIn = [&](std::vector<UndecidedValue>& values) {
            const auto listed =
                std::find_if(values.begin(), values.end(), [&](const UndecidedValue& u) {
                    return u.subject.English() == caption.English();
                });
            if (listed == values.end())
                return false;
            listed->reason = CoreText::Joined("%1 %2", {listed->reason, why});
            return true;
        };
        if (!listedIn(proposal.Out().unreadable) && !listedIn(proposal.Out().undecided))
            proposal.Undecided(rows, caption, why);
    }
}

unsigned char Lower(unsigned char c) {
    return c < 0x80 ? static_cast<unsigned char>(std::tolower(c)) : c;
}

// The frame's mode letter is Net's (in either case when NoCase is on).
bool IsNet(const std::string& frame, const ModeFinding& mode) {
    const auto c = static_cast<unsigned char>(frame[static_cast<std::size_t>(mode.position)]);
    return c == mode.net || Lower(c) == Lower(mode.net);
}

// Frames of rests on zero that the weight moved down to from a load: the load taken off, as the
// weight itself shows it.
std::size_t LoadOffFrames(const WeightField& weight, const FrameTimeline& timeline) {
    std::size_t frames = 0;
    for (std::size_t r = 1; r < timeline.rests.size(); ++r) {
        const Rest& before = timeline.rests[r - 1];
        const Rest& rest = timeline.rests[r];
        const auto& from = weight.values[before.from];
        const auto& to = weight.values[rest.from];
        const bool moved = rest.from > before.to && timeline.states[before.to] == LoadState::Moving;
        if (from && to && *to == 0 && *from > 0 && moved)
            frames += rest.to - rest.from;
    }
    return frames;
}

StepProgress Step(SessionStep step, const char* text, bool optional, std::size_t frames,
                  bool done) {
    return {step, text, optional, frames, done};
}

void Progress(FormatProposal& out, const StreamFrames& stream, const WeightField& weight,
              const FrameTimeline& timeline, const ModeFinding& mode, const UnitsField& units) {
    const bool modeKnown = mode.outcome == ModeFinding::Outcome::Found;
    std::size_t empty = 0, moving = 0, loaded = 0, net = 0, negative = 0;
    const GroupPlace polarity = FormatView(out.format).Place(FieldGroup::Polarity);
    for (std::size_t i = 0; i < stream.frames.size(); ++i) {
        const LoadState state = timeline.states[i];
        const auto& value = weight.values[i];
        const bool isNet = modeKnown && IsNet(stream.frames[i], mode);
        moving += state == LoadState::Moving;
        net += isNet;
        if (state != LoadState::Settled || !value)
            continue;
        empty += *value == 0 && !isNet;
        loaded += *value != 0;
        negative +=
            *value < 0 || (polarity.Used() &&
                           stream.frames[i][static_cast<std::size_t>(polarity.first())] == '-');
    }
    std::size_t otherUnits = 0;
    std::size_t mostUnit = 0;
    for (const auto& [text, count] : units.texts) {
        otherUnits += count;
        mostUnit = std::max(mostUnit, count);
    }
    otherUnits -= mostUnit;
    out.steps = {Step(SessionStep::EmptyScale, PELORIN_NOOP("Learning", "Empty the scale"), false,
                      empty, empty > 0),
                 Step(SessionStep::LoadOn, PELORIN_NOOP("Learning", "Put a load on"), false,
                      moving + loaded, moving > 0 && loaded > 0),
                 Step(SessionStep::TareOrNet, PELORIN_NOOP("Learning", "Press Tare or Net"), false,
                      net, net > 0),
                 Step(SessionStep::SwitchUnits, PELORIN_NOOP("Learning", "Switch units"), true,
                      otherUnits, units.texts.size() >= 2),
                 Step(SessionStep::LoadOff, PELORIN_NOOP("Learning", "Take the load off"), false,
                      negative + LoadOffFrames(weight, timeline),
                      negative + LoadOffFrames(weight, timeline) > 0)};
}

std::vector<bool> FreePositions(std::size_t length, const WeightField& weight) {
    std::vector<bool> free(length, true);
    free.front() = free.back() = false;
    for (int p = weight.first; weight.found && p <= weight.last; ++p)
        free[static_cast<std::size_t>(p)] = false;
    return free;
}

void Take(std::vector<bool>& free, int first, int last) {
    for (int p = first; p <= last; ++p)
        free[static_cast<std::size_t>(p)] = false;
}

void DecideWeight(Proposal& proposal, const WeightField& weight, const FrameTimeline& timeline) {
    const CoreText range = weight.smallest == weight.largest
                               ? Quoted(weight.smallest)
                               : CoreText(PELORIN_TEXT("Learning", "from %1 to %2"),
                                          {Quoted(weight.smallest), Quoted(weight.largest)});
    const CoreText positions = PositionsText(weight.first, weight.last);
    DecidePlace(
        proposal, FieldGroup::Weight, weight.first, weight.last,
        weight.keptBase
            ? CoreText(PELORIN_TEXT("Learning",
                                    "digits, blanks, a point and a sign at %1 change with the "
                                    "load (%2); the base's field holds all of it"),
                       {positions, range})
            : CoreText(PELORIN_TEXT("Learning",
                                    "digits, blanks, a point and a sign at %1 change with the "
                                    "load (%2)"),
                       {positions, range}),
        ConfidenceOf(timeline.CountOf(LoadState::Moving), 0));
}

// A weight no format reads as one number: said first, and nothing proposed for it.
void DecideUnreadableWeight(Proposal& proposal, const WeightField& weight) {
    const CoreText at = At(*weight.splitAt);
    const CoreText reason =
        weight.splitBy == ','
            ? CoreText(PELORIN_TEXT("Learning",
                                    "No format can read these frames right: the weight holds a "
                                    "decimal comma at %1, which the display does not read as part "
                                    "of a number."),
                       {at})
            : CoreText(PELORIN_TEXT("Learning",
                                    "No format can read these frames right: the weight's digits "
                                    "are split by %1 at %2, which the display does not read as "
                                    "part of a number."),
                       {Character(static_cast<unsigned char>(weight.splitBy)), at});
    proposal.Unreadable(GroupRowList(FieldGroup::Weight), GroupCaptionText(FieldGroup::Weight),
                        reason);
}

// Frames of two kinds that alternate: the mode letter tells them, the kind whose weight is the
// lower after a tare is Net. Said plainly, since the display reads both kinds.
ModeFinding DecideKinds(Proposal& proposal, const FrameKinds& kinds) {
    const CoreText at = At(kinds.position);
    const CoreText first = Character(kinds.codes[0]);
    const CoreText second = Character(kinds.codes[1]);
    proposal.Out().notes.push_back(
        {PELORIN_TEXT("Learning", "Frames of two kinds alternate (%1 and %2 at %3, the other one "
                                  "with each frame): the display reads both kinds, so its "
                                  "reading flips with each frame. Set the instrument to send one "
                                  "kind, or accept it."),
         {first, second, at}});
    ModeFinding mode;
    const CoreText caption = GroupCaptionText(FieldGroup::Mode);
    if (!kinds.lower) {
        proposal.Undecided(
            GroupRowList(FieldGroup::Mode), caption,
            {PELORIN_TEXT("Learning", "Frames of two kinds alternate (%1 and %2 at %3), but "
                                      "neither showed a lower weight than the other: press Tare "
                                      "on the instrument while learning to tell Net."),
             {first, second, at}});
        return mode;
    }
    mode.outcome = ModeFinding::Outcome::Found;
    mode.position = kinds.position;
    mode.net = kinds.codes[*kinds.lower];
    mode.gross = kinds.codes[1 - *kinds.lower];
    const Confidence confidence = ConfidenceOf(kinds.lowerPairs, kinds.higherPairs);
    DecidePlace(proposal, FieldGroup::Mode, mode.position, mode.position,
                {PELORIN_TEXT("Learning", "%1 and %2 alternate at %3 with each frame; %4 of "
                                          "them after the other showed the lower weight"),
                 {first, second, at, Frames(kinds.lowerPairs)}},
                confidence);
    proposal.Decide(&FormatFields::modeGross, std::to_string(mode.gross),
                    {PELORIN_TEXT("Learning", "%1 on the frames with the higher weight"),
                     {Character(mode.gross)}},
                    confidence);
    proposal.Decide(
        &FormatFields::modeNet, std::to_string(mode.net),
        {PELORIN_TEXT("Learning", "%1 on the frames with the lower weight"), {Character(mode.net)}},
        confidence);
    proposal.Undecided({RowOf(&FormatFields::modeTare)},
                       FieldNameText(RowOf(&FormatFields::modeTare)),
                       {PELORIN_TEXT("Learning", "No third letter seen at %1, so Tare keeps %2."),
                        {at, CodeText(std::atoi(proposal.Base().modeTare.c_str()))}});
    return mode;
}

} // namespace

const char* ConfidenceText(Confidence confidence) {
    switch (confidence) {
    case Confidence::High:
        return PELORIN_NOOP("Learning", "high");
    case Confidence::Medium:
        return PELORIN_NOOP("Learning", "medium");
    case Confidence::Low:
        return PELORIN_NOOP("Learning", "low");
    }
    return "";
}

std::size_t StreamSummary::SetAside() const {
    std::size_t count = 0;
    for (const auto& [length, frames] : setAsideByLength)
        count += frames;
    return count;
}

bool FormatProposal::WeightUnreadable() const {
    const std::size_t weight = RowsOf(FieldGroup::Weight).index;
    return std::any_of(unreadable.begin(), unreadable.end(), [weight](const UndecidedValue& v) {
        return std::find(v.rows.begin(), v.rows.end(), weight) != v.rows.end();
    });
}

FormatProposal LearnFormat(std::string_view bytes, const FormatFields& base) {
    Proposal proposal(base);
    FormatProposal& out = proposal.Out();
    out.stream.bytes = bytes.size();
    const StreamFrames stream = FindStreamFrames(bytes);
    out.stream.frames = stream.frames.size();
    out.stream.setAsideByLength = stream.otherLengths;
    WeightField weight = FindWeightField(stream.frames, base);
    FrameTimeline timeline = TimelineOf(weight);
    ModeFinding mode;
    if (stream.frames.empty()) {
        if (stream.coveredBytes > 0)
            out.noFrames = {PELORIN_TEXT("Learning",
                                         "only %1 of them would lie in frames of one length, too "
                                         "few for an instrument's output (noise, or the wrong "
                                         "line settings)"),
                            {Number(stream.coveredBytes)}};
        Progress(out, stream, weight, timeline, mode, UnitsField{});
        return out;
    }
    out.framesFound = true;
    DecideStructure(proposal, stream);
    // Frames of two kinds are learned each apart; frames over capacity never shape the weight.
    FrameKinds kinds;
    OverloadFrames over;
    if (weight.found) {
        kinds = FindFrameKinds(stream.frames, FreePositions(stream.length, weight), weight);
        if (kinds.found)
            timeline = TimelineOfKinds(weight, kinds);
        std::vector<bool> free = FreePositions(stream.length, weight);
        if (kinds.found)
            free[static_cast<std::size_t>(kinds.position)] = false;
        over = FindOverloadFrames(stream.frames, free, weight, timeline);
        // Dashes over capacity show the instrument's whole field; a weight shown over capacity
        // (the top of the range) would only narrow it.
        if (over.anyWithWeight) {
            std::vector<bool> shown = over.frames;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                shown[i] = shown[i] && weight.values[i];
                if (shown[i])
                    out.overloadWithWeight.push_back(i);
            }
            weight = FindWeightField(stream.frames, base, shown);
            timeline = kinds.found ? TimelineOfKinds(weight, kinds) : TimelineOf(weight);
        }
    }
    if (weight.found && weight.splitAt) {
        DecideUnreadableWeight(proposal, weight);
        Progress(out, stream, weight, timeline, mode, UnitsField{});
        return out;
    }
    std::vector<bool> free = FreePositions(stream.length, weight);
    if (kinds.found)
        free[static_cast<std::size_t>(kinds.position)] = false;
    std::vector<bool> unitsFree = free;
    if (over.markPosition >= 0)
        unitsFree[static_cast<std::size_t>(over.markPosition)] = false;
    const UnitsField units = FindUnitsField(stream.frames, unitsFree, weight);
    if (!weight.found) {
        proposal.Undecided(GroupRowList(FieldGroup::Weight), GroupCaptionText(FieldGroup::Weight),
                           PELORIN_TEXT("Learning",
                                        "No weight change seen: put a load on the scale while "
                                        "learning to learn where the weight is."));
        Progress(out, stream, weight, timeline, mode, units);
        CheckKeptGroups(proposal, stream, weight, timeline);
        return out;
    }
    DecideWeight(proposal, weight, timeline);
    if (units.found)
        Take(free, units.first, units.last);
    DecideUnits(proposal, units);

    if (kinds.found) {
        mode = DecideKinds(proposal, kinds);
    } else {
        mode = FindMode(stream.frames, free, weight, timeline);
        DecideMode(proposal, mode);
    }
    if (mode.outcome == ModeFinding::Outcome::Found)
        free[static_cast<std::size_t>(mode.position)] = false;

    const std::vector<std::size_t> moving = Where(timeline, {LoadState::Moving});
    const std::vector<std::size_t> settled = Where(timeline, {LoadState::Settled});
    const std::vector<std::size_t> numeric =
        Where(timeline, {LoadState::Settled, LoadState::Moving});
    std::vector<TakenFlag> taken;
    // A code found at a bit-coded position holds only for the states combined there.
    std::set<int> bitCoded;
    if (mode.outcome == ModeFinding::Outcome::BitCoded)
        bitCoded.insert(mode.position);
    const auto flag = [&](FieldGroup group, const std::vector<std::size_t>& inState,
                          const std::vector<std::size_t>& otherwise) {
        const FlagFinding found = FindFlag(stream.frames, free, inState, otherwise, weight, taken);
        if (found.outcome == FlagFinding::Outcome::BitCoded)
            bitCoded.insert(found.position);
        if (found.outcome == FlagFinding::Outcome::Found && bitCoded.count(found.position)) {
            proposal.Unreadable(
                GroupRowList(group), GroupCaptionText(group),
                {PELORIN_TEXT("Learning",
                              "The character at %1 shows %2 on the %3 %4, but its bits code "
                              "several states at once (a bit-coded status): in another state "
                              "the same %4 would show another code, which one Flag On code "
                              "cannot match."),
                 {At(found.position), Character(found.on), Frames(found.stateFrames),
                  StateWords(group)}});
            return;
        }
        if (found.outcome == FlagFinding::Outcome::Found)
            taken.emplace_back(found.position, found.on);
        DecideFlag(proposal, group, found, stream,
                   group == FieldGroup::Overcap ? over.unmarkedTop : 0);
    };
    flag(FieldGroup::Motion, moving, settled);
    std::vector<std::size_t> zero;
    std::vector<std::size_t> away;
    for (const std::size_t i : numeric) {
        const double value = *weight.values[i];
        const bool net =
            mode.outcome == ModeFinding::Outcome::Found && IsNet(stream.frames[i], mode);
        if (value == 0 && timeline.states[i] == LoadState::Settled && !net)
            zero.push_back(i);
        else if (value != 0)
            away.push_back(i);
    }
    flag(FieldGroup::CenterZero, zero, away);
    std::vector<std::size_t> overloaded;
    for (std::size_t i = 0; i < over.frames.size(); ++i)
        if (over.frames[i])
            overloaded.push_back(i);
    flag(FieldGroup::Overcap, overloaded, numeric);
    DecidePolarity(proposal, stream.frames, free, taken, weight,
                   LoadOffFrames(weight, timeline) > 0);
    CheckKeptGroups(proposal, stream, weight, timeline);
    Progress(out, stream, weight, timeline, mode, units);
    return out;
}
