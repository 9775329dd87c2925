#pragma once

#include <array>

namespace corvan
{
/** A four-pole ladder without delay in its feedback, so it stays in tune and stable however fast it is swept.

    A loud signal lowers the resonance, as it does in a ladder of transistors. Doing that by level and not by clipping
    makes no harmonics that could alias.
*/
class LadderFilter
{
public:
    struct Outputs
    {
        float lowPass, highPass, bandPass;
    };

    void reset() noexcept { *this = {}; }

    /** `cutoff` is a share of the sample rate, up to 0.45; `resonance` runs from 0 to 1. `followRate` is how fast the
        resonance answers to the level, as from `approachRate`.
    */
    Outputs process (float input, float cutoff, float resonance, float followRate) noexcept
    {
        const auto gain = stageGainFor (cutoff);
        const auto feedback = 4.0f * resonance / (1.0f + squash * power);

        std::array<float, 4> stages;
        stages[0] = (1.0f - gain) * states[0];

        for (std::size_t i = 1; i < stages.size(); ++i)
            stages[i] = gain * stages[i - 1] + (1.0f - gain) * states[i];

        const auto driven = (input - feedback * stages[3]) / (1.0f + feedback * (gain * gain) * (gain * gain));
        auto direct = driven;

        for (std::size_t i = 0; i < stages.size(); ++i)
        {
            direct *= gain;
            stages[i] += direct;
            states[i] = 2.0f * stages[i] - states[i];
        }

        power += (stages[3] * stages[3] - power) * followRate;

        const auto band = stages[1] - 2.0f * stages[2] + stages[3];
        return { .lowPass = stages[3] * (1.0f + bassMakeUp * feedback),
                 .highPass = driven - 4.0f * stages[0] + 5.0f * stages[1] - 2.0f * stages[2] + band,
                 .bandPass = 4.0f * band };
    }

private:
    static constexpr float squash = 0.25f;

    /** Resonance thins the pass band; this gives most of it back. */
    static constexpr float bassMakeUp = 0.6f;

    /** tan / (1 + tan) of the warped cutoff, with the tangent as a ratio of polynomials. */
    static float stageGainFor (float cutoff) noexcept
    {
        const auto angle = 3.14159265f * cutoff;
        const auto numerator = angle * (15.0f - angle * angle);
        return numerator / (numerator + 15.0f - 6.0f * angle * angle);
    }

    std::array<float, 4> states {};
    float power = 0.0f;
};
} // namespace corvan
