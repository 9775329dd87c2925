/*
 * Plays MIDI through a pool of voices and writes the stereo result. render splits the block at its
 * events: handle starts voices or moves the bend target, and play fills the stretches in between.
 * The oscillators and the smoothed bend, spread and swing belong to the keybed and run on across
 * blocks, so the voices share them.
 */
#include "instruments/keys/Keybed.h"

#include "instruments/dsp/MidiSplit.h"

namespace corvan
{
namespace
{
constexpr double modelVibratoHz = 6.3;

/** The velocity that sounds the same at every sensitivity. */
constexpr float usualVelocity = 100.0f / 127.0f;

constexpr float straySemitones = 0.03f, strayForce = 0.1f, strayLoudness = 0.15f;
constexpr float widestPan = 0.9f, keysToWidestPan = 30.0f;

/** Half sensitivity takes the velocity as it comes; none ignores it, and full doubles its range in decibels. */
float touchOf (float velocity, float sense) noexcept
{
    // At velocity 64 the ratio is 0.64: a sense of 0 gives 1, 0.5 gives 0.64, and 1 gives 0.41.
    return std::pow (velocity / usualVelocity, 2.0f * sense);
}
} // namespace

void Keybed::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    smoothingRate = approachRate (controlSmoothingMs, sampleRate);
    bend = targetBend = 0.0f;

    pool.reset();
    // A fixed seed makes the strays repeat after each prepare, given the same notes and settings.
    random.setSeed (1);
    modelVibrato.reset();
    modelVibrato.setRate (modelVibratoHz, sampleRate);
    pitchSwing.reset();
}

void Keybed::render (const InstrumentBlock& block, const Settings& settings) noexcept
{
    pool.setLatched (settings.isLatched);
    pitchSwing.setRate (settings.pitchSwingHz, sampleRate);

    if (! settings.model)
        silence();

    const auto onEvent = [&] (const juce::MidiMessage& message) { handle (message, settings); };
    const auto onStretch = [&] (int start, int count) { play (block.audio, start, count, settings); };
    renderBetweenEvents (block.midiIn, block.audio.getNumSamples(), onEvent, onStretch);
}

void Keybed::handle (const juce::MidiMessage& message, const Settings& settings) noexcept
{
    // JUCE doesn't count a note-on with velocity 0 as one, so it goes on to the pool and no voice
    // starts.
    if (message.isNoteOn() && settings.model)
        pool.claim (message.getNoteNumber()).start (noteFor (message, settings), sampleRate);
    else if (message.isPitchWheel())
        targetBend = bendSemitonesOf (message);
    else
        pool.handle (message);
}

KeyVoice::Note Keybed::noteFor (const juce::MidiMessage& message, const Settings& settings) noexcept
{
    // Spans -reach to reach at full variation. A number is drawn even at 0, so the knob doesn't
    // shift the random sequence.
    const auto stray = [&] (float reach) { return reach * settings.variation * (2.0f * random.nextFloat() - 1.0f); };

    const auto key = (float) message.getNoteNumber();
    // A model without touch gets a touch of 1, so its force is about 0.79 at any velocity, before
    // straying.
    const auto sense = voicingOf (*settings.model).isTouchSensitive ? settings.velocitySense : 0.0f;
    const auto touch = touchOf (message.getFloatVelocity(), sense);

    return { .model = *settings.model,
             .strike = { .hz = hzOfNote (key + stray (straySemitones)),
                         .force = juce::jlimit (0.0f, 1.0f, usualVelocity * touch + stray (strayForce)) },
             .loudness = touch * (1.0f + stray (strayLoudness)),
             .knockLevel = settings.knockLevel,
             .pan = widestPan * juce::jlimit (-1.0f, 1.0f, (key - middleC) / keysToWidestPan),
             .seed = (std::uint32_t) random.nextInt() };
}

void Keybed::play (juce::AudioBuffer<float>& audio, int start, int count, const Settings& settings) noexcept
{
    const auto voices = pool.getActive();
    auto* left = audio.getWritePointer (0, start);
    auto* right = audio.getWritePointer (1, start);

    for (int i = 0; i < count; ++i)
    {
        modelVibrato.advance();
        pitchSwing.advance();
        approach (bend, targetBend, smoothingRate);
        approach (spread, settings.spread, smoothingRate);
        approach (swingSemitones, settings.pitchSwingSemitones, smoothingRate);

        const auto pitchRatio = ratioOfSemitones (bend + swingSemitones * pitchSwing.get());
        const auto vibrato = modelVibrato.get();
        auto middle = 0.0f, side = 0.0f;

        for (auto* voice : voices)
        {
            const auto sample = voice->next (pitchRatio, vibrato);
            middle += sample;
            side += sample * voice->getPan();
        }

        // A voice panned to 0.9 at full spread gets 0.1 on the left and 1.9 on the right; the two
        // sides still add up to twice the middle.
        left[i] = middle - spread * side;
        right[i] = middle + spread * side;
    }
}
} // namespace corvan
