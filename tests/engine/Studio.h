/*
 * Gives tests a prepared Rack and turns its asynchronous plug-in loading into a plain call. The
 * constructor registers the fake format before a test can ask for a plug-in. After that, load()
 * runs the message loop until the rack calls back, and the fake loaders hand out the FakePlugin
 * inside the entry. A test can write input with fill(), run the shared block and read the end of a
 * bus with lastOf().
 */
#pragma once

#include "engine/rack/Rack.h"
#include "harness/BareProcessor.h"
#include "harness/FakePlugins.h"
#include "harness/Messages.h"

#include <gtest/gtest.h>

namespace corvan::test
{
/** A rack with all that it needs round it, and a block to run through it. */
class Studio : public testing::Test
{
protected:
    static constexpr double rate = 48000.0;
    static constexpr int blockSize = 240;

    Studio()
    {
        addFakeFormat (rack.host.formatManager);
        rack.prepare (rate, blockSize);
        buses.prepare (blockSize);
        device.clear();
    }

    std::shared_ptr<RackEntry> load (const juce::PluginDescription& description, SlotTarget target)
    {
        // The outer optional tells a callback that brought null from a callback that has not come
        // yet, so a null entry ends the wait too.
        std::optional<std::shared_ptr<RackEntry>> result;
        rack.loadPluginAsync (description, target, [&result] (auto entry) { result = entry; });
        EXPECT_TRUE (runMessagesUntil ([&] { return result.has_value(); }));
        return result.value_or (nullptr);
    }

    FakePlugin& loadFake (SlotTarget target, const FakePluginSpec& spec = {})
    {
        return fakeIn (*load (installFakePlugin (spec), target));
    }

    FakePlugin& loadFakeInstrument (FakePluginSpec spec = {})
    {
        spec.numInputs = 0;
        return loadFake ({ SlotKind::instrument }, spec);
    }

    static FakePlugin& fakeIn (const RackEntry& entry) { return dynamic_cast<FakePlugin&> (*entry.instance); }

    static void fill (juce::AudioBuffer<float>& bus, int channel, float value)
    {
        juce::FloatVectorOperations::fill (bus.getWritePointer (channel), value, bus.getNumSamples());
    }

    static float lastOf (const juce::AudioBuffer<float>& bus, int channel)
    {
        return bus.getSample (channel, blockSize - 1);
    }

    BareProcessor owner;
    ChangeFlag changes;
    EngineLocks locks;
    Notices notices;
    Routing routing;
    Parameters parameters { owner, changes };
    // Members are built in the order of their declaration, so all that the rack refers to has to
    // stand above it. The same holds for the block below.
    Rack rack { locks, changes, notices, routing, parameters };

    Buses buses;
    DeviceChannels channels;
    juce::AudioBuffer<float> device { 8, blockSize };
    juce::MidiBuffer midiIn;
    Block block { device, midiIn, buses, channels, blockSize, rate };
};
} // namespace corvan::test
