/*
 * Works out where each device channel sits in the callback's packed buffer, and sizes the buses
 * and MIDI buffers ahead of processing.
 */
#include "engine/Block.h"

namespace corvan
{
DeviceChannels::DeviceChannels (juce::AudioIODevice* device)
{
    const auto number = [] (Map& map, const juce::BigInteger& open)
    {
        // Open channels are numbered in order and closed ones get -1. With 0, 2 and 3 open, the
        // map starts 0, -1, 1, 2.
        for (int channel = 0, next = 0; channel < maxDeviceChannels; ++channel)
            map[(std::size_t) channel] = open[channel] ? next++ : -1;
    };

    // Sets one bit per channel: four channels would give 15. The shift is done in an int, which
    // limits this to 30 channels.
    const juce::BigInteger all ((1 << maxDeviceChannels) - 1);
    number (inputs, device != nullptr ? device->getActiveInputChannels() : all);
    number (outputs, device != nullptr ? device->getActiveOutputChannels() : all);

    if (device != nullptr)
        latencySamples = device->getInputLatencyInSamples() + device->getOutputLatencyInSamples();
}

void Buses::prepare (int maxBlockSize)
{
    const auto size = [maxBlockSize] (juce::AudioBuffer<float>& bus, int numChannels)
    {
        bus.setSize (numChannels, maxBlockSize);
        // Resizing does not promise silence, and the buses that are read one block behind are
        // heard before they are first written.
        bus.clear();
    };

    size (hardwareInputs, maxDeviceChannels);
    size (trackInputs, maxTracks);
    size (trackOutputs, maxTracks);
    size (instruments, 2 * maxInstrumentSlots);
    size (instrumentOutputs, maxOutputsPerInstrument * maxInstrumentSlots);
    size (auxSends, numAuxReturns);
    size (mix, 2);
    size (click, 1);
    size (mainOutput, 2);

    for (const auto buses : std::initializer_list<std::span<juce::AudioBuffer<float>>> { auxReturns, benchOutputs })
        for (auto& bus : buses)
            size (bus, 2);

    reserveMidi (instrumentMidi);
    reserveMidi (midiOut);
}

void reserveMidi (juce::MidiBuffer& buffer)
{
    constexpr std::size_t bytesPerBlock = 32 * 1024;

    buffer.clear();
    buffer.ensureSize (bytesPerBlock);
}
} // namespace corvan
