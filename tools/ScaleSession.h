#pragma once

#include "ScaleFrame.h"

#include <cstddef>
#include <vector>

// A technician's minute at the scale, frame by frame, to learn a format from: the scale empty,
// a load put on (in motion) and settled, Tare, the load taken off (a negative net weight), Tare
// again, the units switched to lb and back with a load on and off, one overload (dashes, status
// 'O') and the scale empty again. 600 frames: a minute at 10 frames a second.
std::vector<ScaleReading> TechnicianMinute();

// Plays the minute over and over.
class ScaleSession {
public:
    ScaleSession();
    ScaleReading Next();

private:
    std::vector<ScaleReading> m_minute;
    std::size_t m_next = 0;
};
