#pragma once

#include "engine/Block.h"
#include "engine/Parameters.h"

namespace corvan
{
/** The mechanical noise of the keys. One voice: a new sound cuts off the last. */
class TransportSounds
{
public:
    enum class Cue
    {
        none,
        stop,

        /** Play, record or wind engages. */
        engage,

        /** A key that leaves the tape as it is. */
        key,

        returnToZero
    };

    explicit TransportSounds (const Parameters&);

    /** While nothing renders. */
    void prepare (double sampleRate);

    /** Any thread. Silent while the button sounds are disabled. */
    void play (Cue) noexcept;

    /** Audio thread, after the master section: adds to the mix. */
    void addTo (Block&) noexcept;

    /** Audio thread. Whether no sound plays, and none is waiting to. */
    bool isQuiet() const noexcept
    {
        return nextCue.get() == Cue::none && (voice.sound == nullptr || voice.position == voice.sound->getNumSamples());
    }

private:
    struct MechanicalSfxVoice
    {
        const juce::AudioBuffer<float>* sound = nullptr;
        int position = 0;
        float gain = 1.0f;
    };

    MechanicalSfxVoice voiceFor (Cue) noexcept;

    const Parameters& parameters;
    juce::AudioBuffer<float> keyClick, stopClunk;
    Relaxed<Cue> nextCue;
    MechanicalSfxVoice voice;
    juce::Random random;
};
} // namespace corvan
