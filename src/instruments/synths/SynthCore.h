#pragma once

#include "instruments/synths/SynthVoice.h"

#include <span>

namespace corvan
{
/** What the voices of a synthesizer have in common: the patch, its smoothing, the LFO and the pitch wheel. */
class SynthCore
{
public:
    void prepare (double sampleRate) noexcept;
    double getSampleRate() const noexcept { return sampleRate; }

    void setPatch (const SynthPatch&) noexcept;
    void setBend (float semitones) noexcept { targetBend = semitones; }

    /** Starts the LFO's delay and fade-in again. */
    void delayLfo() noexcept { lfoAgeMs = 0.0; }

    /** Adds the voices to both channels. */
    void render (std::span<SynthVoice* const>, juce::AudioBuffer<float>&, int start, int count) noexcept;
    void render (SynthVoice&, juce::AudioBuffer<float>&, int start, int count) noexcept;

private:
    float nextLfo() noexcept;
    void advanceFrame() noexcept;

    double sampleRate = 1.0;
    SynthVoice::Setup setup;
    SynthVoice::Frame frame;

    /** After silence there is nothing to glide from, so the settings apply at once. */
    bool wasSilent = true;

    float smoothingRate = 1.0f, lfoEdgeRate = 1.0f;
    float bend = 0.0f, targetBend = 0.0f;

    Lfo lfo;
    float lfoValue = 0.0f;
    double lfoAgeMs = 0.0;
};
} // namespace corvan
