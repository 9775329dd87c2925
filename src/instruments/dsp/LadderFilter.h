#pragma once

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
        return step (state1, state2, state3, state4, power, input, cutoff, resonance, followRate);
    }

    /** The filter's arithmetic on its five state variables, wherever they are kept. Being inlined lets several
        filters run side by side.
    */
    [[gnu::always_inline]] static Outputs step (float& state1, float& state2, float& state3, float& state4,
                                                float& power, float input, float cutoff, float resonance,
                                                float followRate) noexcept
    {
        const auto gain = stageGainFor (cutoff);
        const auto feedback = 4.0f * resonance / (1.0f + squash * power);

        // What each pole would give without input, from which the feedback is solved.
        const auto keep = 1.0f - gain, squared = gain * gain;
        const auto idle1 = keep * state1;
        const auto idle2 = keep * state2 + gain * idle1;
        const auto idle3 = keep * state3 + gain * idle2;
        const auto idle4 = keep * state4 + gain * idle3;
        const auto driven = (input - feedback * idle4) / (1.0f + feedback * squared * squared);

        const auto pole1 = settle (state1, idle1 + driven * gain);
        const auto pole2 = settle (state2, idle2 + driven * squared);
        const auto pole3 = settle (state3, idle3 + driven * (squared * gain));
        const auto pole4 = settle (state4, idle4 + driven * (squared * squared));
        power += (pole4 * pole4 - power) * followRate;

        const auto band = pole2 - 2.0f * pole3 + pole4;
        return { .lowPass = pole4 * (1.0f + bassMakeUp * feedback),
                 .highPass = driven - 4.0f * pole1 + 5.0f * pole2 - 2.0f * pole3 + band,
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

    static float settle (float& state, float output) noexcept
    {
        state = 2.0f * output - state;
        return output;
    }

    friend class LadderLanes;

    float state1 = 0.0f, state2 = 0.0f, state3 = 0.0f, state4 = 0.0f;
    float power = 0.0f;
};
} // namespace corvan
