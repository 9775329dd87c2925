#pragma once

#include "platform/OpenFolder.h"
#include "reels/render/OfflineRenderer.h"

namespace corvan
{
struct StemsRequest
{
    /** Message thread, which alone may read the tracks' names. The range is in seconds of tape. */
    static StemsRequest forAllTracks (const Engine&, const juce::File& folder, juce::Range<double> range,
                                      std::shared_ptr<const OpenFolder> opened = {});

    /** Created when it is missing. */
    juce::File folder;

    juce::Range<double> range;

    /** The tracks that get a file, from 0, each with its name. The others still feed the aux returns. */
    std::map<int, juce::String> tracks;

    /** The folder as it was opened when it was checked, where every file goes whatever takes its name afterwards.
        Without it, the folder is made and opened as the render begins, through any links that the user made.
    */
    std::shared_ptr<const OpenFolder> opened;
};

/** Writes a stereo 24-bit WAV for each track, after its fader and pan, and for each aux return, all of one length.
    The callback is silent meanwhile. For a worker thread.

    A file that fails is reported, and does not stop the others. An existing file stays as it was unless its
    replacement is complete; where there was none, a cancel leaves a short one.
*/
[[nodiscard]] juce::Result renderStems (Engine&, const StemsRequest&, const ProgressCallback& = {});
} // namespace corvan
