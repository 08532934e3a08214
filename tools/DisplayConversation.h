#pragma once

#include "DisplayScript.h"

#include <string>
#include <string_view>
#include <vector>

// The texts the display recognises and answers with.
struct DisplayWords {
    static constexpr std::string_view kWakeCode = "&+&902135\r";
    static constexpr std::string_view kReady = "Ready";
    static constexpr std::string_view kAcknowledge = "~";
    static constexpr std::string_view kDone = "Done\r\n";
    static constexpr std::string_view kRefuse = "*";
    // Stands for line noise: holds none of the program's markers.
    static constexpr std::string_view kNoise{"\x00\x13#%\x7f\xfe", 6};
};

// One write of the display. A continuation follows the previous write after a visible gap
// instead of the reply delay, so the peer can read the two apart.
struct DisplayReply {
    std::string text;
    bool continuation = false;
};

// What one received character (or a quiet line) made the display do.
struct DisplayStep {
    std::vector<DisplayReply> replies;
    bool wakeAnswered = false; // a wake code was answered (with "Ready" or "*")
    bool formatReceived = false;
    std::string format; // the whole message, CR LF included, when formatReceived
};

// The display's side of an upload, without any I/O: characters in, replies out.
//
// Asleep it waits for the wake code, whatever came before it. After "Ready" the program may
// still have wake codes on the line that it wrote before "Ready" reached it; whole wake codes
// are dropped until the first character that cannot continue one; should they go on, "Ready"
// was lost and is sent again. Every message character is
// then acknowledged, and the message ends at its LF with "Done" and CR LF. A wake code in the
// middle of a message means the program started over: it is answered again.
class DisplayConversation {
public:
    explicit DisplayConversation(const DisplayScript& script) : m_script(script) {}

    DisplayStep Receive(char c);

    // True while the characters after "Ready" might still be the start of another wake code.
    bool HoldsPartialWakeCode() const { return m_state == State::Settling && !m_held.empty(); }

    // The line went quiet while part of a wake code was held: the held text was the start of
    // the message after all (a start marker beginning with '&').
    DisplayStep SettleQuietLine();

    // A new connection: forget everything of the previous one.
    void Restart();

private:
    enum class State { Asleep, Settling, Receiving };

    void AnswerWakeCode(DisplayStep& step);
    void BeginMessage(DisplayStep& step);
    void ReceiveMessageCharacter(char c, DisplayStep& step);
    bool EndsWithWakeCode(char c);

    DisplayScript m_script;
    State m_state = State::Asleep;
    std::string m_recent; // the last characters, as long as the wake code at most
    std::string m_held;   // after "Ready": a possible wake code not yet complete
    int m_leftoverWakeCodes = 0;
    std::string m_message;
};
