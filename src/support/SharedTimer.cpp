#include "support/SharedTimer.h"

#include <map>

namespace corvan
{
namespace
{
/** How long without a frame before the timers take over again, and how often a paced beat looks. */
constexpr juce::uint32 silenceMs = 500;
constexpr int watchMs = 1000;

/** Whether frames pace the beats. Only values, so that it outlives any message loop. */
struct Frames
{
    bool pace = false;
    juce::uint32 lastMs = 0;

    bool arePacing (juce::uint32 nowMs) noexcept
    {
        pace = pace && nowMs - lastMs < silenceMs;
        return pace;
    }
};

Frames frames;
} // namespace

/** Lives while any timer follows it. */
class SharedTimer::Beat : public std::enable_shared_from_this<Beat>, private juce::Timer
{
public:
    static std::shared_ptr<Beat> join (SharedTimer& timer, int intervalMs)
    {
        auto& slot = beats()[intervalMs];
        auto beat = slot.lock();

        if (beat == nullptr)
        {
            beat = std::make_shared<Beat> (intervalMs);
            slot = beat;
        }

        beat->followers.push_back (&timer);
        return beat;
    }

    explicit Beat (int intervalMs) : interval (intervalMs) { keepTime (juce::Time::getMillisecondCounter()); }

    ~Beat() override
    {
        stopTimer();

        if (auto found = beats().find (interval); found != beats().end() && found->second.expired())
            beats().erase (found);
    }

    void leave (SharedTimer& timer) { std::erase (followers, &timer); }

    static void frame()
    {
        const auto nowMs = juce::Time::getMillisecondCounter();
        const auto began = ! frames.arePacing (nowMs);
        frames = { true, nowMs };

        if (began)
            forEachBeat ([nowMs] (Beat& beat) { beat.keepTime (nowMs); });

        forEachBeat ([nowMs] (Beat& beat) { beat.beatIfDue (nowMs); });
    }

    const int interval;

private:
    static std::map<int, std::weak_ptr<Beat>>& beats()
    {
        static std::map<int, std::weak_ptr<Beat>> all;
        return all;
    }

    /** Over the beats that run now, whatever the visit does to them. */
    template <typename Visit>
    static void forEachBeat (Visit&& visit)
    {
        std::vector<std::shared_ptr<Beat>> running;
        running.reserve (beats().size());

        for (auto& entry : beats())
            if (auto held = entry.second.lock())
                running.push_back (std::move (held));

        for (auto& beat : running)
            visit (*beat);
    }

    /** While frames pace the beats, the timer only watches for their end. */
    void keepTime (juce::uint32 nowMs)
    {
        dueMs = nowMs + (juce::uint32) interval;
        watching = frames.arePacing (nowMs);
        startTimer (watching ? watchMs : interval);
    }

    void beatIfDue (juce::uint32 nowMs)
    {
        if ((juce::int32) (nowMs - dueMs) < 0)
            return;

        // A late beat is followed by one a whole interval later, not by a burst.
        dueMs += (juce::uint32) interval;

        if ((juce::int32) (nowMs - dueMs) >= 0)
            dueMs = nowMs + (juce::uint32) interval;

        callFollowers();
    }

    void timerCallback() override
    {
        const auto nowMs = juce::Time::getMillisecondCounter();

        if (! watching)
            callFollowers();
        else if (! frames.arePacing (nowMs))
            forEachBeat ([nowMs] (Beat& beat) { beat.keepTime (nowMs); });
    }

    /** A follower may stop or delete others, or the last of them. One that joins meanwhile waits for the next beat. */
    void callFollowers()
    {
        const auto keepAlive = shared_from_this();
        auto due = followers;

        for (auto* timer : due)
            if (std::ranges::find (followers, timer) != followers.end())
                timer->callback();
    }

    std::vector<SharedTimer*> followers;
    juce::uint32 dueMs = 0;
    bool watching = false;
};

void SharedTimer::start (int intervalMs)
{
    if (beat != nullptr && beat->interval == intervalMs)
        return;

    stop();
    beat = Beat::join (*this, intervalMs);
}

void SharedTimer::stop()
{
    if (const auto left = std::exchange (beat, nullptr))
        left->leave (*this);
}

void SharedTimer::frame()
{
    Beat::frame();
}
} // namespace corvan
