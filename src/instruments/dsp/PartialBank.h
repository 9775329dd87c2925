#pragma once

#include "instruments/dsp/Waves.h"

#include <juce_dsp/juce_dsp.h>

namespace corvan
{
/** A sum of sines that each die away at their own pace. None is let near Nyquist, so nothing aliases. */
class PartialBank
{
public:
    static constexpr float sustained = std::numeric_limits<float>::infinity();

    void clear (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        groups = {};
        count = 0;
    }

    /** `decaySeconds` is a time constant and `phase` a share of the cycle. What could not be heard is left out. */
    void add (float hz, float level, float decaySeconds, float phase = 0.0f) noexcept
    {
        if (count == capacity || std::abs (level) < faintestLevel
            || hz > std::min (highestHz, highestShare * sampleRate))
            return;

        auto& group = groups[count / Lanes::size()];
        const auto lane = count++ % Lanes::size();

        group.phase.set (lane, phase);
        group.increment.set (lane, (float) (hz / sampleRate));
        group.level.set (lane, level);
        group.loss.set (lane, approachRate (1000.0 * decaySeconds, sampleRate));
    }

    float next (float pitchRatio) noexcept
    {
        auto sum = Lanes::expand (0.0f);

        for (std::size_t i = 0; i * Lanes::size() < count; ++i)
        {
            auto& group = groups[i];
            sum += sineOfTurn (group.phase) * group.level;

            group.level -= group.level * group.loss;
            group.phase += group.increment * pitchRatio;
            group.phase -= Lanes::truncate (group.phase);
        }

        return sum.sum();
    }

private:
    using Lanes = juce::dsp::SIMDRegister<float>;

    struct Group
    {
        Lanes phase, increment, level, loss;
    };

    static constexpr std::size_t capacity = 48;
    static constexpr float faintestLevel = 1.0e-4f;

    /** Both leave room for the pitch wheel. */
    static constexpr double highestHz = 18000.0, highestShare = 0.43;

    std::array<Group, capacity / Lanes::size()> groups {};
    std::size_t count = 0;
    double sampleRate = 1.0;
};
} // namespace corvan
