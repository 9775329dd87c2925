#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
/** A second-order filter with JUCE's coefficients, which unlike juce::IIRFilter is inlined and takes no lock.

    Passes its input through until it is given coefficients.
*/
template <typename Sample>
class BasicBiquad
{
public:
    /** Keeps what is ringing in the filter. */
    void setCoefficients (const juce::IIRCoefficients& design) noexcept
    {
        b0 = design.coefficients[0];
        b1 = design.coefficients[1];
        b2 = design.coefficients[2];
        a1 = design.coefficients[3];
        a2 = design.coefficients[4];
    }

    void reset() noexcept { state1 = state2 = 0; }

    /** Call between blocks. Silences a filter that has rung out, or was fed something that is not a number. */
    void flush() noexcept
    {
        if (! (std::abs (state1) + std::abs (state2) > 1.0e-8f))
            reset();
    }

    /** What the filter holds, so that several of them can run side by side in the lanes of a register. */
    struct Parts
    {
        Sample b0, b1, b2, a1, a2, state1, state2;
    };

    Parts getParts() const noexcept { return { b0, b1, b2, a1, a2, state1, state2 }; }

    void setState (Sample newState1, Sample newState2) noexcept
    {
        state1 = newState1;
        state2 = newState2;
    }

    Sample process (Sample in) noexcept
    {
        const auto out = b0 * in + state1;
        state1 = (b1 * in + state2) - a1 * out;
        state2 = b2 * in - a2 * out;
        return out;
    }

private:
    Sample b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    Sample state1 = 0, state2 = 0;
};

using Biquad = BasicBiquad<float>;
} // namespace corvan
