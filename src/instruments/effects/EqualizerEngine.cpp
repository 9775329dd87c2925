/*
 * Runs five tone filters in series over each channel. The settings are targets for ramps, and
 * process() redesigns each band's filters every 16 samples from where its ramps have got to. The
 * response curve is worked out apart from this, straight from the settings, so it shows where the
 * ramps are heading and not where they are.
 */
#include "instruments/effects/EqualizerEngine.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
using enum ToneFilter::Shape;
// One shape for each band, by index.
constexpr ToneFilter::Shape shapes[] = { lowShelf, peak, peak, peak, highShelf };

/** How often a moving band's filter is redesigned. */
constexpr int stepSamples = 16;
} // namespace

std::vector<Control*> EqualizerEngine::getControls()
{
    std::vector<Control*> controls;

    for (auto& band : settings.eqBands)
        controls.insert (controls.end(), { &band.eqFreq, &band.eqGain, &band.eqQ });

    return controls;
}

void EqualizerEngine::prepare (double newSampleRate, int)
{
    sampleRate = sampleRateOrFallback (newSampleRate);

    for (auto& band : bands)
        for (auto* ramp : { &band.octaves, &band.gainDb, &band.q })
            ramp->prepare (sampleRate);

    reset();
}

void EqualizerEngine::reset() noexcept
{
    for (auto& band : bands)
    {
        for (auto* ramp : { &band.octaves, &band.gainDb, &band.q })
            ramp->reset();

        for (auto& filter : band.filters)
            filter.reset();
    }
}

std::vector<double> EqualizerEngine::responseDbAt (std::span<const double> frequenciesHz, double rate) const
{
    std::vector<double> response (frequenciesHz.size());

    for (std::size_t index = 0; index < bands.size(); ++index)
    {
        const auto& band = settings.eqBands[index];
        ToneFilter filter;
        // A filter of its own, so that the audio thread's filters are never touched from here.
        filter.set ({ shapes[index], band.eqFreq.get(), band.eqQ.get(), band.eqGain.get() }, rate);

        // Bands in series multiply their gains, so their decibels add up. Frequencies are held
        // just under half the sample rate.
        for (std::size_t i = 0; i < response.size(); ++i)
            response[i] +=
                juce::Decibels::gainToDecibels (filter.magnitudeAt (std::min (frequenciesHz[i], 0.499 * rate)));
    }

    return response;
}

void EqualizerEngine::process (juce::AudioBuffer<float>& buffer, double) noexcept
{
    for (std::size_t index = 0; index < bands.size(); ++index)
    {
        auto& band = bands[index];
        // Glides in octaves, so a sweep sounds even: halfway from 100 to 1600 Hz is 400 Hz.
        band.octaves.setTarget (std::log2 (settings.eqBands[index].eqFreq.get()));
        band.gainDb.setTarget (settings.eqBands[index].eqGain.get());
        band.q.setTarget (settings.eqBands[index].eqQ.get());

        for (int start = 0; start < buffer.getNumSamples(); start += stepSamples)
        {
            // The last step takes what is left: 100 samples make six steps of 16 and one of 4.
            const auto count = std::min (stepSamples, buffer.getNumSamples() - start);
            // The ramps move once per step, outside the loop over the sides, so both channels get
            // the same design.
            const ToneFilter::Design design { shapes[index], std::exp2 (band.octaves.skip (count)), band.q.skip (count),
                                              band.gainDb.skip (count) };

            for (std::size_t side = 0; side < band.filters.size(); ++side)
            {
                band.filters[side].set (design, sampleRate);

                for (auto& sample : std::span (buffer.getWritePointer ((int) side, start), (std::size_t) count))
                    sample = band.filters[side].process (sample);
            }
        }
    }
}
} // namespace corvan
