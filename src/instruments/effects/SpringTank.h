#pragma once

#include "instruments/effects/DelayLine.h"
#include "instruments/effects/Stereo.h"
#include "instruments/effects/ToneFilter.h"

namespace corvan
{
/** Two reverb springs, one for each side. High notes travel them more slowly than low ones, so every echo chirps. */
class SpringTank
{
public:
    void prepare (double sampleRate);
    void reset() noexcept;
    void set (float decaySeconds, float dampingHz) noexcept;
    Stereo process (float input) noexcept;

private:
    static constexpr int numDispersers = 20;

    struct Spring
    {
        DelayLine wire, coil;
        std::array<DelayLine, numDispersers> dispersers;
        int wireSamples = 0, coilSamples = 0;
        float feedback = 0.0f, damped = 0.0f;
    };

    std::array<Spring, 2> springs;
    ToneFilter lowCut, highCut;
    double sampleRate = 0.0;
    int disperserSamples = 1;
    float dampingStep = 1.0f;

    /** The decay and damping that the gains were worked out for; none after another rate. */
    std::optional<std::pair<float, float>> setting;
};
} // namespace corvan
