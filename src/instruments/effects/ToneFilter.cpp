/*
 * Turns a filter design into the numbers that process runs on, and works out the gain they give at
 * one frequency. set leaves the running state alone, so the sound carries on through a change, and
 * it must run before magnitudeAt, which reads its rate and corner.
 */
#include "instruments/effects/ToneFilter.h"

#include "support/Constants.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace corvan
{
void ToneFilter::set (const Design& newDesign, double sampleRate) noexcept
{
    if (newDesign == design && sampleRate == designRate)
        return;

    design = newDesign;
    designRate = sampleRate;

    // The square root of the linear gain: 12 dB gives about 2 here and 3.98 for gain.
    const auto root = std::pow (10.0, design.gainDb / 40.0);
    const auto gain = root * root;
    g = std::tan (std::numbers::pi * limitCornerHz (design.hz, sampleRate) / sampleRate);
    k = 1.0 / design.q;

    const auto share = [this] (double ofInput, double ofBand, double ofLow)
    {
        inputShare = (float) ofInput;
        bandShare = (float) ofBand;
        lowShare = (float) ofLow;
    };

    switch (design.shape)
    {
        case Shape::lowPass: share (0.0, 0.0, 1.0); break;
        case Shape::highPass: share (1.0, -k, -1.0); break;

        case Shape::lowShelf:
            g /= std::sqrt (root);
            share (1.0, k * (root - 1.0), gain - 1.0);
            break;

        case Shape::peak:
            // At the centre the band output is input / k, so the sum is 1 + (gain - 1) = gain,
            // whatever q is.
            k /= root;
            share (1.0, k * (gain - 1.0), 0.0);
            break;

        case Shape::highShelf:
            g *= std::sqrt (root);
            share (gain, k * (1.0 - root) * root, 1.0 - gain);
            break;
    }

    const auto normal = 1.0 / (1.0 + g * (g + k));
    a1 = (float) normal;
    a2 = (float) (g * normal);
    a3 = (float) (g * g * normal);
}

double ToneFilter::magnitudeAt (double hz) const noexcept
{
    const std::complex s (0.0, std::tan (std::numbers::pi * hz / designRate) / g);
    return std::abs ((double) inputShare + ((double) bandShare * s + (double) lowShare) / (s * s + k * s + 1.0));
}
} // namespace corvan
