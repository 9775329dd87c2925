#pragma once

#include "harness/Machine.h"
#include "loopbench/LoopTransportKeys.h"

#include <gtest/gtest.h>

namespace corvan::test
{
/** The whole machine with its primary bench open and quiet, and the face's keys of each bench under test.

    Time runs with the audio: the face's clock reads the samples played, and its tick comes every 32 ms.
*/
struct BenchDesk : testing::Test
{
    static constexpr double rate = 48000.0;
    static constexpr int blockSize = 256;
    static constexpr int blocksPerTick = 6;

    BenchDesk()
    {
        machine.makeTapeIdeal();
        open (primary);
    }

    void open (LoopBenchHost& bench)
    {
        machine.engine.benches.enable (bench);
        bench.state.noise = bench.state.wow = bench.state.flutter = 0.0f;
        bench.state.seam = false;
        bench.sources = BenchSources { Source { Source::Kind::hardware, 0 }.toCode() };
    }

    LoopBenchHost& openExtra()
    {
        auto& bench = *machine.engine.benches.createExtraLoopBench();
        open (bench);
        return bench;
    }

    LoopTransportKeys& keysOf (LoopBenchHost& bench)
    {
        auto& made = *faces.emplace_back (
            std::make_unique<LoopTransportKeys> (bench, machine.engine.benches, machine.engine.tempo,
                                                 machine.engine.clock, settings, [this] { return nowMs(); }));
        made.onLoopRewrite = [this, &bench] { ++rewrites[&bench]; };
        return made;
    }

    double nowMs() const { return (double) samplesPlayed / rate * 1000.0; }

    /** The device's left output. The input goes to the first input; every face ticks between blocks. */
    std::vector<float> play (double seconds, const std::vector<float>& input = {})
    {
        const auto numBlocks = juce::roundToInt (seconds * rate / blockSize);
        std::vector<float> output;

        for (int index = 0; index < numBlocks; ++index)
        {
            juce::AudioBuffer<float> block (2, blockSize);
            block.clear();

            for (int sample = 0; sample < blockSize; ++sample)
                if (const auto at = (size_t) (index * blockSize + sample); at < input.size())
                    block.setSample (0, sample, input[at]);

            machine.runBlock (block);
            samplesPlayed += blockSize;
            output.insert (output.end(), block.getReadPointer (0), block.getReadPointer (0) + blockSize);

            if (samplesPlayed % (blocksPerTick * blockSize) == 0)
                tickFaces();
        }

        return output;
    }

    /** What the faces' timers do every 32 ms of audio. */
    virtual void tickFaces()
    {
        for (auto& face : faces)
            face->tick();
    }

    static void loadTone (LoopBenchHost& bench, double seconds)
    {
        const auto tone = sine (440.0, seconds, rate);
        juce::AudioBuffer<float> audio (1, (int) tone.size());
        audio.copyFrom (0, 0, tone.data(), audio.getNumSamples());
        bench.loadAudio (audio, audio.getNumSamples(), false);
    }

    /** When each click of the bench begins, in milliseconds from the start of the samples. */
    static std::vector<int> clicksIn (const std::vector<float>& samples)
    {
        std::vector<int> onsets;

        for (size_t index = 0; index < samples.size(); ++index)
        {
            if (std::abs (samples[index]) > 0.05f)
            {
                onsets.push_back (juce::roundToInt ((double) index / rate * 1000.0));
                index += (size_t) (0.1 * rate);
            }
        }

        return onsets;
    }

    Machine machine { rate, blockSize };
    LoopBenchHost& primary = machine.engine.benches.getPrimaryLoopBenchHost();
    BenchFaceSettings settings;
    std::map<LoopBenchHost*, int> rewrites;
    juce::int64 samplesPlayed = 0;
    std::vector<std::unique_ptr<LoopTransportKeys>> faces;
};
} // namespace corvan::test
