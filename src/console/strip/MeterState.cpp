/*
 * Turns engine readings into what a meter shows. While the track is heard its levels pass straight
 * through; at rest the old ones decay instead. A changed clip count lights the lamp, and a later
 * call puts it out once the hold time has passed.
 */
#include "console/strip/MeterState.h"

namespace corvan
{
namespace
{
float sunk (float level, int ticks) noexcept
{
    constexpr auto keptEachTick = 0.909f, lowest = 0.0001f;

    const auto left = level * std::pow (keptEachTick, (float) ticks);
    return left > lowest ? left : 0.0f;
}

bool isHoldOver (ClipHoldMode mode, juce::uint32 elapsedMs) noexcept
{
    return (mode == ClipHoldMode::momentary && elapsedMs >= 100)
           || (mode == ClipHoldMode::threeSeconds && elapsedMs >= 3000);
}
} // namespace

void MeterState::follow (const MeterReading& reading, int ticks, ClipHoldMode holdMode, juce::uint32 nowMs) noexcept
{
    level = reading.atRest ? sunk (level, ticks) : reading.level;
    peak = reading.atRest ? sunk (peak, ticks) : reading.peak;

    // The exchange comes first, so a count that changes at rest is still stored and cannot light
    // the lamp once the tape moves.
    if (std::exchange (lastClipCount, reading.clipCount) != reading.clipCount && ! reading.atRest)
    {
        clipLit = true;
        lastClipMs = nowMs;
    }
    else if (isHoldOver (holdMode, nowMs - lastClipMs))
    {
        clipLit = false;
    }
}
} // namespace corvan
