#pragma once

#include "engine/rack/RackEntry.h"
#include "instruments/Instrument.h"

namespace corvan
{
/** One slot of the instrument rack. */
class InstrumentPlugin : public RackEntry
{
public:
    static constexpr int allChannels = 0;
    static constexpr int noRoute = -1;

    /** An entry for a hosted plug-in. */
    InstrumentPlugin() = default;

    /** A built-in instrument at its defaults. A number that names none gives an entry that stays silent. */
    explicit InstrumentPlugin (InstrumentType);

    void prepare (double sampleRate, int maxBlockSize) override;

    /** Audio thread. Plays `midi`, leaves in it the events that the instrument sends on, and returns the audio. */
    const juce::AudioBuffer<float>& render (juce::MidiBuffer& midi, int numSamples, const MusicalTime&,
                                            float* clickBus) noexcept;

    const InstrumentType type = InstrumentType::none;
    std::unique_ptr<Instrument> engine;
    juce::String presetName { "Default" };

    /** 1 to 16, `allChannels`, or negative for no MIDI input. */
    Relaxed<int> midiChannel { allChannels };

    /** The slot that plays what this one sends. */
    Relaxed<int> midiRouteTarget { noRoute };

    Relaxed<int> arpRouteChannel { 1 };
    bool arpRoutePrompted = false;

private:
    juce::MidiBuffer generated;
};
} // namespace corvan
