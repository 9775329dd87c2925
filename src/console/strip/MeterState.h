#pragma once

#include "processor/ViewState.h"

#include <juce_core/juce_core.h>

namespace corvan
{
/** What the engine says of a track. Levels are linear. */
struct MeterReading
{
    float level = 0.0f, peak = 0.0f;
    int clipCount = 0;

    /** The track monitors a tape that stands still, so whatever lies under the head is not heard. */
    bool atRest = false;
};

/** What a strip's meter shows: the track's levels, which sink away while it rests, and the clip lamp. */
class MeterState
{
public:
    /** For a meter that takes over a track: the clips that it has had so far do not light the lamp. */
    explicit MeterState (int clipCountSoFar = 0) noexcept : lastClipCount (clipCountSoFar) {}

    /** `ticks` of the console have passed since the last reading. */
    void follow (const MeterReading&, int ticks, ClipHoldMode, juce::uint32 nowMs) noexcept;

    void putOutClipLamp() noexcept { clipLit = false; }

    float getLevel() const noexcept { return level; }
    float getPeak() const noexcept { return peak; }
    bool isClipLit() const noexcept { return clipLit; }

private:
    float level = 0.0f, peak = 0.0f;

    int lastClipCount;
    bool clipLit = false;
    juce::uint32 lastClipMs = 0;
};
} // namespace corvan
