#pragma once

#include "engine/Block.h"
#include "engine/Parameters.h"
#include "engine/sync/Tempo.h"
#include "engine/transport/TransportStatus.h"
#include "harness/BareProcessor.h"

#include <gtest/gtest.h>

namespace corvan::test
{
/** What the engine's controlling stages share, and blocks of a hundredth of a second to push through them. */
struct ControlBench : testing::Test
{
    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 480;
    static constexpr double blockSeconds = blockSize / sampleRate;

    ControlBench() { buses.prepare (blockSize); }

    Block blockAt (double counterSeconds)
    {
        return { device, midiIn, buses, channels, blockSize, sampleRate, counterSeconds };
    }

    BareProcessor host;
    ChangeFlag changes;
    Parameters parameters { host, changes };
    TransportStatus status;
    Tempo tempo;

    juce::AudioBuffer<float> device { 2, blockSize };
    juce::MidiBuffer midiIn;
    Buses buses;
    DeviceChannels channels;
};
} // namespace corvan::test
