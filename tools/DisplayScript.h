#pragma once

#include <chrono>

// How the virtual display deviates from a plain display, for trying the program's reactions.
struct DisplayScript {
    bool splitReady = false;       // "Ready" goes out in two writes with a gap between them
    bool noiseBeforeReady = false; // bytes without any marker come first, then "Ready"
    bool answerStar = false;       // every wake code is answered with "*" and no upload starts
};

// Everything the virtual display can be told from its command line.
struct DisplayOptions {
    bool paced = false; // both directions at the wire time of 19200 baud
    std::chrono::milliseconds replyDelay{0};
    DisplayScript script;
};
