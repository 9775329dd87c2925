/*
 * Turns a bench's speed, hand, gap and wobble settings into a motion for each sample. prepare()
 * fits the glides to the sample rate, beginBlock() gives them new targets, and next() moves each
 * glide and wobble on by one sample. prepare() has to come first, as the widest head gap is zero
 * until then.
 */
#include "engine/loop/LoopCapstan.h"

namespace corvan
{
namespace
{
constexpr double wowHz = 0.7, flutterHz = 8.0;
constexpr double fullWowFrames = 20.0, fullFlutterFrames = 10.0;
constexpr double speedGlideSeconds = 0.12, factorGlideSeconds = 0.5, handGlideSeconds = 0.03, gapGlideSeconds = 0.05;

/** More tape between the heads wobbles more, and so does older tape. */
double slackOf (const LoopSettings& settings) noexcept
{
    // Runs from 0 at a gap of 1 ms to 1 at 900 ms. With an age of 1, the widest gap gives 1.6 *
    // 1.3 = 2.08 times the wobble.
    const auto gapShare = std::clamp ((settings.headGapMs - 1.0) / 899.0, 0.0, 1.0);
    return (1.0 + 0.6 * gapShare) * (1.0 + 0.3 * settings.age);
}
} // namespace

void LoopCapstan::Wobble::tune (double hz, double sampleRate) noexcept
{
    // The sine and cosine of one step are worked out here, which leaves next() just products and
    // sums. The assignment also resets phase and depth, so there is no wobble until beginBlock()
    // sets a depth.
    const auto step = juce::MathConstants<double>::twoPi * hz / sampleRate;
    *this = { .stepCos = std::cos (step), .stepSin = std::sin (step) };
}

void LoopCapstan::prepare (double sampleRate, double capacitySeconds) noexcept
{
    framesPerMs = sampleRate / 1000.0;
    widestGapMs = capacitySeconds * 1000.0;

    speed.reset (sampleRate, speedGlideSeconds);
    factor.reset (sampleRate, factorGlideSeconds);
    handSpeed.reset (sampleRate, handGlideSeconds);
    headGapFrames.reset (sampleRate, gapGlideSeconds);

    speed.setCurrentAndTargetValue (1.0);
    factor.setCurrentAndTargetValue (1.0);
    handSpeed.setCurrentAndTargetValue (0.0);

    wow.tune (wowHz, sampleRate);
    flutter.tune (flutterHz, sampleRate);
}

void LoopCapstan::beginBlock (const LoopSettings& settings, bool forwardsOnly) noexcept
{
    const auto nominal = nominalSpeedOf (settings);

    // Gliding up from a backward speed would hold the tape at the lower limit of zero until the
    // glide had crossed it, so the speed jumps instead.
    if (forwardsOnly && std::min (speed.getCurrentValue(), speed.getTargetValue()) < 0.0)
        speed.setCurrentAndTargetValue (nominal);

    leastSpeed = forwardsOnly ? 0.0 : std::numeric_limits<double>::lowest();
    speed.setTargetValue (settings.reverse && ! forwardsOnly ? -nominal : nominal);
    factor.setTargetValue (std::clamp<double> (settings.speedFactor, 0.25, 4.0));
    handSpeed.setTargetValue (std::clamp<double> (settings.handSpeed, -1.5, 1.5));
    headGapFrames.setTargetValue (std::clamp<double> (settings.headGapMs, 0.0, widestGapMs) * framesPerMs);

    const auto slack = slackOf (settings);
    wow.depthFrames = settings.wow * fullWowFrames * slack;
    flutter.depthFrames = settings.flutter * fullFlutterFrames * slack;
}

void LoopCapstan::settle() noexcept
{
    for (auto* glide : { &speed, &factor, &handSpeed, &headGapFrames })
        glide->setCurrentAndTargetValue (glide->getTargetValue());
}
} // namespace corvan
