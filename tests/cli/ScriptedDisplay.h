#pragma once

#include "support/PtyPeer.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

// The display's side of a pseudo-terminal, played by the test on its own thread: "Ready" to the
// first whole wake code, "~" to each character after it up to `acknowledgements` of them, and
// "Done" once the `messageSize`th character has been acknowledged; with `readyAgain`, "Ready"
// again before the "~" of the first character, as a display's answer to a late wake code reaches
// the program. What it receives is kept with the time each byte arrived, and the time of each of
// its answers.
class ScriptedDisplay {
public:
    using Clock = std::chrono::steady_clock;

    ScriptedDisplay(std::size_t acknowledgements, std::size_t messageSize, bool readyAgain = false);
    ~ScriptedDisplay();

    const std::string& Path() const { return m_peer.PortPath(); }

    struct Byte {
        Clock::time_point at;
        char value;
    };
    struct Record {
        std::vector<Byte> received;
        Clock::time_point readyAt{}; // when "Ready" was written; unset when it never was
        std::vector<Clock::time_point> acknowledgedAt; // when each "~" was written
    };
    // Stops the peer and gives everything it saw.
    Record Finish();
    // From any thread: the characters of the message received so far.
    std::size_t MessageCharacters() const { return m_messageCharacters; }

private:
    void Serve();
    void Take(char byte);

    PtyPeer m_peer;
    const std::size_t m_acknowledgements;
    const std::size_t m_messageSize;
    const bool m_readyAgain;
    std::string m_beforeReady;
    std::string m_afterReady; // wake code characters after "Ready", until the message starts
    Record m_record;
    std::atomic<bool> m_stop{false};
    std::atomic<std::size_t> m_messageCharacters{0};
    std::thread m_thread;
};
