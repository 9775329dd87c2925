#pragma once

#include "engine/rack/RackEntry.h"
#include "instruments/Effect.h"

namespace corvan
{
/** One effect: on a track's input, on its channel, on an aux return or on the master. */
class InsertPlugin : public RackEntry
{
public:
    static constexpr int noTrack = -1;

    /** An entry for a hosted plug-in. */
    InsertPlugin() = default;

    /** A built-in effect at its defaults. A number that names none gives an entry that does nothing. */
    explicit InsertPlugin (EffectType);

    void prepare (double sampleRate, int maxBlockSize) override;

    bool isLoaded() const noexcept { return instance != nullptr || effect != nullptr; }
    bool isActive() const noexcept { return isLoaded() && ! bypass; }

    /** Audio thread. Works in place on one channel; an effect with two outputs is folded back to one. */
    void processMono (float* samples, int numSamples, double tempoBpm) noexcept;

    /** Audio thread. Works in place on two channels. Only a hosted plug-in hears `midiIn`, which may be null. */
    void processStereo (float* left, float* right, int numSamples, double tempoBpm,
                        const juce::MidiBuffer* midiIn = nullptr) noexcept;

    /** Audio thread. In place of either, for a block of silence: whether a built-in effect that has rung out let it
        pass as silence. A hosted plug-in never rests, since it may make a sound of its own.
    */
    bool rest (int numSamples, double tempoBpm) noexcept
    {
        return instance == nullptr && effect != nullptr && effect->rest (numSamples, tempoBpm);
    }

    /** Audio thread. In place of rest() once it has let blocks pass, while nothing is heard or changed. */
    void coast (int numSamples) noexcept
    {
        if (effect != nullptr)
            effect->coast (numSamples);
    }

    const EffectType type = EffectType::none;
    std::unique_ptr<Effect> effect;
    Relaxed<int> targetTrack { noTrack };
    Relaxed<bool> bypass;

private:
    int getNumInputs() const noexcept;
    int getNumOutputs() const noexcept;
    void run (juce::AudioBuffer<float>&, double tempoBpm, const juce::MidiBuffer* midiIn) noexcept;

    juce::MidiBuffer midi;
};

using InsertList = std::vector<std::shared_ptr<InsertPlugin>>;
} // namespace corvan
