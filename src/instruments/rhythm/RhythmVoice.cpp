/*
 * Plays one drum, from the synth or from a sample read at a tuned rate, and adds it to the output.
 * `beginBlock` takes over the current sample and level, `strike` sets up a stroke and `addTo`
 * renders it. A sample counts as playing while `position` is below `endFrame`, so a zero
 * `endFrame` silences it.
 */
#include "instruments/rhythm/RhythmVoice.h"

namespace corvan
{
namespace
{
/** Brings a kit's samples to the level of the synthesized drums. */
constexpr float sampleGain = 0.46f;

constexpr double shortestSampleSeconds = 0.02, shortestFadeSeconds = 0.002;
constexpr double gainRampSeconds = 0.02;
} // namespace

void RhythmVoice::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    synth.prepare (sampleRate);
    gain.reset (sampleRate, gainRampSeconds);
    smoother.prepare (sampleRate);
    endFrame = 0.0;
}

void RhythmVoice::beginBlock (SampleSlot& slot, float level) noexcept
{
    if (const auto* current = slot.acquire(); current != std::exchange (sample, current))
        stop();

    // A sounding voice glides to the new level, while a silent one takes it at once, so that its
    // next stroke does not start with a ramp.
    if (isSounding())
        gain.setTargetValue (level);
    else
        gain.setCurrentAndTargetValue (level);
}

void RhythmVoice::strike (const DrumRecipe& recipe, float velocity, float tuneSemitones, float length) noexcept
{
    stop();
    strokeGain = velocity;

    if (sample == nullptr)
    {
        synth.start (recipe, tuneSemitones, length);
        return;
    }

    const auto frames = (double) sample->getLength();
    position = 0.0;
    framesPerSample = ratioOfSemitones (tuneSemitones) * sample->sampleRate / sampleRate;
    // With 48000 frames at 48 kHz and a length of 0.25, this gives 12000, of which the last 9000
    // fade. A length of 0 still plays 960 frames.
    endFrame = std::min (frames, std::max (length * frames, shortestSampleSeconds * sample->sampleRate));

    // The more is cut off, the more of the rest fades, so that a shortened sample sounds damped and not gated.
    fadeFrames = std::max ((1.0 - length) * endFrame, shortestFadeSeconds * sample->sampleRate);
}

void RhythmVoice::stop() noexcept
{
    // This has to be asked before the two sources are stopped, as nothing would seem to sound
    // afterwards.
    if (isSounding())
        smoother.cut();

    synth.stop();
    endFrame = 0.0;
}

float RhythmVoice::nextFromSample() noexcept
{
    if (position >= endFrame)
        return 0.0f;

    const auto fade = (float) std::min (1.0, (endFrame - position) / fadeFrames);
    return sampleGain * fade * sample->valueAt (0, std::exchange (position, position + framesPerSample));
}

void RhythmVoice::addTo (float* output, int numSamples) noexcept
{
    for (auto i = 0; i < numSamples && (isSounding() || smoother.isRinging()); ++i)
        output[i] += smoother.process ((synth.next() + nextFromSample()) * strokeGain * gain.getNextValue());
}
} // namespace corvan
