#include "ScaleSession.h"

#include <string>

namespace {

constexpr int kRest = 30;
constexpr int kMove = 8;
constexpr std::size_t kMinute = 600;
// Too heavy for ten characters: the frame shows dashes.
constexpr long long kOverload = 100'000'000'000LL;

struct Player {
    std::vector<ScaleReading> frames;
    ScaleReading now;

    void Rest(int count = kRest) {
        now.motion = false;
        now.status = now.weight == 0 && now.mode == 'G' ? 'Z' : ' ';
        for (int i = 0; i < count; ++i)
            frames.push_back(now);
    }
    void MoveTo(long long weight) {
        const long long from = now.weight;
        now.motion = true;
        now.status = ' ';
        for (int i = 1; i <= kMove; ++i) {
            now.weight = from + (weight - from) * i / (kMove + 1);
            frames.push_back(now);
        }
        now.weight = weight;
    }
};

} // namespace

std::vector<ScaleReading> TechnicianMinute() {
    Player p;
    p.now.unit = "kg";
    p.Rest(40);       // empty
    p.MoveTo(12'340); // load on
    p.Rest();
    p.now.mode = 'N'; // Tare
    p.now.weight = 0;
    p.Rest();
    p.MoveTo(-12'340); // load off: negative net
    p.Rest();
    p.now.mode = 'G'; // Tare again: gross, empty
    p.now.weight = 0;
    p.Rest();
    p.now.unit = "lb"; // units switched
    p.Rest();
    p.MoveTo(27'205);
    p.Rest();
    p.MoveTo(0);
    p.Rest();
    p.now.unit = "kg";
    p.Rest();
    p.MoveTo(24'680);
    p.Rest();
    p.MoveTo(440'000); // overload
    p.now.weight = kOverload;
    p.now.status = 'O';
    p.now.motion = false;
    for (int i = 0; i < 15; ++i)
        p.frames.push_back(p.now);
    p.now.weight = 440'000;
    p.MoveTo(0);
    while (p.frames.size() < kMinute)
        p.Rest(1);
    return p.frames;
}

ScaleSession::ScaleSession() : m_minute(TechnicianMinute()) {}

ScaleReading ScaleSession::Next() {
    const ScaleReading reading = m_minute[m_next];
    m_next = (m_next + 1) % m_minute.size();
    return reading;
}
