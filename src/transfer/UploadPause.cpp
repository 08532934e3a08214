#include "UploadPause.h"

#include <thread>

void BlockThread(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}
