/*
 * The mix bus is measured for peaks once a block. watchForClipping() keeps the highest peak and
 * the clip state, while followLevels() drives the falling levels and their holds, and clearHolds()
 * resets the holds but not the levels or the clip count.
 */
#include "engine/mix/MasterMeters.h"

namespace corvan
{
namespace
{
constexpr auto fullScale = 1.0f;

float peakOf (const Block& block, int side) noexcept
{
    // An infinite level would never fall again.
    const auto peak = block.buses.mix.getMagnitude (side, 0, block.numSamples);
    return std::isfinite (peak) ? peak : fullScale;
}

void raise (Relaxed<float>& hold, float peak) noexcept
{
    if (peak > hold)
        hold = peak;
}
} // namespace

void MasterMeters::watchForClipping (const Block& block) noexcept
{
    const auto peak = juce::jmax (peakOf (block, 0), peakOf (block, 1));
    raise (heldOutputMaximum, peak);

    if (peak >= fullScale)
    {
        clipLit = true;
        // One for the block, however many samples or sides reached full scale.
        clipEventCount += 1;
    }
}

void MasterMeters::followLevels (const Block& block) noexcept
{
    // A block of one second falls to a tenth, and one of 0.01 s to about 0.977. The power is
    // worked out again only when the block length changes.
    if (std::exchange (fallSeconds, block.seconds()) != block.seconds())
        fall = (float) std::pow (10.0, -block.seconds());

    for (std::size_t side = 0; side < level.size(); ++side)
    {
        const auto peak = peakOf (block, (int) side);
        level[side] = juce::jmax (level[side] * fall, peak);
        raise (heldPeak[side], peak);
    }
}

void MasterMeters::clearHolds() noexcept
{
    heldPeak.fill (0.0f);
    heldOutputMaximum = 0.0f;
    clipLit = false;
}
} // namespace corvan
