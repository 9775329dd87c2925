#pragma once

#include "engine/loop/LoopBenchState.h"
#include "platform/OpenFolder.h"
#include "support/Progress.h"

#include <juce_core/juce_core.h>

namespace corvan
{
/** Any thread but the audio thread. Plays the copy from where it stands into a 24-bit WAV file of so many frames, at
    the copy's rate; one channel holds the mean of both sides. Anything short of the whole length fails, and leaves the
    target as it was. The file is written in `folder`, the target's folder as it was opened when it was checked,
    whatever takes its name meanwhile; without it, the folder is opened here through any links that the user made.
*/
[[nodiscard]] juce::Result renderLoopToFile (LoopBenchState& copy, const juce::File& target, juce::int64 numFrames,
                                             bool stereo, const ProgressCallback& = {},
                                             std::shared_ptr<const OpenFolder> folder = {});

/** Message thread. Bounces the loop of a live bench through the full bench sound, faster than real time, behind a
    progress window, while the bench plays on. The seconds are held to the export limits.

    Fails at once when the bench has no loop. Otherwise `onFinished` is told, on the message thread, whether the whole
    file was written; after a cancel, which leaves nothing under the target's name, it gets `whenCancelled`.
*/
[[nodiscard]] juce::Result startLoopRender (const LoopBenchState& bench, const juce::File& target, double seconds,
                                            bool stereo, const juce::Result& whenCancelled,
                                            std::function<void (const juce::Result&)> onFinished,
                                            std::shared_ptr<const OpenFolder> folder = {});
} // namespace corvan
