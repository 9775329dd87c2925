/*
 * Drives the signal through pre-emphasis, bias and a tanh curve on its way to the tape, then takes
 * off the resting level and blocks DC. The curve is averaged between neighbouring samples through
 * its integral, log cosh, so the last driven value and its integral carry over from call to call,
 * and samples must arrive in order.
 */
#include "engine/tape/Saturators.h"

#include "support/Constants.h"

#include <numbers>

namespace corvan
{
namespace
{
constexpr double emphasisHz = 4000.0, dcBlockerHz = 10.0;
constexpr float overloadLevel = 2.0f;

/** Below this step the difference of two integrals is mostly rounding. */
constexpr double leastStep = 1.0e-5;

double logCosh (double x) noexcept
{
    // This form of log cosh does not overflow, as cosh itself would near 710: for large x the
    // exponential vanishes and |x| - ln 2 remains. At 0 the two logarithms cancel.
    return std::abs (x) + std::log (1.0 + std::exp (-2.0 * std::abs (x))) - std::numbers::ln2;
}
} // namespace

juce::IIRCoefficients emphasisShelf (double sampleRate, float gain) noexcept
{
    return juce::IIRCoefficients::makeHighShelf (sampleRate, limitCornerHz (emphasisHz, sampleRate), 0.707, gain);
}

void RecordAmplifier::prepare (double sampleRate) noexcept
{
    preEmphasis.setCoefficients (emphasisShelf (sampleRate, emphasisGain));
    preEmphasis.reset();
    dcBlocker.setCoefficients (juce::IIRCoefficients::makeHighPass (sampleRate, dcBlockerHz));
    settleAt (0.0f);
}

void RecordAmplifier::settleAt (float level) noexcept
{
    restingLevel = level;
    dcBlocker.reset();
}

void LogCoshSaturator::prepare (double sampleRate) noexcept
{
    amplifier.prepare (sampleRate);
    previous = previousIntegral = 0.0;
    overloaded = false;
}

void LogCoshSaturator::settle (float drive) noexcept
{
    // Silence leaves just the bias to be driven: at a drive of 2, the curve rests at tanh (0.1),
    // about 0.0997.
    previous = RecordAmplifier::bias * drive;
    previousIntegral = logCosh (previous);
    amplifier.settleAt ((float) std::tanh (previous));
}

float LogCoshSaturator::process (float sample, float drive, bool recording) noexcept
{
    process ({ &sample, 1 }, &drive, recording);
    return sample;
}

void LogCoshSaturator::process (std::span<float> samples, const float* drives, bool recording) noexcept
{
    auto stage = amplifier;
    auto peak = 0.0f;

    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        samples[i] = stage.driven (samples[i], drives[i]);
        peak = std::max (peak, std::abs (samples[i]));
    }

    for (auto& sample : samples)
        sample = (float) meanCurveUpTo (sample);

    for (auto& sample : samples)
        sample = stage.centred (sample) + (recording ? stage.nextGrain() : 0.0f);

    // The loops worked on a copy, so without this the filters and the random sequence would start
    // the next block from old state.
    amplifier = stage;
    overloaded |= peak > overloadLevel;
}

inline double LogCoshSaturator::meanCurveUpTo (double driven) noexcept
{
    const auto step = driven - std::exchange (previous, driven);
    const auto integral = step == 0.0 ? previousIntegral : logCosh (driven);
    const auto area = integral - std::exchange (previousIntegral, integral);
    // From 0 to 1 the mean is 0.434 / 1, where tanh (1) alone gives 0.762. For a tiny step the
    // curve at its midpoint stands in, which also avoids dividing by zero.
    return std::abs (step) > leastStep ? area / step : std::tanh (driven - 0.5 * step);
}

void LogCoshSaturator::listen (std::span<const float> samples, float drive) noexcept
{
    auto peak = 0.0f;

    for (const auto sample : samples)
        peak = std::max (peak, std::abs (amplifier.driven (sample, drive)));

    overloaded |= peak > overloadLevel;
    settle (drive);
}
} // namespace corvan
