/*
 * Turns a mono input into stereo reverb with two separate delay loops. The band-limited input,
 * less the loop's feedback, passes a chain of dispersers and a coil and enters the wire, whose far
 * end is damped to give both the output and the next feedback. Call prepare before set, because
 * the loop gains depend on the lengths that it works out.
 */
#include "instruments/effects/SpringTank.h"

#include "instruments/effects/Curves.h"

namespace corvan
{
namespace
{
// One length for each side. With the coils added, the loops last 40.2 ms and 46.6 ms, which keeps
// the echoes of the two sides apart.
constexpr double wireSeconds[] = { 0.0331, 0.0413 };
constexpr double coilSeconds[] = { 0.0071, 0.0053 };

/** The chirp rises to this frequency, and a spring carries little above it. */
constexpr float transitionHz = 4300.0f;

constexpr float dispersion = 0.62f;
constexpr float coilScatter = 0.45f;
constexpr float outputGain = 0.6f;
} // namespace

void SpringTank::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    setting.reset();
    // Half a cycle of the transition frequency: at 48 kHz, 48000 / 8600 gives 5.6, rounded to 6
    // samples.
    disperserSamples = std::max (1, juce::roundToInt (sampleRate / (2.0 * transitionHz)));

    for (std::size_t side = 0; side < springs.size(); ++side)
    {
        auto& spring = springs[side];
        spring.wireSamples = juce::roundToInt (wireSeconds[side] * sampleRate);
        spring.coilSamples = juce::roundToInt (coilSeconds[side] * sampleRate);
        spring.wire.prepare (spring.wireSamples);
        spring.coil.prepare (spring.coilSamples);

        for (auto& disperser : spring.dispersers)
            disperser.prepare (disperserSamples);
    }

    lowCut.set ({ ToneFilter::Shape::highPass, 140.0f }, sampleRate);
    highCut.set ({ ToneFilter::Shape::lowPass, transitionHz }, sampleRate);
    reset();
}

void SpringTank::reset() noexcept
{
    for (auto& spring : springs)
    {
        spring.wire.reset();
        spring.coil.reset();
        spring.damped = 0.0f;

        for (auto& disperser : spring.dispersers)
            disperser.reset();
    }

    lowCut.reset();
    highCut.reset();
}

void SpringTank::set (float decaySeconds, float dampingHz) noexcept
{
    // The gains are kept while the settings stay the same; prepare empties the pair, so a new rate
    // forces them to be worked out again.
    if (std::exchange (setting, std::pair { decaySeconds, dampingHz }) == std::pair { decaySeconds, dampingHz })
        return;

    for (auto& spring : springs)
        spring.feedback = loopGainFor ((float) ((spring.wireSamples + spring.coilSamples) / sampleRate), decaySeconds);

    dampingStep = onePoleStep (dampingHz, sampleRate);
}

Stereo SpringTank::process (float input) noexcept
{
    const auto driven = highCut.process (lowCut.process (input));
    Stereo output;

    for (std::size_t side = 0; side < springs.size(); ++side)
    {
        auto& spring = springs[side];
        // The wire is read before this frame's wave is pushed. Damping sits inside the loop, so
        // highs fade further on each trip.
        spring.damped += dampingStep * (spring.wire.at (spring.wireSamples) - spring.damped);
        output[side] = outputGain * spring.damped;

        auto wave = driven - spring.feedback * spring.damped;

        for (auto& disperser : spring.dispersers)
            wave = disperser.diffuse (wave, disperserSamples, dispersion);

        spring.wire.push (spring.coil.diffuse (wave, spring.coilSamples, coilScatter));
    }

    return output;
}
} // namespace corvan
