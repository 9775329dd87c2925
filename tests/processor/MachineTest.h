#pragma once

#include "harness/Machine.h"

#include <gtest/gtest.h>

namespace corvan::test
{
/** An ideal tape machine. Whatever a test has it do, its callback must keep away from the heap. */
struct MachineTest : testing::Test, Machine
{
    MachineTest() { makeTapeIdeal(); }
    ~MachineTest() override { EXPECT_EQ (heapCalls, 0); }

    std::vector<float> tone (double hz, double seconds, float amplitude = 0.25f) const
    {
        return sine (hz, seconds, sampleRate, amplitude);
    }

    double levelOf (Samples samples, double hz) const { return amplitudeAt (samples, hz, sampleRate); }

    /** Of the left output, between two times from the start of a run. */
    Samples heard (const juce::AudioBuffer<float>& output, double startSeconds, double endSeconds) const
    {
        return between (channelOf (output), startSeconds, endSeconds, sampleRate);
    }

    double getTapeSeconds() const { return engine.reel.getPositionSeconds(); }
};
} // namespace corvan::test
