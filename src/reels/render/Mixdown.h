#pragma once

#include "platform/OpenFolder.h"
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

    /** The target's folder as it was opened when it was checked, where the file goes whatever takes its name
        afterwards. Without it, the folder is opened as the render begins, through any links that the user made.
    */
    std::shared_ptr<const OpenFolder> folder;
};

/** Writes the stereo master of the range to a file, while the callback is silent. For a worker thread.

    An existing target stays as it was unless this succeeds. Where there was none, a cancel leaves a short file.
*/
[[nodiscard]] juce::Result renderMixdown (Engine&, const MixdownRequest&, const ProgressCallback& = {});
} // namespace corvan
