#include "instruments/effects/PitchDetector.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace corvan
{
namespace
{
constexpr double lowestHz = 27.0, highestHz = 2000.0;
constexpr double quietestRms = 0.0007;
constexpr double leastLikeness = 0.8;

/** A period's multiples match as well as it does, so the shortest lag that comes this close to the best one wins. */
constexpr double nearlyBest = 0.93;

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

std::optional<Peak> peakAround (std::size_t lag, double below, double at, double above)
{
    if (at <= below || at < above)
        return std::nullopt;

    const auto offset = 0.5 * (below - above) / (below - 2.0 * at + above);
    return Peak { (double) lag + offset, at - 0.25 * (below - above) * offset };
}

std::vector<Peak> peaksBetween (std::span<const float> samples, std::size_t firstLag, std::size_t lastLag)
{
    std::vector<Peak> peaks;
    auto below = likenessAt (samples, firstLag - 1), at = likenessAt (samples, firstLag);

    for (auto lag = firstLag; lag <= lastLag; ++lag)
    {
        const auto above = likenessAt (samples, lag + 1);

        if (const auto peak = peakAround (lag, below, at, above); peak && peak->likeness >= leastLikeness)
            peaks.push_back (*peak);

        below = std::exchange (at, above);
    }

    return peaks;
}

/** Measures over ever more periods, which divides the error of reading between two samples. */
double refine (std::span<const float> samples, double period)
{
    for (auto count = 2.0; count * period < 0.5 * (double) samples.size(); count *= 2.0)
    {
        const auto expected = (std::size_t) std::lround (count * period);
        const auto peaks = peaksBetween (samples, expected - 2, expected + 2);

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

    const auto shortestLag = std::max<std::size_t> (2, (std::size_t) (sampleRate / highestHz));
    const auto peaks = peaksBetween (samples, shortestLag, (std::size_t) (sampleRate / lowestHz));

    if (peaks.empty())
        return std::nullopt;

    const auto enough = nearlyBest * std::ranges::max (peaks, {}, &Peak::likeness).likeness;
    const auto first = std::ranges::find_if (peaks, [=] (const Peak& peak) { return peak.likeness >= enough; });

    return sampleRate / refine (samples, first->lag);
}
} // namespace corvan
