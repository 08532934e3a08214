#pragma once

// Something that runs until asked to stop; Stop() must be async-signal-safe.
class Stoppable {
public:
    virtual void Stop() = 0;

protected:
    ~Stoppable() = default;
};

// While it lives, Ctrl+C (SIGINT) and SIGTERM stop the given object instead of ending the
// program, so that it can clean up. One at a time.
class StopOnSignals {
public:
    explicit StopOnSignals(Stoppable& target);
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;
};
