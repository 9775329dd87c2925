/*
 * Sounds one note as a bank of partials plus bursts of filtered noise, both under one envelope.
 * start sets up the voice and fires the press knock, next makes one sample at a time, and release
 * lets the envelope go and fires the lift knock, which therefore fades with the note.
 */
#include "instruments/keys/KeyVoice.h"

#include "support/Constants.h"

namespace corvan
{
namespace
{
constexpr double knockRiseMs = 0.4;
constexpr float faintestKnock = 1.0e-5f;

/** A narrow band of noise holds less of it, so low knocks are raised to the level of one at this pitch. */
constexpr float knockReferenceHz = 6000.0f;
} // namespace

void KeyVoice::start (const Note& newNote, double newSampleRate) noexcept
{
    const auto& voicing = voicingOf (newNote.model);

    // Wipes the whole voice, so it has to come before the note and the rate are stored; knock
    // below needs both.
    reset();
    note = newNote;
    sampleRate = newSampleRate;
    gain = voicing.gain * note.loudness;
    vibratoDepth = ratioOfSemitones (voicing.vibratoSemitones) - 1.0f;

    partials.clear (sampleRate);
    voicing.addPartials (partials, note.strike);

    rates = { { .attackMs = voicing.attackMs, .releaseMs = voicing.releaseMs }, sampleRate };
    envelope.start();

    noise.prepare (sampleRate, note.seed);
    knock (voicing.press);
}

void KeyVoice::release() noexcept
{
    envelope.release();
    knock (voicingOf (note.model).lift);
}

float KeyVoice::next (float pitchRatio, float vibrato) noexcept
{
    const auto tone = partials.next (pitchRatio * (1.0f + vibratoDepth * vibrato));
    return gain * envelope.next (rates) * (tone + nextKnock());
}

void KeyVoice::knock (Knock sound) noexcept
{
    // A lift of level 0.3 at 170 Hz is raised by sqrt (6000 / 170), about 5.9, to roughly 1.8
    // times the note's knock level.
    const auto level = note.knockLevel * sound.level * std::sqrt (knockReferenceHz / sound.hz);

    // Equal amounts go to both decays, so their difference doesn't jump. What is left of an
    // earlier burst stays, but takes on the new decay and cutoff.
    burst = { .slow = burst.slow + level,
              .fast = burst.fast + level,
              .slowLoss = approachRate (sound.decayMs, sampleRate),
              .fastLoss = approachRate (knockRiseMs, sampleRate),
              .cutoff = (float) (limitCornerHz (sound.hz, sampleRate) / sampleRate) };
}

float KeyVoice::nextKnock() noexcept
{
    if (burst.slow < faintestKnock)
        return 0.0f;

    const auto level = approach (burst.slow, 0.0f, burst.slowLoss) - approach (burst.fast, 0.0f, burst.fastLoss);
    return level * knockFilter.process (noise.next(), burst.cutoff, 0.0f, 0.0f).bandPass;
}
} // namespace corvan
