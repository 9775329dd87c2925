#pragma once

#include <juce_events/juce_events.h>

namespace corvan
{
/** Folds the many changes of a drag into one write, made when they pause or at the latest on destruction.
    Declare it after the members that the write reads.
*/
class DeferredWrite : private juce::Timer
{
public:
    explicit DeferredWrite (std::function<void()> writeFile) : write (std::move (writeFile)) {}
    ~DeferredWrite() override { flush(); }

    void request() { startTimer (pauseMs); }

    /** Makes the write that is waiting, if there is one. */
    void flush()
    {
        if (isTimerRunning())
            timerCallback();
    }

private:
    static constexpr int pauseMs = 400;

    void timerCallback() override
    {
        stopTimer();
        write();
    }

    std::function<void()> write;
};
} // namespace corvan
