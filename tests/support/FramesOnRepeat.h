#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include <unistd.h>

// An instrument that sends the same frames every 20 ms on its own, from a thread of its own, until
// stopped or gone: a listener hears it whenever it starts. A full queue (EAGAIN) only skips a turn.
class FramesOnRepeat {
public:
    FramesOnRepeat(int descriptor, std::string frames)
        : m_thread([this, descriptor, frames = std::move(frames)] {
              while (m_sending &&
                     (::write(descriptor, frames.data(), frames.size()) >= 0 || errno == EAGAIN))
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }) {}
    ~FramesOnRepeat() { Stop(); }
    FramesOnRepeat(const FramesOnRepeat&) = delete;
    FramesOnRepeat& operator=(const FramesOnRepeat&) = delete;

    void Stop() {
        m_sending = false;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic<bool> m_sending{true};
    std::thread m_thread;
};
