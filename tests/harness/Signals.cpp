/*
 * Makes sine waves and measures audio: its level, its steps, the amplitude at one frequency and
 * the strongest pitch. The measurements take a Samples view, which owns nothing, so the buffer
 * behind it has to outlive it. Both frequency measurements weight the signal with the same Hann
 * window, which keeps a tone that ends in mid-cycle from spilling far into other frequencies.
 */
#include "harness/Signals.h"

#include <juce_dsp/juce_dsp.h>

namespace corvan::test
{
namespace
{
constexpr auto twoPi = juce::MathConstants<double>::twoPi;

double hann (std::size_t index, std::size_t size)
{
    // Divides by `size`, not `size - 1`, so the window's mean is exactly one half, which
    // amplitudeAt counts on.
    return 0.5 - 0.5 * std::cos (twoPi * (double) index / (double) size);
}
} // namespace

std::vector<float> sine (double hz, double seconds, double sampleRate, float amplitude)
{
    std::vector<float> samples ((std::size_t) std::llround (seconds * sampleRate));

    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * (float) std::sin (twoPi * hz * (double) i / sampleRate);

    return samples;
}

Samples channelOf (const juce::AudioBuffer<float>& buffer, int channel)
{
    return { buffer.getReadPointer (channel), (std::size_t) buffer.getNumSamples() };
}

Samples between (Samples samples, double startSeconds, double endSeconds, double sampleRate)
{
    // The end is held to the signal and the start to the end, so a range past the signal gives an
    // empty view.
    const auto end = std::min (samples.size(), (std::size_t) std::llround (endSeconds * sampleRate));
    const auto start = std::min (end, (std::size_t) std::llround (startSeconds * sampleRate));
    return samples.subspan (start, end - start);
}

float peakOf (Samples samples)
{
    auto peak = 0.0f;

    for (const auto sample : samples)
        peak = std::max (peak, std::abs (sample));

    return peak;
}

double rmsOf (Samples samples)
{
    auto sum = 0.0;

    for (const double sample : samples)
        sum += sample * sample;

    // Needs at least one sample: none gives 0 / 0, which is NaN.
    return std::sqrt (sum / (double) samples.size());
}

bool allFinite (Samples samples)
{
    return std::ranges::all_of (samples, [] (float sample) { return std::isfinite (sample); });
}

float largestStepOf (Samples samples)
{
    auto largest = 0.0f;

    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max (largest, std::abs (samples[i] - samples[i - 1]));

    return largest;
}

double amplitudeAt (Samples samples, double hz, double sampleRate)
{
    // Multiplying by a fixed turn per sample saves a sine and a cosine for each.
    const auto turn = std::polar (1.0, -twoPi * hz / sampleRate);
    std::complex<double> phase = 1.0, sum;

    for (std::size_t i = 0; i < samples.size(); ++i, phase *= turn)
        sum += phase * (samples[i] * hann (i, samples.size()));

    // A sine of amplitude A sums to A / 4 per sample, half lost to its mirror frequency and half
    // to the window. So 0.5 over 1000 samples sums to 125, and 4 * 125 / 1000 gives 0.5 back.
    return 4.0 * std::abs (sum) / (double) samples.size();
}

double pitchOf (Samples samples, double sampleRate, double lowestHz, double highestHz)
{
    // Four times the next power of two, padded with zeros for closer bins: 1000 samples give order
    // 12, a transform of 4096.
    const auto order = 2 + (int) std::ceil (std::log2 ((double) std::max<std::size_t> (samples.size(), 2)));
    const auto size = 1 << order;
    std::vector<float> spectrum (2 * (std::size_t) size);

    for (std::size_t i = 0; i < samples.size(); ++i)
        spectrum[i] = (float) (samples[i] * hann (i, samples.size()));

    juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (spectrum.data());

    // Held to 1 up to size / 2 - 1, so that the peak has a bin on either side for the fit below.
    const auto binAt = [&] (double hz)
    { return spectrum.begin() + juce::jlimit (1, size / 2 - 1, juce::roundToInt (hz * size / sampleRate)); };

    const auto top = std::max_element (binAt (lowestHz), binAt (highestHz) + 1);
    const auto below = std::log (top[-1]), at = std::log (top[0]), above = std::log (top[1]);
    // The top of the parabola through the three logarithms, in bins from the middle one: 0, 2 and
    // 1 give 1/6 of a bin upwards.
    const auto offset = 0.5 * (below - above) / (below - 2.0 * at + above);

    return ((double) (top - spectrum.begin()) + offset) * sampleRate / size;
}

double centsBetween (double hz, double referenceHz)
{
    return 1200.0 * std::log2 (hz / referenceHz);
}

double decibels (double gain)
{
    return 20.0 * std::log10 (gain);
}
} // namespace corvan::test
