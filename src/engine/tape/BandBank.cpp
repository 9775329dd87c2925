/*
 * Sets up and maintains a bank of band-pass filters that runs several bands at a time. Band number
 * divided by the vector size gives the group and the remainder the lane, so tune() and aimAt()
 * have to index alike. tune() writes only coefficients and tilts, and aimAt() only target losses;
 * the inline functions of the class move the filter states and glide the losses.
 */
#include "engine/tape/BandBank.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
struct BandLayout
{
    double lowestHz, highestHz, q;
};

/** By Calibration. */
constexpr BandLayout layouts[] = { { 40, 20000, 0.3 }, { 50, 18000, 0.45 }, { 60, 16000, 0.6 } };

constexpr float inaudibleLoss = 1.0e-6f, inaudibleState = 1.0e-8f;
} // namespace

void BandBank::tune (Calibration calibration, double sampleRate) noexcept
{
    const auto& layout = layouts[(int) calibration];
    const auto span = limitCornerHz (layout.highestHz, sampleRate) / layout.lowestHz;

    for (std::size_t band = 0; band < numTapeBands; ++band)
    {
        // Spaces the bands by equal ratios. With the first layout and its top corner not limited,
        // span is 20000 / 40 = 500, so band 0 lies at 40 Hz and band 7 at 40 * 500 = 20000 Hz.
        const auto hz = layout.lowestHz * std::pow (span, (double) band / (numTapeBands - 1));
        const auto design = juce::IIRCoefficients::makeBandPass (sampleRate, hz, layout.q);
        auto& group = groups[band / Vector::size()];
        const auto lane = band % Vector::size();

        // A band-pass has b1 = 0 and b2 = -b0, so filter() can do with these three coefficients.
        group.b0.set (lane, design.coefficients[0]);
        group.a1.set (lane, design.coefficients[3]);
        group.minusA2.set (lane, -design.coefficients[4]);
        group.tilt.set (lane, band % 2 == 0 ? 0.2f : -0.2f);
    }
}

void BandBank::reset() noexcept
{
    for (auto& group : groups)
        group.state1 = group.state2 = group.loss = group.targetLoss = Vector (0.0f);
}

void BandBank::aimAt (const std::array<float, numTapeBands>& bandLoss) noexcept
{
    for (std::size_t band = 0; band < numTapeBands; ++band)
        groups[band / Vector::size()].targetLoss.set (band % Vector::size(), bandLoss[band]);
}

bool BandBank::isDamaged() const noexcept
{
    const auto hasLoss = [] (const Group& group)
    { return (group.loss * group.loss).sum() > juce::square (inaudibleLoss); };
    return std::ranges::any_of (groups, hasLoss);
}

void BandBank::flush() noexcept
{
    for (auto& group : groups)
    {
        const auto energy = group.state1 * group.state1 + group.state2 * group.state2;
        // A comparison with NaN is false, so the mask clears such a lane just as it clears a quiet
        // one. Left alone, a NaN would circulate in the feedback for good.
        const auto ringing = Vector::greaterThan (energy, Vector (juce::square (inaudibleState)));
        group.state1 &= ringing;
        group.state2 &= ringing;
    }
}
} // namespace corvan
