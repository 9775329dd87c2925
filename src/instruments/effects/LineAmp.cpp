/*
 * Applies one gain to both channels of a buffer. The decibel setting is read once a block and
 * becomes the target of a ramp, which then moves by one step for each frame.
 */
#include "instruments/effects/LineAmp.h"

#include "instruments/effects/Stereo.h"
#include "support/Constants.h"

namespace corvan
{
std::vector<Control*> LineAmp::getControls()
{
    return { &settings.gainLevel };
}

void LineAmp::prepare (double sampleRate, int)
{
    gain.prepare (sampleRateOrFallback (sampleRate));
}

void LineAmp::reset() noexcept
{
    gain.reset();
}

void LineAmp::process (juce::AudioBuffer<float>& buffer, double) noexcept
{
    gain.setTarget (juce::Decibels::decibelsToGain (settings.gainLevel.get()));
    forEachFrame (buffer, [this] (Stereo input) { return scaled (input, gain.next()); });
}
} // namespace corvan
