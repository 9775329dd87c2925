#include "instruments/effects/PitchDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace corvan
{
namespace
{
constexpr double lowestHz = 27.0, highestHz = 4500.0;
constexpr double quietestRms = 0.0007;
constexpr double leastLikeness = 0.8;

/** A period's multiples match as well as it does, so the shortest lag that comes this close to the best one wins. */
constexpr double nearlyBest = 0.93;

/** Lags read on either side of one read between them, and the steps between two whole lags. A top note spans barely
    three samples, so its likeness must be read between them to find its peak at all.
*/
constexpr int kernelHalfWidth = 16, stepsPerLag = 4;

struct Peak
{
    double lag = 0.0, likeness = 0.0;
};

/** 1 where the signal repeats exactly after `lag` samples, -1 where it is inverted. */
double likenessAt (std::span<const float> samples, std::size_t lag)
{
    auto product = 0.0, energy = 0.0;

    for (std::size_t i = lag; i < samples.size(); ++i)
    {
        const double now = samples[i], before = samples[i - lag];
        product += now * before;
        energy += now * now + before * before;
    }

    return energy > 0.0 ? 2.0 * product / energy : 0.0;
}

/** The likeness over a span of whole lags, and between them. It holds no higher frequencies than the signal, so a
    windowed sinc reads it between the lags.
*/
class Likeness
{
public:
    Likeness (std::span<const float> samples, std::size_t firstLag, std::size_t lastLag)
        : first (firstLag - std::min<std::size_t> (firstLag, kernelHalfWidth))
    {
        for (auto lag = first; lag <= lastLag + kernelHalfWidth; ++lag)
            values.push_back (lag < samples.size() ? likenessAt (samples, lag) : 0.0);
    }

    double at (double lag) const
    {
        const auto whole = (long) std::floor (lag);
        const auto fraction = lag - (double) whole;

        if (fraction == 0.0)
            return valueAt (whole);

        auto sum = 0.0;
        const auto sineOfFraction = std::sin (std::numbers::pi * fraction);

        for (long offset = 1 - kernelHalfWidth; offset <= kernelHalfWidth; ++offset)
        {
            const auto distance = fraction - (double) offset;
            const auto sign = offset % 2 == 0 ? 1.0 : -1.0;
            const auto window = 0.5 + 0.5 * std::cos (std::numbers::pi * distance / kernelHalfWidth);
            sum += valueAt (whole + offset) * sign * sineOfFraction / (std::numbers::pi * distance) * window;
        }

        return sum;
    }

    /** The peaks of at least the least likeness between the lags, each read between the steps. */
    std::vector<Peak> peaksBetween (double firstLag, double lastLag) const
    {
        std::vector<Peak> peaks;
        constexpr auto step = 1.0 / stepsPerLag;
        auto below = at (firstLag - step), now = at (firstLag);

        for (auto lag = firstLag; lag <= lastLag; lag += step)
        {
            const auto above = at (lag + step);

            if (now > below && now >= above && now >= leastLikeness)
            {
                const auto offset = 0.5 * (below - above) / (below - 2.0 * now + above);
                peaks.push_back ({ lag + offset * step, now - 0.25 * (below - above) * offset });
            }

            below = std::exchange (now, above);
        }

        return peaks;
    }

private:
    /** A lag and its negative are alike. */
    double valueAt (long lag) const
    {
        const auto index = std::abs (lag) - (long) first;
        return index >= 0 && index < (long) values.size() ? values[(std::size_t) index] : 0.0;
    }

    std::size_t first;
    std::vector<double> values;
};

/** Measures over ever more periods, which divides the error of reading between two samples. */
double refine (std::span<const float> samples, double period)
{
    for (auto count = 2.0; count * period < 0.5 * (double) samples.size(); count *= 2.0)
    {
        const auto expected = count * period;
        const Likeness around (samples, (std::size_t) expected - 2, (std::size_t) expected + 3);
        const auto peaks = around.peaksBetween (expected - 1.0, expected + 1.0);

        if (peaks.empty())
            break;

        period = std::ranges::max (peaks, {}, &Peak::likeness).lag / count;
    }

    return period;
}
} // namespace

std::optional<double> detectPitch (std::span<const float> samples, double sampleRate)
{
    const auto energy = std::inner_product (samples.begin(), samples.end(), samples.begin(), 0.0);

    if (! (energy > quietestRms * quietestRms * (double) samples.size()))
        return std::nullopt;

    const auto shortestLag = std::max (2.0, std::floor (sampleRate / highestHz));
    const auto longestLag = std::ceil (sampleRate / lowestHz);
    const auto peaks =
        Likeness (samples, (std::size_t) shortestLag, (std::size_t) longestLag).peaksBetween (shortestLag, longestLag);

    if (peaks.empty())
        return std::nullopt;

    const auto enough = nearlyBest * std::ranges::max (peaks, {}, &Peak::likeness).likeness;
    const auto first = std::ranges::find_if (peaks, [=] (const Peak& peak) { return peak.likeness >= enough; });

    return sampleRate / refine (samples, first->lag);
}
} // namespace corvan
