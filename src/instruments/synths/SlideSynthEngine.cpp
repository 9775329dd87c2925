/*
 * Plays one voice whose pitch comes from the slide, the octave control and the pitch wheel, while
 * MIDI keys and the panel only open and close its gate. The panel leaves a request, which the
 * start of the next block carries out before any MIDI is handled. The patch and the pitch are
 * renewed for every stretch between events, so a wheel movement takes effect at its place within
 * the block.
 */
#include "instruments/synths/SlideSynthEngine.h"

#include "instruments/dsp/MidiSplit.h"

namespace corvan
{
namespace
{
constexpr float outputGain = 0.255f;
constexpr float glideMs = 20.0f, semitonesPerVibratoDepth = 2.0f;
constexpr int modWheelController = 1, sustainController = 64;

// The values are the positions of the names in the panel's filter choice, from which patchOf
// casts.
enum class FilterType
{
    lowPass = 0,
    highPass = 1,
    bandPass = 2
};

// This panel lists its waves in an order of its own, so the index goes through a table instead of
// a cast. A new wave name needs an entry here at the same position.
Waveform waveformOf (const Control& wave) noexcept
{
    constexpr std::array waveforms { Waveform::sine, Waveform::sawtooth, Waveform::pulse };
    return waveforms[(std::size_t) wave.getInt()];
}

// The modulation wheel adds to the depth knob: a knob at 0.5 with the wheel fully up gives 2 *
// (0.5 + 1) = 3 semitones of vibrato.
SynthPatch patchOf (const SlideSynthParams& params, float modWheel) noexcept
{
    const auto filterType = (FilterType) params.filterType.getInt();

    // Pitch A is left at its default, since slide, octave and bend reach both oscillators through
    // the note from getNote.
    SynthPatch patch { .waveA = waveformOf (params.waveShape),
                       .waveB = waveformOf (params.osc2Wave),
                       .tone = { .gain = outputGain * params.masterVol.get(),
                                 .levelA = params.osc1Mix.get(),
                                 .pitchB = params.osc2Tune.get() + 0.01f * params.osc2Fine.get(),
                                 .levelB = params.osc2Mix.get(),
                                 .highPass = filterType == FilterType::highPass ? 1.0f : 0.0f,
                                 .bandPass = filterType == FilterType::bandPass ? 1.0f : 0.0f,
                                 .lfoToPitch = semitonesPerVibratoDepth * (params.lfoAmt.get() + modWheel) },
                       .filterEnvelope = params.filterEnvelope.get(),
                       .ampEnvelope = params.ampEnvelope.get(),
                       .glideMs = glideMs,
                       .lfoHz = params.lfoRate.get(),
                       .lfoDelayMs = params.lfoDelay.get(),
                       .lfoFadeMs = params.lfoAttack.get() };

    params.filter.applyTo (patch.tone);
    return patch;
}
} // namespace

void SlideSynthEngine::prepare (double sampleRate, int)
{
    core.prepare (sampleRate);
    voice.reset();
    keys.reset();
    bendSemitones = modWheel = 0.0f;
    // A request made before preparing is dropped, so it cannot open the gate in the first block.
    gateRequest = GateRequest::none;
}

void SlideSynthEngine::render (const InstrumentBlock& block) noexcept
{
    // Taking the request also clears it, so it is carried out once, and a later one waits for the
    // next block.
    switch (gateRequest.exchange (GateRequest::none))
    {
        case GateRequest::open: openGate(); break;
        case GateRequest::close: voice.release(); break;
        case GateRequest::none: break;
    }

    const auto onEvent = [this] (const juce::MidiMessage& message) { handle (message); };
    const auto play = [&] (int start, int count)
    {
        core.setPatch (patchOf (params, modWheel));
        // The slide may have moved without any event, so each stretch sets the target anew, and
        // the glide of 20 ms smooths the steps.
        voice.glideTo (getNote());
        core.render (voice, block.audio, start, count);
    };

    renderBetweenEvents (block.midiIn, block.audio.getNumSamples(), onEvent, play);
}

// Leaves the voice alone and asks the next block to release it. The request also replaces an
// opening that is still waiting.
void SlideSynthEngine::allNotesOff() noexcept
{
    keys.reset();
    gateOff();
}

void SlideSynthEngine::handle (const juce::MidiMessage& message) noexcept
{
    if (message.isPitchWheel())
        bendSemitones = bendSemitonesOf (message);
    else if (message.isControllerOfType (modWheelController))
        modWheel = (float) message.getControllerValue() / 127.0f;
    else
        followKeys (message);
}

void SlideSynthEngine::followKeys (const juce::MidiMessage& message) noexcept
{
    keys.handle (message);

    // The keys are tracked before this return, so they are up to date when the latch is switched
    // off.
    if (params.gateLatch.isOn())
        return;

    // Other messages must leave alone a gate that the panel has opened.
    const auto letsGo = message.isNoteOff() || message.isControllerOfType (sustainController);

    // Letting go of one of two held keys keeps the gate open, because the keys still sustain.
    // Letting go of the last one closes it.
    if (message.isNoteOn())
        openGate();
    else if (message.isAllNotesOff() || message.isAllSoundOff() || (letsGo && ! keys.isSustaining()))
        voice.release();
}

void SlideSynthEngine::openGate() noexcept
{
    // Start and origin are the same note, so opening the gate does not glide. The velocity is
    // fixed at 1, whatever the key's was.
    voice.start (getNote(), getNote(), 1.0f, core.getSampleRate());
    core.delayLfo();
}

// A slide at 60, an octave of 1 and a bend of -2 give 60 + 12 - 2 = 70.
float SlideSynthEngine::getNote() const noexcept
{
    return params.slidePitch.get() + 12.0f * (float) params.globalOctave.getInt() + bendSemitones;
}
} // namespace corvan
