#pragma once

#include "engine/tape/DefectMap.h"
#include "engine/tape/TapeFormat.h"

#include <juce_dsp/juce_dsp.h>

namespace corvan
{
/** The response of the tape: eight overlapping band-passes, each of which a defect can take away. */
class BandBank
{
public:
    /** Keeps what is ringing in the filters. */
    void tune (Calibration, double sampleRate) noexcept;

    void reset() noexcept;

    /** Sets the losses that processDamaged() glides to. */
    void aimAt (const std::array<float, numTapeBands>& bandLoss) noexcept;

    /** Whether a loss has yet to fade. */
    bool isDamaged() const noexcept;

    /** Call now and then. Silences filters that have rung out, or were fed something that is not a number. */
    void flush() noexcept;

    /** For tape without a loss. */
    forcedinline float process (float sample) noexcept
    {
        return 0.5f * std::apply ([=] (auto&... group) { return (group.filter (sample) + ...); }, groups).sum();
    }

    /** `wander` tilts the losses between the odd and the even bands. */
    forcedinline float processDamaged (float sample, float wander) noexcept
    {
        const auto mix = [=] (auto&... group) { return ((group.filter (sample) * group.nextGain (wander)) + ...); };
        return 0.5f * std::apply (mix, groups).sum();
    }

private:
    using Vector = juce::dsp::SIMDRegister<float>;

    /** As many bands as the processor filters at once. */
    struct Group
    {
        forcedinline Vector nextGain (float wander) noexcept
        {
            const Vector zero (0.0f);
            loss = loss * 0.98f + targetLoss * 0.02f;
            const auto depth = Vector::max (tilt + wander, zero - (tilt + wander)) * 2.0f + 1.0f;
            return Vector::max (zero, Vector (1.0f) - loss * depth);
        }

        forcedinline Vector filter (float sample) noexcept
        {
            const auto fed = b0 * sample;
            const auto out = fed + state1;
            state1 = state2 - a1 * out;
            state2 = minusA2 * out - fed;
            return out;
        }

        Vector b0 { 0.0f }, a1 { 0.0f }, minusA2 { 0.0f };
        Vector state1 { 0.0f }, state2 { 0.0f };
        Vector loss { 0.0f }, targetLoss { 0.0f }, tilt { 0.0f };
    };

    std::array<Group, numTapeBands / Vector::size()> groups;
};
} // namespace corvan
