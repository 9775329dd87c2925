/*
 * Renders one instrument slot into a cleared scratch buffer and leaves in `midi` only what the
 * instrument sends on. A hosted plug-in works on `midi` directly, while a built-in engine writes
 * to a second buffer that is then swapped in.
 */
#include "engine/rack/InstrumentPlugin.h"

#include "engine/Block.h"
#include "instruments/Catalogue.h"

namespace corvan
{
InstrumentPlugin::InstrumentPlugin (InstrumentType builtInType)
    : type (builtInType),
      engine (makeInstrument (builtInType))
{
    name = displayNameOf (type);
}

void InstrumentPlugin::prepare (double sampleRate, int maxBlockSize)
{
    RackEntry::prepare (sampleRate, maxBlockSize);
    reserveMidi (generated);

    if (engine != nullptr)
        engine->prepare (sampleRate, maxBlockSize);
}

const juce::AudioBuffer<float>& InstrumentPlugin::render (juce::MidiBuffer& midi, int numSamples,
                                                          const MusicalTime& time, float* clickBus) noexcept
{
    auto& audio = clearedScratch (numSamples);

    if (instance != nullptr)
    {
        instance->processBlock (audio, midi);

        // Such a plug-in may leave its input in the buffer, which the rack would then route onward
        // as if the instrument had sent it.
        if (! instance->producesMidi())
            midi.clear();

        return audio;
    }

    generated.clear();

    if (engine != nullptr)
        engine->render ({ audio, midi, generated, clickBus, time, juce::jlimit (1, 16, arpRouteChannel.get()) });

    midi.swapWith (generated);
    return audio;
}
} // namespace corvan
