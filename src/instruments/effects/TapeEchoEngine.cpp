/*
 * Echoes a stereo signal through one delay line for each side, with feedback. Each block first
 * takes its targets from the controls. If the input is silent and the tail has run out, only the
 * ramps and LFOs move on; otherwise each frame reads and filters the tape, records the input plus
 * the feedback, and mixes. Whatever the frame loop advances, skip must advance too.
 */
#include "instruments/effects/TapeEchoEngine.h"

#include "instruments/effects/Curves.h"

namespace corvan
{
namespace
{
struct TapeAge
{
    float lowCutHz, highCutHz, wowSeconds;
};

// Indexed by the age control. Each step narrows the band and deepens the wow.
constexpr TapeAge tapeAges[] = { { 30.0f, 12000.0f, 0.00005f },
                                 { 70.0f, 5200.0f, 0.0003f },
                                 { 130.0f, 2600.0f, 0.0009f } };

constexpr float syncedBeats[] = { 0.125f, 0.25f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 0.75f, 1.0f, 1.5f, 2.0f };

/** The note value nearest to the longest setting can lie well above it. */
constexpr double tapeSeconds = 1.5;

// The delay slides to a new time instead of jumping, which bends the pitch: going from 300 to 400
// ms in 0.35 s plays the tape about 29% slower meanwhile.
constexpr double motorSeconds = 0.35;
constexpr float silentDb = -100.0f;
constexpr float flutterShare = 0.03f;
} // namespace

std::vector<Control*> TapeEchoEngine::getControls()
{
    return { &settings.echoAge, &settings.echoDrive, &settings.echoTime, &settings.echoSync,
             &settings.echoFb,  &settings.echoMix,   &settings.echoPan };
}

void TapeEchoEngine::prepare (double newSampleRate, int)
{
    sampleRate = sampleRateOrFallback (newSampleRate);

    for (auto& channel : channels)
        channel.tape.prepare (tapeSeconds * sampleRate);

    wow.setRate (0.63, sampleRate);
    flutter.setRate (7.9, sampleRate);
    delaySeconds.prepare (sampleRate, motorSeconds);
    wowSeconds.prepare (sampleRate, motorSeconds);
    feedback.prepare (sampleRate);
    inputGain.prepare (sampleRate);
    mixer.prepare (sampleRate);
    // A sound can lie unheard on the tape for up to its whole length, so at 48 kHz 72000 quiet
    // frames must pass before the effect counts as idle.
    tail.prepare (sampleRate, tapeSeconds);
    reset();
}

void TapeEchoEngine::reset() noexcept
{
    for (auto& channel : channels)
    {
        channel.tape.reset();
        channel.lowCut.reset();
        channel.highCut.reset();
    }

    for (auto* ramp : { &delaySeconds, &wowSeconds, &feedback, &inputGain })
        ramp->reset();

    wow.reset();
    flutter.reset();
    mixer.reset();
}

void TapeEchoEngine::setParameters (double tempoBpm) noexcept
{
    const auto& age = tapeAges[settings.echoAge.getInt()];
    const auto seconds = settings.echoTime.get() / 1000.0f;
    // Mutes only the recording; echoes already on the tape keep repeating.
    const auto inputIsOff = settings.echoDrive.getStored() <= silentDb;

    for (auto& channel : channels)
    {
        channel.lowCut.set ({ ToneFilter::Shape::highPass, age.lowCutHz, 0.6f }, sampleRate);
        channel.highCut.set ({ ToneFilter::Shape::lowPass, age.highCutHz, 0.6f }, sampleRate);
    }

    delaySeconds.setTarget (settings.echoSync.isOn() ? nearestNoteSeconds (seconds, tempoBpm, syncedBeats) : seconds);
    wowSeconds.setTarget (age.wowSeconds);
    feedback.setTarget (settings.echoFb.get());
    inputGain.setTarget (inputIsOff ? 0.0f : juce::Decibels::decibelsToGain (settings.echoDrive.get()));
    mixer.set (settings.echoMix.get(), settings.echoPan.get());
}

float TapeEchoEngine::nextDelaySamples() noexcept
{
    wow.advance();
    flutter.advance();

    // At the last age this moves the delay by up to 0.9 ms * 1.03, or 0.93 ms, either way. Both
    // sides share it.
    const auto waver = wowSeconds.next() * (wow.get() + flutterShare * flutter.get());
    return (delaySeconds.next() + waver) * (float) sampleRate;
}

void TapeEchoEngine::skip (int numSamples) noexcept
{
    // Leaves the ramps and LFOs where processing would have left them, so returning sound meets no
    // stale values.
    for (auto* ramp : { &delaySeconds, &wowSeconds, &feedback, &inputGain })
        ramp->skip (numSamples);

    wow.advance (numSamples);
    flutter.advance (numSamples);
    mixer.skip (numSamples);
}

void TapeEchoEngine::process (juce::AudioBuffer<float>& buffer, double tempoBpm) noexcept
{
    setParameters (tempoBpm);

    if (tail.canSkip (buffer))
    {
        skip (buffer.getNumSamples());
        return;
    }

    const auto echo = [this] (Stereo input)
    {
        const auto delay = nextDelaySamples(), recorded = inputGain.next(), returned = feedback.next();
        Stereo wet;

        for (std::size_t side = 0; side < channels.size(); ++side)
        {
            auto& channel = channels[side];
            // The filters sit inside the loop, so the repeats lose more lows and highs each time
            // round.
            wet[side] = channel.highCut.process (channel.lowCut.process (channel.tape.read (delay)));
            channel.tape.push (roundOff (input[side] * recorded + wet[side] * returned));
        }

        tail.hear (input, wet);
        return mixer.blend (input, wet);
    };

    forEachFrame (buffer, echo);
}

// Sees no buffer, so the caller must know that the input is silent. False means that sound may
// remain inside and nothing has been skipped.
bool TapeEchoEngine::rest (int numSamples, double tempoBpm) noexcept
{
    setParameters (tempoBpm);

    if (! tail.isIdle())
        return false;

    skip (numSamples);
    return true;
}
} // namespace corvan
