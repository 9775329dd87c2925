#pragma once

#include "instruments/dsp/Waves.h"

namespace corvan
{
enum class LfoShape
{
    triangle = 0,
    sawtooth = 1,
    square = 2,
    sine = 3
};

/** A slow wave from -1 to 1. */
class Lfo
{
public:
    void reset() noexcept { phase = 0.0; }
    void setRate (double hz, double sampleRate) noexcept { increment = hz / sampleRate; }

    void advance (int samples = 1) noexcept
    {
        phase += increment * samples;
        phase -= (int) phase;
    }

    /** `lead` is a share of the cycle, from 0 to 1. */
    float get (LfoShape shape = LfoShape::sine, float lead = 0.0f) const noexcept
    {
        auto at = (float) phase + lead;
        at -= (float) (int) at;

        switch (shape)
        {
            case LfoShape::triangle: return 1.0f - 4.0f * std::abs (at - 0.5f);
            case LfoShape::sawtooth: return 1.0f - 2.0f * at;
            case LfoShape::square: return at < 0.5f ? 1.0f : -1.0f;
            case LfoShape::sine: break;
        }

        return sineOfTurn (at);
    }

private:
    double phase = 0.0, increment = 0.0;
};

/** The gain of a tremolo, which only ever takes away. */
inline float tremoloGain (float lfo, float depth) noexcept
{
    return 1.0f - 0.5f * depth * (1.0f - lfo);
}
} // namespace corvan
