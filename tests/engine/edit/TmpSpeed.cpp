/*
 * Measures how much faster than real time ten loop benches render and mix together, printing one
 * figure per variant and asserting nothing. A variant keeps the settings of the one before it and
 * adds more work, so the gap between two printed figures is the cost of what was added.
 */
#include "engine/loop/LoopBenches.h"
#include <ctime>
#include <gtest/gtest.h>
namespace corvan
{
TEST (TmpSpeed, Ten)
{
    for (int variant = 0; variant < 4; ++variant)
    {
        EngineLocks locks;
        Tempo tempo;
        LoopBenches b (locks, tempo);
        Buses buses;
        DeviceChannels ch;
        juce::MidiBuffer midi;
        buses.prepare (256);
        b.prepare (48000);
        for (int i = 0; i < 256; ++i)
            buses.hardwareInputs.setSample (0, i, 0.1f * std::sin (i * 0.098f));
        for (int i = 0; i < 10; ++i)
        {
            auto& h = i ? *b.createExtraLoopBench() : b.getPrimaryLoopBenchHost();
            b.enable (h);
            h.sourceLeft = 0;
            h.state.command (LoopTransport::soundOnSound);
            if (variant >= 1)
                h.state.feedback = 0.9f;
            if (variant >= 2)
                h.state.speed = 0.93f;
            if (variant >= 3)
            {
                h.state.age = 2;
                for (auto& t : h.state.taps)
                {
                    t.on = true;
                    t.level = 0.5f;
                }
            }
        }
        juce::AudioBuffer<float> dev (2, 256);
        Block block { dev, midi, buses, ch, 256, 48000.0 };
        auto t = std::clock();
        // 1875 blocks of 256 frames make 480000 frames, which is 10 seconds at 48000 Hz. Dividing
        // 10 by the processor time spent gives the speed: 0.5 s of it would print 20.0 x.
        for (int i = 0; i < 1875; ++i)
        {
            dev.clear();
            b.render (block);
            b.mixDevicesAndClick (block, 1, true);
        }
        std::printf ("variant %d: %.1f x\n", variant, 10.0 / (double (std::clock() - t) / CLOCKS_PER_SEC));
    }
}
} // namespace corvan
