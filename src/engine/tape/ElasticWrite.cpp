/*
 * Turns a fractional tape position into a whole index and a row of weights for the samples around
 * it. The sines and cosines that depend on the tap alone are tabled once, so at() needs just a few
 * for the fraction and combines the two. Slow speeds scale the whole row down.
 */
#include "engine/tape/ElasticWrite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvan
{
namespace
{
constexpr auto pi = std::numbers::pi_v<float>;
constexpr auto windowRadiansPerSample = pi / ElasticWrite::reach;

/** Leaves room for the erase head below the largest int. */
constexpr double furthestPosition = 2.0e9;

/** What depends on the tap alone. The rest follows from these by the angle-difference rules. */
struct Tap
{
    float distance, sincSign, windowCos, windowSin;
};

const auto taps = []
{
    std::array<Tap, 2 * ElasticWrite::reach + 1> table;
    auto distance = -ElasticWrite::reach;

    for (auto& tap : table)
    {
        const auto radians = (float) distance * windowRadiansPerSample;
        // Since sin (pi * (d - f)) is -sin (pi * f) for even d and +sin (pi * f) for odd d, the
        // sign can be tabled.
        tap = { (float) distance, distance % 2 == 0 ? -1.0f : 1.0f, std::cos (radians), std::sin (radians) };
        ++distance;
    }

    return table;
}();
} // namespace

ElasticWrite ElasticWrite::at (double position, double speed) noexcept
{
    ElasticWrite write { (int) std::clamp (position, -furthestPosition, furthestPosition), speed >= 0.0 };

    // The cast above and trunc() both round towards zero, so index and fraction fit together:
    // -2.25 gives -2 and -0.25.
    const auto fraction = (float) (position - std::trunc (position));
    const auto sincNumerator = (float) (std::sin (std::numbers::pi * fraction) * std::numbers::inv_pi);
    const auto fractionCos = std::cos (fraction * windowRadiansPerSample);
    const auto fractionSin = std::sin (fraction * windowRadiansPerSample);
    const auto level = (float) std::min (std::abs (speed), 1.0);

    for (std::size_t i = 0; i < taps.size(); ++i)
    {
        const auto& tap = taps[i];
        const auto distance = tap.distance - fraction;
        // Very near the centre the division would be by almost zero, so the limit of 1 is used.
        // With a fraction of 0.25, tap 0 gets -0.2251 / -0.25, about 0.90.
        const auto sinc = std::abs (distance) > 1.0e-4f ? tap.sincSign * sincNumerator / distance : 1.0f;
        const auto cosine = tap.windowCos * fractionCos + tap.windowSin * fractionSin;
        const auto window = 0.42f + 0.5f * cosine + 0.08f * (2.0f * cosine * cosine - 1.0f);
        write.weights[i] = level * sinc * window;
    }

    return write;
}
} // namespace corvan
