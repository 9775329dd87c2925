/*
 * Reads the start of an audio file into memory and resamples it there when its rate differs from
 * the one asked for.
 */
#include "loopbench/LoopAudioFile.h"

#include "support/AudioFiles.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double sameRateWithin = 1.0e-6;
constexpr int mostChannels = 2;
} // namespace

std::optional<juce::AudioBuffer<float>> importLoopAudio (const juce::File& file, double sampleRate)
{
    const auto reader = openAudioFile (file);
    sampleRate = sampleRateOrFallback (sampleRate);

    if (reader == nullptr)
        return std::nullopt;

    // Compared as doubles, so that a length too great for an int is cut before the cast: 600 s at
    // 48 kHz are 28,800,000 frames.
    const auto length =
        (int) std::min<double> ((double) lengthOnDisk (*reader, file), longestLoopImportSeconds * reader->sampleRate);

    if (length < 1)
        return std::nullopt;

    juce::AudioBuffer<float> audio (std::min ((int) reader->numChannels, mostChannels), length);

    if (! reader->read (audio.getArrayOfWritePointers(), audio.getNumChannels(), 0, length))
        return std::nullopt;

    const auto ratio = reader->sampleRate / sampleRate;

    if (std::abs (ratio - 1.0) <= sameRateWithin)
        return audio;

    // The ratio is input frames per output frame: from 96 to 48 kHz it is 2, and 1000 frames
    // become 500. Each channel gets a new interpolator, so none starts with another's history.
    juce::AudioBuffer<float> resampled (audio.getNumChannels(), std::max (1, (int) std::round (length / ratio)));

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        juce::LagrangeInterpolator().process (ratio, audio.getReadPointer (channel),
                                              resampled.getWritePointer (channel), resampled.getNumSamples(), length,
                                              0);

    return resampled;
}
} // namespace corvan
