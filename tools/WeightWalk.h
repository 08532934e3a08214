#pragma once

#include <random>

// The virtual scale's weight from frame to frame: it rests on a value for a while, then moves to
// another over a few frames with the motion flag on, then rests again. Loads run from 0 (an empty
// scale, often) to 50 units in steps of 0.005. The same seed gives the same walk.
class WeightWalk {
public:
    struct Step {
        long long weight; // in thousandths
        bool motion;
    };

    explicit WeightWalk(unsigned seed = 1);
    Step Next();

private:
    std::mt19937 m_random;
    long long m_weight = 0;
    long long m_target = 0;
    bool m_moving = false;
    int m_framesLeft; // of the rest or of the move
};
