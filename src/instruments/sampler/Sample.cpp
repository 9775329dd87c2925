/*
 * Reads a sound from an audio file, interpolates between its frames for playback, and writes it
 * out again.
 */
#include "instruments/sampler/Sample.h"

#include "instruments/dsp/Interpolation.h"
#include "support/AudioFiles.h"

namespace corvan
{
std::optional<Sample> Sample::read (const juce::File& file, IfTooLong ifTooLong)
{
    auto clip = readAudioFile (file, { .maxSeconds = longestSeconds, .truncate = ifTooLong == IfTooLong::truncate });

    if (! clip || clip->samples.getNumSamples() < 2)
        return {};

    return Sample { std::move (clip->samples), clip->sampleRate, file.getFileNameWithoutExtension().toUpperCase(),
                    file };
}

float Sample::valueAt (int channel, double position) const noexcept
{
    const auto* frames = audio.getReadPointer (std::min (channel, audio.getNumChannels() - 1));
    const auto index = (int) position;
    // Neighbours beyond either end repeat the edge frame, so position 0.25 reads frames 0, 0, 1
    // and 2.
    const auto at = [&] (int offset) { return frames[std::clamp (index + offset, 0, getLength() - 1)]; };

    return interpolateCubic (at (-1), at (0), at (1), at (2), (float) (position - index));
}

void Sample::mixToMono()
{
    if (audio.getNumChannels() < 2)
        return;

    // The sum has to be made before the second channel is dropped. Halving then gives the average:
    // 0.6 and 0.2 become 0.8, then 0.4.
    audio.addFrom (0, 0, audio, 1, 0, getLength());
    audio.setSize (1, getLength(), true);
    audio.applyGain (0.5f);
}

juce::Result Sample::writeTo (const juce::File& target) const
{
    return writeWavFile (target, audio, sampleRate, 16);
}

juce::Result Sample::saveAs (const juce::File& target)
{
    const auto written = writeTo (target);

    // After a failed write the sample goes on naming its former file.
    if (written.wasOk())
        file = target;

    return written;
}
} // namespace corvan
