#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** How often the console and the mixer look at the engine. */
inline constexpr int consoleTickMs = 41;

/** Lamps that blink do so in step, because they all ask this. */
inline bool isBlinkLit (juce::uint32 nowMs = juce::Time::getMillisecondCounter()) noexcept
{
    constexpr juce::uint32 halfPeriodMs = 300;
    return nowMs / halfPeriodMs % 2 == 0;
}

/** Picks the ticks on which a meter moves: all of them, or every fourth in Low CPU Mode. */
class MeterPace
{
public:
    /** How many ticks the meter now has to make up; 0 when it sits this one out. */
    int ticksDue (bool lowCpu) noexcept
    {
        return ++ticksWaited < (lowCpu ? lowCpuTicks : 1) ? 0 : std::exchange (ticksWaited, 0);
    }

private:
    static constexpr int lowCpuTicks = 4;
    int ticksWaited = 0;
};
} // namespace corvan
