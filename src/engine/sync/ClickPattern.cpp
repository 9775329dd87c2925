/*
 * Prints a click over a whole tape by counting ticks from a bar line before its start. The tick's
 * number alone decides its sound: the accent on a bar, the middle click on a beat, the quiet one
 * in between.
 */
#include "engine/sync/ClickPattern.h"

#include <numbers>

namespace corvan
{
namespace
{
constexpr double clickSeconds = 0.05;
constexpr double decayOverClick = 15.0;

std::vector<float> makeClick (double hz, double level, double sampleRate)
{
    // At 48000 Hz this is 2400 samples, over which the level falls by a factor of e to the 15th.
    std::vector<float> click ((std::size_t) (clickSeconds * sampleRate));

    for (std::size_t i = 0; i < click.size(); ++i)
        click[i] = (float) (level * std::sin (2.0 * std::numbers::pi * hz * (double) i / sampleRate)
                            * std::exp (-decayOverClick * (double) i / (double) click.size()));

    return click;
}
} // namespace

void ClickPattern::printOnto (TapeBuffer& tape, double sampleRate) const
{
    const auto ticksPerBeat = 1 << (int) subdivision;
    const auto ticksPerBar = ticksPerBeat * std::max (meterNumerator, 1);
    // In 4/4 at 120 BPM and 48000 Hz a beat is 24000 samples, and a sixteenth 6000. In 6/8 the
    // beat is an eighth, so 12000.
    const auto tickSamples = 4.0 / meterDenominator * 60.0 / tempoBpm / ticksPerBeat * sampleRate;

    // A tempo or denominator of zero makes the length infinite and ends here, before the loop
    // divides the tape by it.
    if (! std::isfinite (tickSamples) || tickSamples < 1.0)
        return;

    const auto accent = makeClick (1600.0, 2.0, sampleRate);
    const auto beat = makeClick (800.0, 1.5, sampleRate);
    const auto between = makeClick (600.0, 0.8, sampleRate);

    // Each click cuts off the one before.
    const auto audibleSamples = std::min (accent.size(), (std::size_t) tickSamples + 1);

    // The first bar line before the tape begins, which keeps the count of ticks positive.
    const auto barSamples = tickSamples * ticksPerBar;
    // With 96000 samples to the bar and an offset of 240000, fmod leaves 48000 and the origin is
    // -48000. Bars then fall on 48000, 144000 and 240000.
    const auto origin = std::fmod (zeroOffsetSeconds * sampleRate, barSamples) - barSamples;

    for (std::int64_t tick = 0; origin + (double) tick * tickSamples < tape.getLength(); ++tick)
    {
        // Each start is worked out from the tick number, so rounding does not add up along the
        // tape.
        const auto start = std::llround (origin + (double) tick * tickSamples);
        const auto& click = tick % ticksPerBar == 0 ? accent : tick % ticksPerBeat == 0 ? beat : between;

        if (start >= 0)
            tape.write ((int) start, std::span (click).first (audibleSamples));
    }
}
} // namespace corvan
