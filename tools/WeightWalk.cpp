#include "WeightWalk.h"

namespace {

int Between(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

} // namespace

WeightWalk::WeightWalk(unsigned seed) : m_random(seed), m_framesLeft(Between(m_random, 10, 30)) {}

WeightWalk::Step WeightWalk::Next() {
    if (m_framesLeft == 0) {
        m_moving = !m_moving;
        if (m_moving) {
            const bool empty = Between(m_random, 0, 3) == 0;
            m_target = empty ? 0 : 5LL * Between(m_random, 1, 10'000);
            m_framesLeft = Between(m_random, 3, 10);
        } else {
            m_framesLeft = Between(m_random, 10, 30);
        }
    }
    if (m_moving) {
        m_weight += (m_target - m_weight) / m_framesLeft;
        if (m_framesLeft == 1)
            m_weight = m_target;
    }
    --m_framesLeft;
    return {m_weight, m_moving};
}
