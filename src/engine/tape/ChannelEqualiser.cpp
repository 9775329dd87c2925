/*
 * Runs three filters in series, and stops running them once the bands have been flat for a tenth
 * of a second. A change in set() restarts the countdown, which process() lets run down only while
 * the settings are flat.
 */
#include "engine/tape/ChannelEqualiser.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double highShelfHz = 10000.0, lowShelfHz = 100.0;
constexpr double shelfQ = 0.707, midQ = 1.0;
constexpr double ringOutSeconds = 0.1;
} // namespace

void ChannelEqualiser::prepare (double newSampleRate) noexcept
{
    *this = {};
    sampleRate = newSampleRate;
}

void ChannelEqualiser::set (const Settings& wanted) noexcept
{
    // Stores the new settings while comparing the old ones. Flat settings straight after prepare()
    // equal the defaults, so the countdown stays at zero and process() returns at once.
    if (std::exchange (settings, wanted) == wanted)
        return;

    using Design = juce::IIRCoefficients;
    const auto highHz = limitCornerHz (highShelfHz, sampleRate), midHz = limitCornerHz (wanted.midHz, sampleRate);

    filters[0].setCoefficients (Design::makeHighShelf (sampleRate, highHz, shelfQ, wanted.highGain));
    filters[1].setCoefficients (Design::makePeakFilter (sampleRate, midHz, midQ, wanted.midGain));
    filters[2].setCoefficients (Design::makeLowShelf (sampleRate, lowShelfHz, shelfQ, wanted.lowGain));
    samplesToRun = (std::int64_t) (ringOutSeconds * sampleRate);
}

void ChannelEqualiser::process (std::span<float> samples) noexcept
{
    if (samplesToRun <= 0)
        return;

    // These are copies, so the filters' state has to be written back after the loop.
    auto [high, mid, low] = filters;

    for (auto& sample : samples)
        sample = low.process (mid.process (high.process (sample)));

    filters = { high, mid, low };

    if (settings.isFlat())
        samplesToRun -= std::ssize (samples);

    for (auto& filter : filters)
        samplesToRun > 0 ? filter.flush() : filter.reset();
}
} // namespace corvan
