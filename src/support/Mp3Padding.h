#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** Which of the samples that JUCE decodes from an MP3 file are the recording.

    An encoder puts silence before and after it, and most say how much in the first frame. JUCE also takes the frames
    of a file below 32 kHz for twice as long as they are.
*/
juce::Range<juce::int64> findMp3Recording (const juce::File&, juce::int64 claimedLength);
} // namespace corvan
