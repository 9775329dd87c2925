/*
 * Plays a single voice from MIDI, with the newest held key deciding its pitch. Each block first
 * turns the controls into a patch for the core, then alternates between handling an event and
 * rendering the samples up to the next one. The held keys, the voice and the last note carry over
 * from block to block, and prepare clears all three.
 */
#include "instruments/synths/MonoSynthEngine.h"

#include "instruments/dsp/MidiSplit.h"

namespace corvan
{
namespace
{
constexpr float outputGain = 0.15f, velocitySense = 0.4f;

SynthPatch patchOf (const MonoSynthParams& params) noexcept
{
    // Both oscillators start from this pitch in semitones. The second adds its own tuning, so its
    // default of -12 puts it an octave below the first.
    const auto pitch = semitonesOf (params.globalOctave, params.globalTune);

    SynthPatch patch { .waveA = (Waveform) params.osc1Wave.getInt(),
                       .waveB = (Waveform) params.osc2Wave.getInt(),
                       .tone = { .gain = outputGain,
                                 .velocitySense = velocitySense,
                                 .pitchA = pitch,
                                 .levelA = params.osc1Mix.get(),
                                 .pitchB = pitch + params.osc2Tune.get(),
                                 .levelB = params.osc2Mix.get(),
                                 .noise = params.noiseMix.get() },
                       .filterEnvelope = params.filterEnvelope.get(),
                       .ampEnvelope = params.ampEnvelope.get(),
                       .glideMs = glideTimeConstantOf (params.synthGlide),
                       .lfoHz = params.lfoRate.get() };

    params.filter.applyTo (patch.tone);
    routeLfo (patch.tone, params.lfoTarget, params.lfoAmt);
    return patch;
}
} // namespace

void MonoSynthEngine::prepare (double sampleRate, int)
{
    core.prepare (sampleRate);
    voice.reset();
    keys.reset();
    lastNote.reset();
}

void MonoSynthEngine::render (const InstrumentBlock& block) noexcept
{
    core.setPatch (patchOf (params));

    const auto onEvent = [this] (const juce::MidiMessage& message) { handle (message); };
    const auto play = [&] (int start, int count) { core.render (voice, block.audio, start, count); };
    renderBetweenEvents (block.midiIn, block.audio.getNumSamples(), onEvent, play);
}

void MonoSynthEngine::allNotesOff() noexcept
{
    keys.reset();
    voice.fadeOut();
}

void MonoSynthEngine::handle (const juce::MidiMessage& message) noexcept
{
    if (message.isPitchWheel())
        core.setBend (bendSemitonesOf (message));
    else if (message.isAllSoundOff())
        allNotesOff();
    else
        followKeys (message);
}

void MonoSynthEngine::followKeys (const juce::MidiMessage& message) noexcept
{
    // The keys take in the message first, because the tests below ask about the state after it.
    keys.handle (message);

    if (! keys.isSustaining())
        voice.release();

    if (keys.isEmpty())
        return;

    // With 60 held, pressing and releasing 64 leaves 60 at the back. That message is no note-on,
    // so the voice glides back to 60 without a new attack.
    const auto note = (float) keys.getNotes().back();

    // The first note after prepare has no predecessor and so starts from its own pitch, without a
    // glide.
    if (message.isNoteOn())
        voice.start (note, lastNote.value_or (note), message.getFloatVelocity(), core.getSampleRate());
    else
        voice.glideTo (note);

    // An empty set of keys returns before this, so the last note survives a pause and the next one
    // glides from it.
    lastNote = note;
}
} // namespace corvan
