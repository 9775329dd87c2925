#pragma once

#include <juce_core/juce_core.h>

#include <deque>
#include <optional>

namespace corvan
{
/** Turns taps into a tempo: the mean of the last intervals between them, so the last five taps count. */
class TapTempo
{
public:
    static constexpr juce::uint32 longestGapMs = 2000, bounceMs = 150;
    static constexpr std::size_t intervalsKept = 4;
    static constexpr double slowestBpm = 40.0, fastestBpm = 240.0;

    /** A tap at that time of the millisecond counter. Gives a tempo once a series holds an interval; a tap after a
        long pause begins a new series, and one that follows the last too closely is a bounce that only moves the
        reference on.
    */
    std::optional<double> tap (juce::uint32 nowMs);

private:
    juce::uint32 lastTapMs = 0;
    std::deque<double> intervalsMs;
};
} // namespace corvan
