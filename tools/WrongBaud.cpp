#include "WrongBaud.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kBitsPerCharacter = 10; // start, 8 data bits, stop

// The line's level through the sender's bits; idle (1) outside them.
class Line {
public:
    explicit Line(std::string_view bytes) {
        for (const char c : bytes) {
            m_bits.push_back(false);
            for (int bit = 0; bit < 8; ++bit)
                m_bits.push_back(((static_cast<unsigned char>(c) >> bit) & 1) != 0);
            m_bits.push_back(true);
        }
    }
    // At `t` sender bit times from the first start bit.
    bool At(double t) const {
        if (t < 0)
            return true;
        const auto index = static_cast<std::size_t>(t);
        return index >= m_bits.size() || m_bits[index];
    }
    double End() const { return static_cast<double>(m_bits.size()); }

private:
    std::vector<bool> m_bits;
};

} // namespace

std::string ReadAtWrongBaud(std::string_view bytes, double speedRatio) {
    const Line line(bytes);
    // The receiver's bit time, in sender bit times; it watches the line 16 times a bit.
    const double bit = speedRatio;
    const double tick = bit / 16;
    std::string received;
    bool armed = true; // a falling edge only counts after the line was high (idle before)
    for (double t = 0; t < line.End(); t += tick) {
        if (line.At(t)) {
            armed = true;
            continue;
        }
        if (!armed)
            continue;
        // A falling edge: the start bit must still be low at its middle.
        if (line.At(t + bit / 2)) {
            continue;
        }
        unsigned value = 0;
        for (int i = 0; i < 8; ++i)
            value |= (line.At(t + bit * (i + 1.5)) ? 1u : 0u) << i;
        received += static_cast<char>(value);
        // After the stop bit's middle the receiver looks for the next edge; a low stop bit (a
        // framing error) leaves it waiting for the line to go high first.
        t += bit * (kBitsPerCharacter - 0.5);
        armed = line.At(t);
    }
    return received;
}
