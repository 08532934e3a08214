#include "support/FakeSerialControl.h"

#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"
#include "transfer/UploadPosition.h"
#include "transfer/UploadSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// The one way to give the program-wide position a starting point.
struct UploadPositionTestAccess {
    static void Set(std::int32_t value) { UploadPosition::m_value = value; }
};

namespace {

using Lines = std::vector<std::string>;

Lines operator+(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Writes every effect into the conversation's log.
class RecordingOwner : public UploadOwner {
public:
    explicit RecordingOwner(Lines& log) : m_log(log) {}
    void ShowProgress(int value) override { m_log.push_back("progress " + std::to_string(value)); }
    void SetStartEnabled(bool enabled) override {
        m_log.push_back(enabled ? "start enabled" : "start disabled");
    }
    void ShowMessageBox(const CoreText& text, const std::string& caption) override {
        m_log.push_back("messageBox " + text.English() + " | " + caption);
    }
    void EndWithOk() override { m_log.push_back("endWithOk"); }

private:
    Lines& m_log;
};

struct Step {
    enum Kind { Start, StartByName, Event, Cancel, Fail, NewSession, Probe } kind;
    std::int16_t number; // port, or event code
    std::string text;    // port name, received text, or the operation to fail
    std::exception_ptr error;
};

Step Start(std::int16_t port) {
    return {Step::Start, port, {}, nullptr};
}
Step StartByName(std::string name) {
    return {Step::StartByName, 0, std::move(name), nullptr};
}
Step SendEvent() {
    return {Step::Event, SerialControl::kSendEvent, {}, nullptr};
}
Step Receive(std::string text) {
    return {Step::Event, SerialControl::kReceiveEvent, std::move(text), nullptr};
}
Step Event(std::int16_t code) {
    return {Step::Event, code, {}, nullptr};
}
Step Cancel() {
    return {Step::Cancel, 0, {}, nullptr};
}
template <typename Error> Step failNext(std::string operation, Error error) {
    return {Step::Fail, 0, std::move(operation), std::make_exception_ptr(error)};
}
// A new dialog's session, as the next Send makes it.
Step NewSession() {
    return {Step::NewSession, 0, {}, nullptr};
}
// Logs the position and the session's state at this point.
Step Probe() {
    return {Step::Probe, 0, {}, nullptr};
}

std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
std::vector<Step> Repeat(const Step& step, int times) {
    return std::vector<Step>(times, step);
}

std::string State(std::int32_t position, bool waking, const std::string& buffer) {
    return "state position=" + std::to_string(position) + " waking=" + (waking ? "true" : "false") +
           " buffer=" + buffer;
}

const std::string kWake = "writeText &+&902135\r";

Lines Opened(const std::string& portLine) {
    return {"start disabled",
            portLine,
            "setLineSettings 19200,n,8,1",
            "setSendThreshold 10",
            "setReceiveThreshold 1",
            "setOpen true",
            kWake};
}
const Lines kOpened3 = Opened("setPortNumber 3");
// Start up to a failing step, with the message box that follows for a described failure.
Lines FailedAt(int steps, const std::string& box) {
    Lines lines = kOpened3;
    lines.resize(static_cast<std::size_t>(steps));
    lines.back() += " -> fails";
    if (!box.empty()) {
        lines = lines + Lines{"messageBox " + box + " | Communication error", "start enabled"};
    }
    return lines;
}
Lines Ready(char first) {
    return {"progress 0", "setReceiveThreshold 1", "pause 100ms",
            "writeText " + std::string(1, first)};
}
Lines WritesOf(const std::string& message) {
    Lines lines;
    for (char c : message) {
        lines.push_back("writeText " + std::string(1, c));
    }
    return lines;
}
Lines ProgressLines(const std::string& values) {
    Lines lines;
    std::istringstream in(values);
    for (std::string value; in >> value;) {
        lines.push_back("progress " + value);
    }
    return lines;
}

// A message of the given length: digits and commas, ended by CR LF like a format message.
std::string Text(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i + 2 < length; ++i) {
        text += "0123456789,"[i % 11];
    }
    return text + "\r\n";
}
const std::string kShort = "AB\r\n";

std::string DefaultMessage() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return EncodeFormat(fields);
}

struct Conversation {
    std::string name;
    std::string message;
    std::int32_t position; // the program-wide position before the first step
    std::vector<Step> steps;
    Lines expected;
    // When set, only log lines that start with it (and probes) are compared.
    std::string only = {};
};

