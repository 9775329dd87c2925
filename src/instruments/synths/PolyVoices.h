#pragma once

#include "instruments/dsp/VoicePool.h"
#include "instruments/synths/SynthCore.h"

namespace corvan
{
/** A patch played from MIDI on 24 voices: the sound of the poly synthesizer and of the strum plate. */
class PolyVoices
{
public:
    void prepare (double sampleRate) noexcept;
    void setPatch (const SynthPatch& patch) noexcept { core.setPatch (patch); }

    void handle (const juce::MidiMessage&) noexcept;
    void silence() noexcept { pool.silence(); }

    void render (juce::AudioBuffer<float>& audio, int start, int count) noexcept
    {
        core.render (pool.getActive(), audio, start, count);
    }

private:
    SynthCore core;
    VoicePool<SynthVoice> pool;
    std::optional<float> lastNote;
};
} // namespace corvan
