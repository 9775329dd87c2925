#pragma once

#include "instruments/dsp/Lfo.h"
#include "instruments/effects/DelayLine.h"
#include "instruments/effects/Stereo.h"

namespace corvan
{
/** A reverberant space: eight slowly wandering delays that all feed one another, behind a row of diffusers. */
class DelayNetwork
{
public:
    struct Space
    {
        /** Scales every delay; at most `largestSize`. */
        float size = 1.0f;
        float preDelayMs = 0.0f, wanderMs = 0.0f;
    };

    static constexpr float largestSize = 2.0f;

    void prepare (double sampleRate);

    /** Also silences the network. */
    void setSpace (const Space&) noexcept;
    void set (float decaySeconds, float dampingHz) noexcept;
    Stereo process (Stereo input) noexcept;

    /** Lets time pass in a silent network. */
    void skip (int numSamples) noexcept;

private:
    static constexpr std::size_t numLines = 8, numDiffusers = 4;

    struct Line
    {
        DelayLine delay;
        Lfo wander;
        float lengthSamples = 0.0f, feedback = 0.0f, damped = 0.0f;
    };

    struct Entrance
    {
        DelayLine preDelay;
        std::array<DelayLine, numDiffusers> diffusers;
        std::array<int, numDiffusers> diffuserSamples {};
    };

    float enter (Entrance&, float input) const noexcept;

    std::array<Line, numLines> lines;
    std::array<Entrance, 2> entrances;
    double sampleRate = 0.0;
    int preDelaySamples = 1;
    float wanderSamples = 0.0f, dampingStep = 1.0f, inputGain = 0.0f;

    /** The decay and damping that the gains were worked out for; none after another rate or space. */
    std::optional<std::pair<float, float>> setting;
};
} // namespace corvan
