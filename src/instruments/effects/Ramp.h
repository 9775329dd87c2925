#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** Follows a control without zipper noise. The first target after a reset is taken at once. */
class Ramp
{
public:
    void prepare (double sampleRate, double seconds = 0.03) noexcept
    {
        value.reset (sampleRate, seconds);
        reset();
    }

    void reset() noexcept { fresh = true; }

    void setTarget (float target) noexcept
    {
        if (std::exchange (fresh, false))
            value.setCurrentAndTargetValue (target);
        else
            value.setTargetValue (target);
    }

    float next() noexcept { return value.getNextValue(); }
    float skip (int numSamples) noexcept { return value.skip (numSamples); }
    float current() const noexcept { return value.getCurrentValue(); }

private:
    juce::SmoothedValue<float> value;
    bool fresh = true;
};

/** Changes between modes that share no state: fades the old one out, switches, and fades the new one in. */
class ModeSwitch
{
public:
    void prepare (double sampleRate) noexcept
    {
        fade.prepare (sampleRate, 0.015);
        reset();
    }

    void reset() noexcept
    {
        fade.reset();
        mode = noMode;
    }

    /** Once a block. Returns true when the mode has just changed and its state must be cleared. */
    bool follow (int wanted) noexcept
    {
        const auto switching = wanted != mode && (mode == noMode || fade.current() <= 0.0f);

        if (switching)
            mode = wanted;

        fade.setTarget (wanted == mode ? 1.0f : 0.0f);
        return switching;
    }

    int getMode() const noexcept { return mode; }
    float nextGain() noexcept { return fade.next(); }
    void skip (int numSamples) noexcept { fade.skip (numSamples); }

private:
    static constexpr int noMode = -1;

    Ramp fade;
    int mode = noMode;
};
} // namespace corvan
