#pragma once

#include "engine/mix/MasterMeters.h"
#include "engine/transport/TransportStatus.h"
#include "processor/ViewState.h"

/** What the counter and the lamps show. The times are milliseconds of any one clock. */
namespace corvan
{
class TapeCounter
{
public:
    enum class Movement
    {
        none,
        forward,
        back
    };

    /** Once a tick. A move counts when it is faster than playing, unless it is a leap. */
    Movement advanceTo (double seconds) noexcept;

    /** As in "07:05" or "-00:00". */
    static juce::String textFor (double seconds);

    /** What `textFor` shows, as a number that changes when its text does. */
    static int readingOf (double seconds) noexcept;

private:
    std::optional<double> previousSeconds;
};

struct TransportLamps
{
    struct Cause
    {
        TransportState state = TransportState::stop;
        TapeCounter::Movement movement = TapeCounter::Movement::none;
        bool recordReady = false, anyTrackArmed = false, autoPunch = false;
    };

    static TransportLamps at (juce::uint32 nowMs, const Cause&) noexcept;

    bool rewind = false, stop = false, play = false, record = false, fastForward = false;

    bool operator== (const TransportLamps&) const = default;
};

/** Puts the master's clip lamp out once it has been held for long enough after the latest clip. */
class ClipHold
{
public:
    void expire (MasterMeters&, ClipHoldMode, juce::uint32 nowMs) noexcept;

private:
    std::optional<unsigned> clipsSeen;
    juce::uint32 seenAtMs = 0;
};
} // namespace corvan
