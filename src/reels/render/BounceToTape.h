#pragma once

#include "engine/Engine.h"
#include "support/Progress.h"

namespace corvan
{
struct BounceRequest
{
    /** In seconds of tape. */
    juce::Range<double> range;

    /** From 0. A stereo bounce takes the next track as well. */
    int track = 0;
    bool stereo = false;

    bool includeAuxReturns = false;
};

/** Mixes the other tracks down and prints them onto the destination, at the same place and at the level they had
    before the master fader. For a worker thread. The tape stays as it was unless this succeeds.
*/
[[nodiscard]] juce::Result bounceToTape (Engine&, const BounceRequest&, const ProgressCallback& = {});
} // namespace corvan
