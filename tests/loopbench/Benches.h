#pragma once

#include "engine/loop/LoopBenches.h"
#include "harness/Signals.h"

namespace corvan::test
{
/** A set of loop benches on its own, at one rate, with the primary bench open. */
struct BenchRack
{
    explicit BenchRack (double rate = 48000.0) : sampleRate (rate)
    {
        benches.prepare (rate);
        benches.enable (primary);
    }

    LoopBenchHost& openExtra()
    {
        auto& bench = *benches.createExtraLoopBench();
        benches.enable (bench);
        return bench;
    }

    /** Tones of the same length on the left and, unless it is 0, on the right. */
    void loadTones (LoopBenchHost& bench, double seconds, double leftHz, double rightHz = 0.0) const
    {
        const auto left = sine (leftHz, seconds, sampleRate);
        juce::AudioBuffer<float> audio (rightHz > 0.0 ? 2 : 1, (int) left.size());
        audio.copyFrom (0, 0, left.data(), audio.getNumSamples());

        if (rightHz > 0.0)
            audio.copyFrom (1, 0, sine (rightHz, seconds, sampleRate).data(), audio.getNumSamples());

        bench.loadAudio (audio, audio.getNumSamples(), rightHz > 0.0);
    }

    const double sampleRate;
    EngineLocks locks;
    Tempo tempo;
    LoopBenches benches { locks, tempo };
    LoopBenchHost& primary = benches.getPrimaryLoopBenchHost();
};
} // namespace corvan::test
