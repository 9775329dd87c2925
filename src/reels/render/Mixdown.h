#pragma once

#include "reels/render/OfflineRenderer.h"

namespace corvan
{
struct MixdownRequest
{
    /** Ogg Vorbis if it is named so, else a 24-bit WAV. */
    juce::File target;

    /** In seconds of tape. No tail is added to it. */
    juce::Range<double> range;

    TrackSet excluded;

    /** Plays every track from its tape, forwards at normal speed and without the head gap. */
    bool forBounce = false;

    bool includeAuxReturns = true;
};

/** Writes the stereo master of the range to a file, while the callback is silent. For a worker thread.

    An existing target stays as it was unless this succeeds. Where there was none, a cancel leaves a short file.
*/
[[nodiscard]] juce::Result renderMixdown (Engine&, const MixdownRequest&, const ProgressCallback& = {});
} // namespace corvan