void PrintTo(const Conversation& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<Conversation> kConversations = {
    {"ReadySplitOverTwoReads",
     kShort,
     0,
     {Start(3), Receive("Rea"), Probe(), Receive("dy"), Probe()},
     kOpened3 + Lines{State(0, true, "Rea")} + Ready('A') + Lines{State(1, false, "")}},
    {"ReadyBeatsDoneInOneRead",
     kShort,
     0,
     {Start(3), Receive("DoneReady"), Probe()},
     kOpened3 + Ready('A') + Lines{State(1, false, "")}},
    {"EarlierMarkerInTheTableDecides",
     kShort,
     0,
     {Start(3), Receive("Ready"), Receive("*~"), Receive("~Done"), Probe()},
     kOpened3 + Ready('A') + Lines{"progress 25", "writeText B", "endWithOk", State(2, false, "")}},
    {"TwoAcknowledgesSendOneCharacter",
     kShort,
     0,
     {Start(3), Receive("Ready"), Receive("~~"), Probe()},
     kOpened3 + Ready('A') + Lines{"progress 25", "writeText B", State(2, false, "")}},
    {"LowerCaseReadyIsNoMarker",
     kShort,
     0,
     {Start(3), Receive("ready"), Probe(), SendEvent()},
     kOpened3 + Lines{State(0, true, "eady"), kWake, "progress 0"}},
    {"AcknowledgeWhileWakingSendsCharacterAtWakeCount",
     kShort,
     0,
     {Start(3), SendEvent(), SendEvent(), Receive("~"), SendEvent(), Probe()},
     kOpened3 + Lines{kWake, "progress 0", kWake, "progress 25", "progress 50", "writeText \r",
                      kWake, "progress 75", State(4, true, "")}},
    {"AcknowledgeWhileWakingPastMessageEnd",
     kShort,
     50,
     {Start(3), Receive("~"), SendEvent(), Probe()},
     kOpened3 + Lines{"setReceiveThreshold 5", kWake, "progress 1250", State(51, true, "")}},
    // No answer tells which characters the display counted: the port closes, later answers are
    // ignored, and the next Start begins afresh.
    {"ReadyAfterTheTransferBeganEndsTheUploadFailed",
     kShort,
     0,
     {Start(3), Receive("Ready"), Receive("~"), Receive("Ready"), Probe(), Receive("~"),
      SendEvent(), Receive("Done"), Start(3)},
     kOpened3 + Ready('A') +
         Lines{"progress 25", "writeText B", "isOpen true", "setOpen false",
               "messageBox The display answered \"Ready\" again after the transfer had begun: its "
               "format may be incomplete. Send again. (Port 3) | Communication error",
               "start enabled", State(2, false, "")} +
         kOpened3},
    {"ReadyAfterACharacterSentWhileWakingStartsTheTransfer",
     kShort,
     0,
     {Start(3), Receive("~"), Receive("Ready"), Probe()},
     kOpened3 + Lines{"progress 0", "writeText A"} + Ready('A') + Lines{State(1, false, "")}},
    {"LastAcknowledgeOnlyRaisesReceiveThreshold",
     kShort,
     0,
     {Start(3), Receive("Ready"), SendEvent(), Receive("~"), Receive("~"), Receive("~"),
      Receive("~"), Probe(), SendEvent(), Receive("Done"), Probe()},
     kOpened3 + Ready('A') +
         Lines{"progress 25", "writeText B", "progress 50", "writeText \r", "progress 75",
               "writeText \n", "setReceiveThreshold 5", State(4, false, ""), "endWithOk",
               State(4, false, "")}},
    {"DefaultMessageProgress", DefaultMessage(), 0,
     std::vector<Step>{Start(3), Receive("Ready")} + Repeat(Receive("~"), 107) +
         std::vector<Step>{Receive("Done"), Probe()},
     ProgressLines("0 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 14 15 16 17 18 19 20 21 22 23 24 25 26 "
                   "27 28 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 42 43 44 45 46 47 48 49 "
                   "50 51 52 53 54 55 56 57 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 71 72 "
                   "73 74 75 76 77 78 79 80 81 82 83 84 85 85 86 87 88 89 90 91 92 93 94 95 96 "
                   "97 98 99") +
         Lines{State(107, false, "")},
     "progress"},
    {"LongestMessageSentWhole", Text(222), 0,
     std::vector<Step>{Start(3), Receive("Ready")} + Repeat(Receive("~"), 222) +
         std::vector<Step>{Probe()},
     Lines{kWake} + WritesOf(Text(222)) + Lines{State(222, false, "")}, "writeText"},
    {"StopEndsWakingWithoutSending",
     kShort,
     0,
     {Start(3), SendEvent(), Receive("*"), Probe(), Receive("Done")},
     kOpened3 + Lines{kWake, "progress 0", "setSendThreshold 0", "setReceiveThreshold 5",
                      State(1, true, ""), "endWithOk"}},
    {"WakingCountWrapsAbove100",
     Text(100),
     99,
     {Start(3), SendEvent(), SendEvent(), Probe(), SendEvent(), Probe()},
     kOpened3 + Lines{kWake, "progress 99", kWake, "progress 100", State(0, true, ""), kWake,
                      "progress 0", State(1, true, "")}},
    {"PositionCarriesIntoNextSession",
     kShort,
     0,
     {Start(3), Receive("Ready"), Receive("~"), Receive("~"), Receive("~"), Receive("~Done"),
      NewSession(), Probe(), Start(3), Probe(), SendEvent(), Probe()},
     kOpened3 + Ready('A') +
         Lines{"progress 25", "writeText B", "progress 50", "writeText \r", "progress 75",
               "writeText \n", "endWithOk", State(4, true, "")} +
         kOpened3 + Lines{State(4, true, ""), kWake, "progress 100", State(5, true, "")}},
    {"ProgressTruncates29Of100",
     Text(100),
     29,
     {Start(3), SendEvent()},
     {"progress 28"},
     "progress"},
    {"ProgressTruncates57Of100",
     Text(100),
     57,
     {Start(3), Receive("~")},
     {"progress 56"},
     "progress"},
    {"ProgressTruncates87Of150",
     Text(150),
     87,
     {Start(3), SendEvent()},
     {"progress 57"},
     "progress"},
    {"DescribedStartFailureShownWithPort",
     kShort,
     0,
     {Receive("xy"), failNext("setOpen", SerialError("Permission denied")), Start(3), Probe()},
     FailedAt(6, "Permission denied (Port 3)") + Lines{State(0, true, "")}},
    {"EmptyDescriptionShowsOnlyThePort",
     kShort,
     0,
     {failNext("setPortNumber", SerialError("")), Start(3)},
     FailedAt(2, " (Port 3)")},
    {"LongDescriptionCutTo254",
     kShort,
     0,
     {failNext("setLineSettings", SerialError(std::string(300, 'x'))), Start(3)},
     FailedAt(3, std::string(254, 'x') + " (Port 3)")},
    {"DescriptionEndsAtItsFirstNul",
     kShort,
     0,
     {failNext("setSendThreshold", SerialError(std::string("Busy\0hidden", 11))), Start(3)},
     FailedAt(4, "Busy (Port 3)")},
    {"FailureAfterOpenLeavesPortOpenForNextStart",
     kShort,
     0,
     {failNext("writeText", SerialError("Input/output error")), Start(3), Receive("noise"),
      failNext("setPortNumber", SerialError("Port already open")), Start(3), Probe(), Cancel()},
     FailedAt(7, "Input/output error (Port 3)") + FailedAt(2, "Port already open (Port 3)") +
         Lines{State(0, true, ""), "isOpen true", "setOpen false"}},
    {"StartByPortName",
     kShort,
     0,
     {failNext("setOpen", SerialError("No such file or directory")), StartByName("ttyUSB0"),
      StartByName("ttyUSB0")},
     Lines{"start disabled", "setPortName ttyUSB0", "setLineSettings 19200,n,8,1",
           "setSendThreshold 10", "setReceiveThreshold 1", "setOpen true -> fails",
           "messageBox No such file or directory (Port ttyUSB0) | Communication error",
           "start enabled"} +
         Opened("setPortName ttyUSB0")},
    {"FailureWithoutDescriptionShowsNothing",
     kShort,
     0,
     {failNext("setLineSettings", SerialFault()), Start(3), Cancel()},
     FailedAt(3, "") + Lines{"isOpen false"}},
    {"ExhaustedMemoryAtStartShowsNothing",
     kShort,
     0,
     {failNext("setOpen", std::bad_alloc()), Start(3), Probe(), Cancel()},
     FailedAt(6, "") + Lines{State(0, true, ""), "isOpen false"}},
    {"FailedCharacterWriteIsNotSentAgain",
     kShort,
     0,
     {Start(3), Receive("Ready"), failNext("writeText", SerialFault()), Receive("~"), Probe(),
      Receive("~")},
     kOpened3 + Ready('A') +
         Lines{"progress 25", "writeText B -> fails", State(2, false, ""), "progress 50",
               "writeText \r"}},
    {"FailureAtReadyKeepsWhatWasChanged",
     kShort,
     5,
     {Start(3), failNext("setReceiveThreshold", SerialError("gone")), Receive("Ready"), Probe(),
      SendEvent(), Receive("~")},
     kOpened3 + Lines{"progress 0", "setReceiveThreshold 1 -> fails", State(0, false, ""),
                      "progress 0", "writeText A"}},
    {"FailedWakeCodeWriteDoesNotAdvance",
     kShort,
     0,
     {Start(3), failNext("writeText", SerialFault()), SendEvent(), Probe(), SendEvent()},
     kOpened3 + Lines{kWake + " -> fails", State(0, true, ""), kWake, "progress 0"}},
    {"FailedReadLosesNothing",
     kShort,
     0,
     {Start(3), Receive("Rea"), failNext("readText", std::bad_alloc()), Receive("dy"), Probe(),
      Receive("")},
     kOpened3 + Lines{State(0, true, "Rea")} + Ready('A')},
    {"OtherEventCodesIgnored",
     kShort,
     0,
     {Start(3), Event(0), Event(3), Event(-1), Probe()},
     kOpened3 + Lines{State(0, true, "")}},
    {"CancelBeforeStartClosesNothing",
     kShort,
     7,
     {Cancel(), Probe()},
     {"isOpen false", State(7, true, "")}},
    {"CancelClosesOpenPortAndKeepsPosition",
     kShort,
     0,
     {Start(3), SendEvent(), Cancel(), Probe()},
     kOpened3 + Lines{kWake, "progress 0", "isOpen true", "setOpen false", State(1, true, "")}},
    {"NoiseKeepsOnlyTheLastFourCharacters",
     kShort,
     0,
     {Start(3), Receive("abcdefgh"), Probe(), Receive(std::string(1 << 20, 'x')), Probe(),
      Receive("ab"), Probe(), SendEvent()},
     kOpened3 + Lines{State(0, true, "efgh"), State(0, true, "xxxx"), State(0, true, "xxab"), kWake,
                      "progress 0"}},
    {"ReadySplitAcrossTheTail",
     kShort,
     0,
     {Start(3), Receive("noise Read"), Probe(), Receive("y")},
     kOpened3 + Lines{State(0, true, "Read")} + Ready('A')},
    {"DoneSplitOverThreeReads",
     kShort,
     0,
     {Start(3), Receive("xxxxD"), Receive("on"), Probe(), Receive("e"), Probe()},
     kOpened3 + Lines{State(0, true, "xDon"), "endWithOk", State(0, true, "")}},
};

class UploadConversation : public testing::TestWithParam<Conversation> {};

TEST_P(UploadConversation, CallsAndEffectsInOrder) {
    const Conversation& conversation = GetParam();
    Lines log;
    FakeSerialControl control(log);
    RecordingOwner owner(log);
    const auto pause = [&log](std::chrono::milliseconds duration) {
        log.push_back("pause " + std::to_string(duration.count()) + "ms");
    };
    auto session = std::make_unique<UploadSession>(control, owner, conversation.message, pause);
    control.SetEventHandler([&session] { session->handleSerialEvent(); });
    UploadPositionTestAccess::Set(conversation.position);

    for (const Step& step : conversation.steps) {
        switch (step.kind) {
        case Step::Start:
            session->start(step.number);
            break;
        case Step::StartByName:
            session->start(step.text);
            break;
        case Step::Event:
            control.Raise(step.number, step.text);
            break;
        case Step::Cancel:
            session->cancel();
            break;
        case Step::Fail:
            control.FailNext(step.text, step.error);
            break;
        case Step::NewSession:
            session = std::make_unique<UploadSession>(control, owner, conversation.message, pause);
            break;
        case Step::Probe:
            log.push_back(
                State(UploadPosition::Value(), session->waking(), session->receiveBuffer()));
            break;
        }
    }

    Lines compared;
    for (const std::string& line : log) {
        if (line.rfind(conversation.only, 0) == 0 || line.rfind("state ", 0) == 0) {
            compared.push_back(line);
        }
    }
    EXPECT_EQ(compared, conversation.expected);
}

INSTANTIATE_TEST_SUITE_P(Upload, UploadConversation, testing::ValuesIn(kConversations),
                         [](const testing::TestParamInfo<Conversation>& info) {
                             return info.param.name;
                         });

TEST(UploadSession, WakeCodeIsTenCharactersEndedByCarriageReturn) {
    Lines log;
    FakeSerialControl control(log);
    RecordingOwner owner(log);
    const UploadSession session(control, owner, {}, [](std::chrono::milliseconds) {});
    EXPECT_EQ(session.wakeCode(), std::string("&+&902135\r"));
    EXPECT_EQ(session.wakeCode().size(), 10u);
    EXPECT_TRUE(session.waking());
    EXPECT_TRUE(session.receiveBuffer().empty());
    EXPECT_TRUE(session.message().empty());
}

} // namespace

// A description cut to its limit inside the system's words (UTF-8) keeps them as UTF-8, cut
// before the character that no longer fits whole.
TEST(SerialError, ACutDescriptionSplitsNoCharacterOfTheSystemsWords) {
    const std::string reason = "Нет такого файла или каталога";
    const SerialError error(CoreText(PELORIN_TEXT("Test", "%1: %2"),
                                     {Literal(std::string(249, 'p')), Utf8Literal(reason)}));
    const std::string kept = std::string(249, 'p') + ": " + "Н";
    EXPECT_EQ(error.Description(), kept);
    EXPECT_TRUE(error.Text().IsUtf8());
    EXPECT_EQ(error.Text().English(), kept);
}
