#pragma once

#include <juce_events/juce_events.h>

namespace corvan
{
/** A timer that beats in step with every other of the same interval. Each timer of its own wakes the message thread
    at a moment of its own, so views that follow the machine at the same pace share one beat. Message thread.
*/
class SharedTimer
{
public:
    explicit SharedTimer (std::function<void()> onBeat) : callback (std::move (onBeat)) {}
    ~SharedTimer() { stop(); }

    /** Joins the beat of this interval, starting it if none runs. The first beat may come sooner than a whole one. */
    void start (int intervalMs);
    void stop();

    bool isRunning() const noexcept { return beat != nullptr; }

    /** For a source of frames that wakes the message thread anyway, such as a window's vertical blank, and comes at
        least as often as the beats. While it calls this, every beat comes on the first frame that it is due at,
        and its own timer rests; when the frames stop for a while, the timers take over again.
    */
    static void frame();

private:
    class Beat;

    const std::function<void()> callback;
    std::shared_ptr<Beat> beat;
};
} // namespace corvan
