#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** Something that plays into the master mix beside the machine, such as the lounge's player. */
class MixGuest
{
public:
    virtual ~MixGuest() = default;

    /** While nothing renders: before the first block, and whenever the device changes. */
    virtual void prepare (double sampleRate, int maxBlockSize) = 0;

    /** Audio thread, after the master fader and before the meters and the live bounce, so it is heard, metered and
        bounced with the mix. It may neither allocate nor wait.
    */
    virtual void mixInto (juce::AudioBuffer<float>& mix, int numSamples) noexcept = 0;
};
} // namespace corvan
