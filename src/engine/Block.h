#pragma once

#include "engine/Source.h"
#include "instruments/Instrument.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace corvan
{
/** Which of the device's channels are open. The callback's buffer holds only those, packed together. */
struct DeviceChannels
{
    /** With no device, every channel counts as open. */
    explicit DeviceChannels (juce::AudioIODevice* = nullptr);

    /** The buffer's channel for a channel of the device, or -1. */
    int inputIndex (int deviceChannel) const noexcept { return indexIn (inputs, deviceChannel); }
    int outputIndex (int deviceChannel) const noexcept { return indexIn (outputs, deviceChannel); }

    /** Input and output latency together. */
    int latencySamples = 0;

private:
    using Map = std::array<int, maxDeviceChannels>;

    static int indexIn (const Map& map, int channel) noexcept
    {
        return juce::isPositiveAndBelow (channel, maxDeviceChannels) ? map[(std::size_t) channel] : -1;
    }

    Map inputs, outputs;
};

/** The buffers between the stages of the signal path. Each is as long as the longest block. */
struct Buses
{
    void prepare (int maxBlockSize);

    /** By the device's own channel numbers; an input that is not open is silent. */
    juce::AudioBuffer<float> hardwareInputs;

    /** A channel for each track. */
    juce::AudioBuffer<float> trackInputs, trackOutputs;

    /** Two channels for each rack slot, and all of each slot's outputs. */
    juce::AudioBuffer<float> instruments, instrumentOutputs;

    /** A channel for each aux return, since sends are not panned. */
    juce::AudioBuffer<float> auxSends;

    juce::AudioBuffer<float> mix;

    /** Mono. Heard with the mix, but not metered, bounced or under the master fader. */
    juce::AudioBuffer<float> click;

    /** Stereo, and written late in a block: the tracks and benches hear them one block behind. */
    std::array<juce::AudioBuffer<float>, numAuxReturns> auxReturns;
    std::array<juce::AudioBuffer<float>, maxLoopBenches> benchOutputs;
    juce::AudioBuffer<float> mainOutput;

    /** The incoming events that passed the MIDI map, and the events that will be sent. */
    juce::MidiBuffer instrumentMidi, midiOut;
};

/** One stretch of the audio callback, never longer than was prepared for. */
struct Block
{
    /** The device's open channels: inputs on arrival, cleared once they are copied, outputs at the end. */
    juce::AudioBuffer<float>& device;

    const juce::MidiBuffer& midiIn;
    Buses& buses;
    const DeviceChannels& channels;
    int numSamples = 0;
    double sampleRate = 0.0;

    /** What the counter reads at the first sample. */
    double counterSeconds = 0.0;

    /** Filled in by the sync stage, which runs first. */
    MusicalTime time;

    double seconds() const noexcept { return numSamples / sampleRate; }

    /** By the device's own channel number; an output that is not open takes nothing. */
    void addToOutput (int deviceChannel, const float* samples) const noexcept
    {
        if (const auto index = channels.outputIndex (deviceChannel);
            juce::isPositiveAndBelow (index, device.getNumChannels()))
            device.addFrom (index, 0, samples, numSamples);
    }

    /** This block's part of a bus, sharing its samples. Does not allocate for fewer than 32 channels. */
    juce::AudioBuffer<float> partOf (juce::AudioBuffer<float>& bus) const noexcept
    {
        return { bus.getArrayOfWritePointers(), bus.getNumChannels(), numSamples };
    }
};

/** Makes room in a MIDI buffer, so that the audio thread can add a block's events without allocating. */
void reserveMidi (juce::MidiBuffer&);
} // namespace corvan
