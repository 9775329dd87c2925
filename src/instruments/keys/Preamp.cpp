/*
 * Overdrives one channel in place at a raised sample rate, then adjusts its bass and treble.
 * Settings glide towards their targets sample by sample, except in the first block after prepare,
 * which takes them at once. prepare must come first, and blocks may not be longer than the size it
 * was given.
 */
#include "instruments/keys/Preamp.h"

#include "instruments/dsp/Waves.h"
#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double bassHz = 160.0, trebleHz = 3000.0;
constexpr float hardestPush = 24.0f;

/** A signal of this size comes out as it went in at any drive, so that the knob adds grit and not volume. */
constexpr float steadyLevel = 0.16f;
} // namespace

void Preamp::prepare (double newSampleRate, int maxBlockSize)
{
    sampleRate = newSampleRate;
    current.reset();
    oversampling.initProcessing ((std::size_t) maxBlockSize);

    const juce::dsp::ProcessSpec spec { sampleRate, (juce::uint32) maxBlockSize, 1 };
    bass.prepare (spec);
    bass.setCutoffFrequency ((float) bassHz);
    treble.prepare (spec);
    treble.setType (juce::dsp::FirstOrderTPTFilterType::highpass);
    treble.setCutoffFrequency ((float) limitCornerHz (trebleHz, sampleRate));
}

void Preamp::process (std::span<float> samples, const Settings& target) noexcept
{
    if (! current)
        current = target;

    overdrive (samples, target.drive);
    const auto rate = approachRate (controlSmoothingMs, sampleRate);

    for (auto& sample : samples)
    {
        // Adds the filtered band times gain - 1, so a gain of 1 changes nothing, while the filter
        // still runs and keeps its state current.
        sample += (approach (current->bassGain, target.bassGain, rate) - 1.0f) * bass.processSample (0, sample);
        sample += (approach (current->trebleGain, target.trebleGain, rate) - 1.0f) * treble.processSample (0, sample);
    }
}

void Preamp::overdrive (std::span<float> samples, float drive) noexcept
{
    auto* channel = samples.data();
    juce::dsp::AudioBlock<float> block (&channel, 1, samples.size());

    const auto fast = oversampling.processSamplesUp (block);
    // The loop below runs at the raised rate, so the glide is reckoned at that rate too; otherwise
    // it would finish too early.
    const auto rate = approachRate (controlSmoothingMs, sampleRate * (double) oversampling.getOversamplingFactor());

    for (auto& sample : std::span (fast.getChannelPointer (0), fast.getNumSamples()))
    {
        const auto push = hardestPush * approach (current->drive, drive, rate);
        // With a drive of 1, a sample of 0.16 stays 0.16 but one of 1 falls to about 0.165. With
        // no drive the factor is 1.
        sample *= std::sqrt ((1.0f + juce::square (push * steadyLevel)) / (1.0f + juce::square (push * sample)));
    }

    oversampling.processSamplesDown (block);
}
} // namespace corvan
