/*
 * Runs one of two reverbs over a stereo buffer, a spring tank or a delay network, and blends the
 * result with the dry sound. The chosen algorithm picks a table row that gives the ranges of the
 * decay and damping knobs and, for the network, a space. Both process() and rest() refresh these
 * settings first, so a change of algorithm is followed even in silence. While the tail watch finds
 * nothing to play, skip() moves the clocks on and the audio is left as it is.
 */
#include "instruments/effects/AnalogReverbEngine.h"

#include "instruments/effects/Curves.h"

namespace corvan
{
namespace
{
struct Algorithm
{
    float shortestSeconds, longestSeconds;
    float brightestHz, darkestHz;

    /** None for the springs. */
    std::optional<DelayNetwork::Space> space;
};

// Indexed by the algorithm's mode, so the rows must keep the order of the choices in revType. No
// size may exceed DelayNetwork::largestSize, or the delays would outgrow their lines.
constexpr Algorithm algorithms[] = {
    { 0.8f, 4.5f, 12000.0f, 1800.0f, std::nullopt },
    { 0.6f, 6.0f, 20000.0f, 3500.0f, DelayNetwork::Space { .size = 0.48f, .preDelayMs = 2.0f, .wanderMs = 0.12f } },
    { 0.9f, 9.0f, 14000.0f, 1800.0f, DelayNetwork::Space { .size = 1.1f, .preDelayMs = 14.0f, .wanderMs = 0.3f } },
    { 2.5f, 30.0f, 16000.0f, 2000.0f, DelayNetwork::Space { .size = 1.9f, .preDelayMs = 45.0f, .wanderMs = 1.4f } },
};

/** Twice the way through the largest space. */
constexpr double longestGapSeconds = 0.6;
} // namespace

std::vector<Control*> AnalogReverbEngine::getControls()
{
    return { &settings.revType, &settings.revDecay, &settings.revDamp, &settings.revMix, &settings.revPan };
}

void AnalogReverbEngine::prepare (double sampleRate, int)
{
    sampleRate = sampleRateOrFallback (sampleRate);
    springs.prepare (sampleRate);
    network.prepare (sampleRate);
    algorithm.prepare (sampleRate);
    mixer.prepare (sampleRate);
    tail.prepare (sampleRate, longestGapSeconds);
}

// Clears only the switch and the mixer. The sound held in the springs or the network is cleared by
// setParameters(), once follow() reports a change.
void AnalogReverbEngine::reset() noexcept
{
    algorithm.reset();
    mixer.reset();
}

void AnalogReverbEngine::setParameters() noexcept
{
    const auto changed = algorithm.follow (settings.revType.getInt());
    const auto& row = algorithms[algorithm.getMode()];
    // Equal ratios: in the last row, a decay knob at 0.5 gives the root of 2.5 * 30, about 8.7
    // seconds.
    const auto decaySeconds = sweep (settings.revDecay.get(), row.shortestSeconds, row.longestSeconds);
    const auto dampingHz = sweep (settings.revDamp.get(), row.brightestHz, row.darkestHz);

    if (row.space)
    {
        // The space must come before set(), which works out the loop gains from the line lengths
        // that setSpace() stores.
        if (changed)
            network.setSpace (*row.space);

        network.set (decaySeconds, dampingHz);
    }
    else
    {
        if (changed)
            springs.reset();

        springs.set (decaySeconds, dampingHz);
    }

    mixer.set (settings.revMix.get(), settings.revPan.get());
}

void AnalogReverbEngine::process (juce::AudioBuffer<float>& buffer, double) noexcept
{
    setParameters();

    if (tail.canSkip (buffer))
        return skip (buffer.getNumSamples());

    const auto reverberate = [this, isSpace = algorithms[algorithm.getMode()].space.has_value()] (Stereo input)
    {
        // Taken once a frame and applied to both the send and the return.
        const auto fade = algorithm.nextGain();
        const auto sent = scaled (input, fade);
        const auto wet = isSpace ? network.process (sent) : springs.process (monoOf (sent));

        tail.hear (input, wet);
        return mixer.blend (input, scaled (wet, fade));
    };

    forEachFrame (buffer, reverberate);
}

bool AnalogReverbEngine::rest (int numSamples, double) noexcept
{
    setParameters();

    if (! tail.isIdle())
        return false;

    skip (numSamples);
    return true;
}

void AnalogReverbEngine::skip (int numSamples) noexcept
{
    network.skip (numSamples);
    algorithm.skip (numSamples);
    mixer.skip (numSamples);
}
} // namespace corvan
