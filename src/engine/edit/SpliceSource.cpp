/*
 * Loads an audio file as one mono clip at the reel's rate, copies ranges of it to a clipboard and
 * mixes a preview into the device's output. The audio thread reads the samples while previewing,
 * so they are exchanged only under a suspension. Otherwise the two threads meet in the atomic
 * position and flag.
 */
#include "engine/edit/SpliceSource.h"

#include "engine/edit/Splicing.h"
#include "support/AudioFiles.h"

namespace corvan
{
namespace
{
constexpr float previewGain = 0.9f;
constexpr double sameRateWithin = 1.0e-6;
constexpr AudioLimits sourceLimits { .maxSeconds = 3.0 * maxReelSeconds, .maxChannels = 64 };

std::vector<float> monoAtRate (AudioClip& clip, double sampleRate)
{
    auto& audio = clip.samples;
    const auto length = audio.getNumSamples();

    // Sums into channel 0 of the clip itself, and the gain below makes that the mean: 0.5 and 0.3
    // give 0.4.
    for (int channel = 1; channel < audio.getNumChannels(); ++channel)
        audio.addFrom (0, 0, audio, channel, 0, length);

    audio.applyGain (0, 0, length, 1.0f / (float) audio.getNumChannels());

    const auto* mono = audio.getReadPointer (0);
    const auto ratio = clip.sampleRate / sampleRate;

    if (std::abs (ratio - 1.0) <= sameRateWithin)
        return { mono, mono + length };

    // A clip of 48000 samples at 48 kHz becomes about 44100 for a reel at 44.1 kHz. The clamp
    // keeps at least one sample and a size that fits an int.
    const auto newLength = (int) std::clamp<double> (length / ratio, 1.0, std::numeric_limits<int>::max());
    std::vector<float> resampled ((size_t) newLength);
    juce::LagrangeInterpolator().process (ratio, mono, resampled.data(), newLength, length, 0);
    return resampled;
}
} // namespace

juce::Result SpliceSource::loadSpliceSource (const juce::File& file)
{
    auto clip = readAudioFile (file, sourceLimits);

    if (! clip.has_value())
        return juce::Result::fail ("\"" + file.getFileName() + "\" could not be read as audio.");

    auto loaded = monoAtRate (*clip, reel.getSampleRate());
    name = file.getFileName();

    // Reading and resampling are done by now, so the suspension covers little more than the swap.
    // It also ends before `loaded`, declared earlier, frees the old samples.
    const ScopedSuspension suspension (locks);
    previewing = false;
    samples.swap (loaded);
    return juce::Result::ok();
}

void SpliceSource::copySourceRangeToClipboard (double startSeconds, double endSeconds)
{
    // Times that are equal or the wrong way round fail this test and leave the clipboard alone.
    if (const auto start = sampleAt (startSeconds), end = sampleAt (endSeconds); start < end)
        clipboard.assign (samples.begin() + start, samples.begin() + end);
}

void SpliceSource::startSourcePreview (double seconds) noexcept
{
    // The position is stored before the flag, so that the audio thread does not start from the old
    // place.
    previewPosition = sampleAt (seconds);
    previewing = ! samples.empty();
}

void SpliceSource::addPreviewTo (Block& block) noexcept
{
    if (! previewing)
        return;

    auto start = previewPosition.load();
    // Started at the very end of the clip, this is 0: nothing is added, and the check below ends
    // the preview.
    const auto count = std::min (block.numSamples, (int) samples.size() - start);

    for (int channel = 0; channel < block.device.getNumChannels(); ++channel)
        block.device.addFrom (channel, 0, samples.data() + start, count, previewGain);

    // A preview started again meanwhile keeps its new place.
    if (previewPosition.compare_exchange_strong (start, start + count) && start + count == (int) samples.size())
        previewing = false;
}

int SpliceSource::sampleAt (double seconds) const noexcept
{
    return splicing::sampleAt (seconds, reel.getSampleRate(), (int) samples.size());
}
} // namespace corvan
