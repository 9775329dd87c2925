#pragma once

#include "instruments/dsp/LadderFilter.h"

#include <array>

namespace corvan
{
/** Four ladder filters worked in step, one a lane, which the compiler can turn into vector arithmetic.

    They borrow the states of filters that live elsewhere for a stretch of samples and give them back afterwards.
*/
class LadderLanes
{
public:
    static constexpr int width = 4;
    using Lanes = std::array<float, width>;

    struct Outputs
    {
        Lanes lowPass, highPass, bandPass;
    };

    /** An empty lane filters silence and is never given back. */
    void borrow (const std::array<LadderFilter*, width>& filters) noexcept
    {
        static constexpr LadderFilter silent {};
        lent = filters;

        for (int lane = 0; lane < width; ++lane)
        {
            const auto& filter = lent[(size_t) lane] != nullptr ? *lent[(size_t) lane] : silent;
            state1[(size_t) lane] = filter.state1;
            state2[(size_t) lane] = filter.state2;
            state3[(size_t) lane] = filter.state3;
            state4[(size_t) lane] = filter.state4;
            power[(size_t) lane] = filter.power;
        }
    }

    void giveBack() noexcept
    {
        for (int lane = 0; lane < width; ++lane)
        {
            if (auto* filter = lent[(size_t) lane])
            {
                filter->state1 = state1[(size_t) lane];
                filter->state2 = state2[(size_t) lane];
                filter->state3 = state3[(size_t) lane];
                filter->state4 = state4[(size_t) lane];
                filter->power = power[(size_t) lane];
            }
        }
    }

    Outputs process (const Lanes& input, const Lanes& cutoff, float resonance, float followRate) noexcept
    {
        Outputs outputs;

        for (size_t lane = 0; lane < width; ++lane)
        {
            const auto [low, high, band] =
                LadderFilter::step (state1[lane], state2[lane], state3[lane], state4[lane], power[lane], input[lane],
                                    cutoff[lane], resonance, followRate);
            outputs.lowPass[lane] = low;
            outputs.highPass[lane] = high;
            outputs.bandPass[lane] = band;
        }

        return outputs;
    }

private:
    std::array<LadderFilter*, width> lent {};
    Lanes state1 {}, state2 {}, state3 {}, state4 {}, power {};
};
} // namespace corvan
