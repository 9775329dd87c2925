/*
 * Scales both channels by a smoothed volume and a tremolo gain, both sides reading one oscillator
 * so that they cannot drift apart.
 */
#include "instruments/keys/TremoloAmp.h"

namespace corvan
{
void TremoloAmp::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    lfo.reset();
    current.reset();
}

void TremoloAmp::process (juce::AudioBuffer<float>& audio, const Settings& target) noexcept
{
    // The first block after prepare adopts its settings at once instead of gliding to them from
    // the defaults.
    if (! current)
        current = target;

    const auto rate = approachRate (controlSmoothingMs, sampleRate);
    auto* left = audio.getWritePointer (0);
    auto* right = audio.getWritePointer (1);
    lfo.setRate (target.rateHz, sampleRate);

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const auto volume = approach (current->volume, target.volume, rate);
        const auto depth = approach (current->depth, target.depth, rate);
        // Width 1 puts the right side half a cycle ahead, so one side peaks as the other dips.
        const auto lead = 0.5f * approach (current->width, target.width, rate);

        lfo.advance();
        left[i] *= volume * tremoloGain (lfo.get(), depth);
        right[i] *= volume * tremoloGain (lfo.get (LfoShape::sine, lead), depth);
    }
}
} // namespace corvan
