#pragma once

#include "instruments/Instrument.h"
#include "instruments/dsp/Lfo.h"
#include "instruments/dsp/VoicePool.h"
#include "instruments/keys/KeyVoice.h"

namespace corvan
{
/** 24 keyboard voices played from MIDI, as the stage keyboard and the pianos have them. */
class Keybed
{
public:
    struct Settings
    {
        /** Without one, the keys are silent. */
        std::optional<KeyModel> model;

        float velocitySense = 0.5f;

        /** How far each note strays in pitch, colour and level, from 0 to 1. */
        float variation = 0.0f;

        float knockLevel = 1.0f;
        bool isLatched = false;

        /** How far the bass lies to the left and the treble to the right, from 0 to 1. */
        float spread = 0.0f;

        float pitchSwingHz = 5.0f, pitchSwingSemitones = 0.0f;
    };

    void prepare (double sampleRate) noexcept;
    void render (const InstrumentBlock&, const Settings&) noexcept;
    void silence() noexcept { pool.silence(); }

private:
    void handle (const juce::MidiMessage&, const Settings&) noexcept;
    KeyVoice::Note noteFor (const juce::MidiMessage&, const Settings&) noexcept;
    void play (juce::AudioBuffer<float>&, int start, int count, const Settings&) noexcept;

    double sampleRate = 1.0;
    VoicePool<KeyVoice> pool;
    juce::Random random;
    Lfo modelVibrato, pitchSwing;

    float smoothingRate = 1.0f;
    float bend = 0.0f, targetBend = 0.0f, spread = 0.0f, swingSemitones = 0.0f;
};
} // namespace corvan
