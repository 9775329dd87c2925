/*
 * Synthesises a metronome into the device's outputs, either in step with the project or as a
 * count-in of its own. The message thread leaves requests and a click count in atomics; addTo()
 * takes them up at the start of a block, then steps a phase through the beat and sounds a click
 * near its beginning. countBeat() runs once for each beat struck and decides whether it is heard.
 */
#include "engine/loop/BenchClick.h"

namespace corvan
{
namespace
{
// The beat voice has decayed to about 1 % by then (exp (-18 / 4)), so the cut is small.
constexpr double clickSeconds = 0.018;
// Share of the remaining error removed in each block: 100 samples off becomes 95, then 90.25.
constexpr double pullPerBlock = 0.05;

struct ClickVoice
{
    // The third harmonic is relative to the fundamental, and plainShare scales the beats that are
    // not accented.
    double accentHz, plainHz, thirdHarmonic, level, plainShare, decaySeconds;
};

constexpr ClickVoice beatVoice { 1500.0, 1000.0, 0.0, 0.5, 0.7, 0.004 };
constexpr ClickVoice countInVoice { 700.0, 520.0, 0.45, 0.55, 0.72, 0.0025 };
} // namespace

float renderClickVoice (double seconds, bool accent, ClickStyle style) noexcept
{
    // align() can pull the phase a little below zero, which is before the strike.
    if (seconds < 0.0)
        return 0.0f;

    const auto& voice = style == ClickStyle::countIn ? countInVoice : beatVoice;
    const auto angle = juce::MathConstants<double>::twoPi * (accent ? voice.accentHz : voice.plainHz) * seconds;
    const auto tone = std::sin (angle) + voice.thirdHarmonic * std::sin (3.0 * angle);

    return (float) (tone * voice.level * (accent ? 1.0 : voice.plainShare) * std::exp (-seconds / voice.decaySeconds));
}

void BenchClick::setOn (bool shouldBeOn) noexcept
{
    // Only a real switch-on realigns, so a repeated call does not make a running click jump.
    if (shouldBeOn && ! on)
        realign();

    on = shouldBeOn;

    if (! shouldBeOn)
        endCountIn (true);
}

void BenchClick::startCountIn (int numClicks) noexcept
{
    // The count is stored before the restart is requested, so the audio thread cannot begin the
    // new bar on the old count. A count below 1 gives one click.
    countingIn = true;
    clicksLeft = std::max (1, numClicks);
    restartRequest = true;
    on = true;
}

void BenchClick::endCountIn (bool keepClicking) noexcept
{
    restartRequest = false;
    realignRequest = false;
    countingIn = false;

    // Without this the count runs down to 0 and the click falls silent while still switched on.
    if (keepClicking)
        clicksLeft = endless;
}

void BenchClick::addTo (Block& block, const Tempo& tempo, bool lockedToReel) noexcept
{
    if (! on)
        return;

    const auto beatSeconds = tempo.beatSeconds();
    const auto beatSamples = beatSeconds * block.sampleRate;
    const auto beatsPerBar = tempo.beatsPerBar();

    // The first click is counted here, because the loop below counts a beat only when the phase
    // wraps.
    if (restartRequest.exchange (false))
    {
        phaseSamples = 0.0;
        beat = 0;
        realignRequest = false;
        countBeat();
    }

    if (! countingIn)
        align (block.time.syncSeconds / beatSeconds, beatSamples, beatsPerBar, lockedToReel);

    const auto isEndless = clicksLeft < 0;
    // Locked to the tape, the phase runs at tape speed: at a varispeed of 1.25, a beat of 24000
    // samples passes in 19200.
    const auto step = block.time.tapeLocked ? block.time.varispeed : 1.0;

    for (int sample = 0; sample < block.numSamples; ++sample, phaseSamples += step)
    {
        if (phaseSamples >= beatSamples)
        {
            // Subtracting the beat instead of zeroing keeps the fraction, so the click does not
            // drift.
            phaseSamples -= beatSamples;
            beat = (beat + 1) % beatsPerBar;
            countBeat();
        }

        if ((isEndless || audible) && phaseSamples < clickSeconds * block.sampleRate)
        {
            const auto click = renderClickVoice (phaseSamples / block.sampleRate, beat == 0, style);

            for (int channel = 0; channel < block.device.getNumChannels(); ++channel)
                block.device.addSample (channel, sample, click);
        }
    }
}

void BenchClick::align (double syncBeats, double beatSamples, int beatsPerBar, bool lockedToReel) noexcept
{
    // With 4 beats to the bar and 24000 samples to the beat, 9.25 beats give a phase of 6000 on
    // beat 1. Floor and the negative-aware modulo carry this on before zero: -0.25 gives 18000 on
    // beat 3.
    const auto wholeBeats = std::floor (syncBeats);
    const auto syncPhase = (syncBeats - wholeBeats) * beatSamples;

    if (realignRequest.exchange (false))
    {
        phaseSamples = syncPhase;
        beat = (int) juce::negativeAwareModulo ((juce::int64) wholeBeats, (juce::int64) beatsPerBar);
        style = ClickStyle::beat;
    }
    else if (lockedToReel)
    {
        // Not wrapped: a pull across the beat would then count it twice or not at all, and move the accent.
        phaseSamples += std::remainder (syncPhase - phaseSamples, beatSamples) * pullPerBlock;
    }
}

void BenchClick::countBeat() noexcept
{
    auto left = clicksLeft.load();
    audible = left != 0;
    style = countingIn ? ClickStyle::countIn : ClickStyle::beat;

    // A count set by the message thread since the load makes this exchange fail, and so the new
    // count stands. Endless, being negative, is not counted down.
    if (left > 0)
        clicksLeft.compare_exchange_strong (left, left - 1);
}
} // namespace corvan
