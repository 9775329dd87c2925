#pragma once

#include "editors/EditorChecks.h"
#include "loopbench/BenchDesk.h"
#include "loopbench/face/LoopBenchComponent.h"

namespace corvan::test
{
/** The machine with a face on each bench under test, worked through the face's own controls. The faces' clock reads
    the samples played, and they tick every 32 ms of them.
*/
struct FaceDesk : BenchDesk
{
    FaceDesk() { BenchFaceSettings::shared() = {}; }

    LoopBenchComponent& faceOf (LoopBenchHost& bench)
    {
        auto& face = *benchFaces.emplace_back (std::make_unique<LoopBenchComponent> (
            machine.processor, bench, BenchFileActionsFactory {}, [this] { return nowMs(); }));

        face.setVisible (true);

        // Only the bench's own sound, and every take kept as it was played.
        for (const auto* name : { "NOISE", "WOW", "FLUTTER" })
            turnTo (widgetNamed (face, name), 0.0f);

        bench.state.seam = false;
        return face;
    }

    std::vector<float> run (double seconds, const std::vector<float>& input = {})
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
                for (auto& face : benchFaces)
                    face->tick();
        }

        return output;
    }

    std::vector<std::unique_ptr<LoopBenchComponent>> benchFaces;
};
} // namespace corvan::test
