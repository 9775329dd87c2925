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
    previous = RecordAmplifier::bias * drive;
    previousIntegral = logCosh (previous);
    amplifier.settleAt ((float) std::tanh (previous));
}

float LogCoshSaturator::process (float sample, float drive, bool recording) noexcept
{
    const double driven = amplifier.driven (sample, drive);
    overloaded |= std::abs (driven) > overloadLevel;

    const auto integral = logCosh (driven);
    const auto step = driven - previous;
    const auto saturated =
        std::abs (step) > leastStep ? (integral - previousIntegral) / step : std::tanh (previous + 0.5 * step);

    previous = driven;
    previousIntegral = integral;
    return amplifier.centred ((float) saturated) + (recording ? amplifier.nextGrain() : 0.0f);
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
