#pragma once

#include "instruments/dsp/Lfo.h"

namespace corvan
{
/** The last stage of a keyboard: its tremolo and its volume. */
class TremoloAmp
{
public:
    struct Settings
    {
        float volume = 1.0f, rateHz = 5.0f, depth = 0.0f;

        /** At 0 both sides pulse together; at 1 the sound swings from one to the other. */
        float width = 0.0f;
    };

    void prepare (double sampleRate) noexcept;
    void process (juce::AudioBuffer<float>&, const Settings&) noexcept;

private:
    double sampleRate = 1.0;
    Lfo lfo;
    std::optional<Settings> current;
};
} // namespace corvan
