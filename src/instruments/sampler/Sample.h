#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace corvan
{
/** A sound on a sampler pad or a rhythm voice. It is never changed once a slot holds it. */
struct Sample
{
    static constexpr double longestSeconds = 30.0;

    enum class IfTooLong
    {
        truncate,
        refuse
    };

    /** The file's sound, named after it in capitals; nothing if it is no usable audio. */
    static std::optional<Sample> read (const juce::File&, IfTooLong = IfTooLong::truncate);

    int getLength() const noexcept { return audio.getNumSamples(); }

    /** The signal between two frames. A mono sample answers for either channel. */
    float valueAt (int channel, double position) const noexcept;

    void mixToMono();

    /** As a 16-bit WAV file. */
    [[nodiscard]] juce::Result writeTo (const juce::File& target) const;

    /** The same, and the file becomes the sample's own. */
    [[nodiscard]] juce::Result saveAs (const juce::File& target);

    /** One or two channels. */
    juce::AudioBuffer<float> audio;
    double sampleRate = 44100.0;
    juce::String name;
    juce::File file;
};
} // namespace corvan
