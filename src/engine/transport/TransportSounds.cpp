/*
 * Mixes the sounds of the keys into the output from two embedded WAV recordings. play() only
 * leaves a cue in `nextCue`; addTo() takes it on the audio thread, turns it into the single voice
 * and carries that on from block to block. prepare() loads the buffers that the voice points to,
 * so it also resets the voice.
 */
#include "engine/transport/TransportSounds.h"

#include "support/Constants.h"
#include "support/EmbeddedFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace corvan
{
namespace embedded
{
std::span<const EmbeddedFile> transportSounds();
}

namespace
{
// Varied key sounds land between 0.55 and 0.65, and engage sounds between 0.22 and 0.26.
constexpr float keyGain = 0.6f;
constexpr float keyGainSpread = 0.1f;
constexpr float engageShare = 0.4f;

/** At the device's rate, so that the keys sound the same on every interface. Empty when it cannot be decoded. */
juce::AudioBuffer<float> loadSound (std::string_view name, double sampleRate)
{
    const auto file = findEmbeddedFile (embedded::transportSounds(), name);
    // The stream reads the embedded bytes in place, without a copy. The reader owns the stream,
    // and the final `true` has it deleted if no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (file.data, file.size, false), true));

    if (reader == nullptr)
        return {};

    juce::AudioBuffer<float> recording (2, (int) reader->lengthInSamples);
    // A mono recording fills both channels.
    reader->read (&recording, 0, recording.getNumSamples(), 0, true, true);

    // A 44.1 kHz recording on an 88.2 kHz device gives a ratio of 0.5, and so twice as many
    // samples.
    const auto ratio = reader->sampleRate / sampleRate;
    juce::AudioBuffer<float> sound (2, (int) (recording.getNumSamples() / ratio));

    for (int channel = 0; channel < 2; ++channel)
        juce::LagrangeInterpolator().process (ratio, recording.getReadPointer (channel),
                                              sound.getWritePointer (channel), sound.getNumSamples(),
                                              recording.getNumSamples(), 0);

    return sound;
}
} // namespace

TransportSounds::TransportSounds (const Parameters& reelParameters) : parameters (reelParameters) {}

void TransportSounds::prepare (double sampleRate)
{
    keyClick = loadSound ("button_click.wav", sampleRateOrFallback (sampleRate));
    stopClunk = loadSound ("button_stop.wav", sampleRateOrFallback (sampleRate));
    voice = {};
}

void TransportSounds::play (Cue cue) noexcept
{
    // A cue that has not been taken yet is overwritten. Disabling the sounds stops new cues, but
    // lets a sound already playing finish.
    if (! parameters.disableSfx.isOn())
        nextCue = cue;
}

TransportSounds::MechanicalSfxVoice TransportSounds::voiceFor (Cue cue) noexcept
{
    const auto variedGain = keyGain + (random.nextFloat() - 0.5f) * keyGainSpread;

    switch (cue)
    {
        case Cue::stop: return { &stopClunk, 0, variedGain };
        case Cue::engage: return { &keyClick, 0, variedGain * engageShare };
        case Cue::key: return { &keyClick, 0, variedGain };
        case Cue::returnToZero: return { &keyClick, 0, keyGain };
        case Cue::none: break;
    }

    return {};
}

void TransportSounds::addTo (Block& block) noexcept
{
    // The exchange empties the slot as it reads it, so each cue starts one sound.
    if (const auto cue = nextCue.exchange (Cue::none); cue != Cue::none)
        voice = voiceFor (cue);

    // A recording that failed to load has no samples, so its voice counts as finished from the
    // start.
    if (voice.sound == nullptr || voice.position == voice.sound->getNumSamples())
        return;

    // A sound of 1000 samples in blocks of 512 adds 512, then 488, and then nothing.
    const auto count = std::min (block.numSamples, voice.sound->getNumSamples() - voice.position);

    for (int channel = 0; channel < 2; ++channel)
        block.buses.mix.addFrom (channel, 0, *voice.sound, channel, voice.position, count, voice.gain);

    voice.position += count;
}
} // namespace corvan
