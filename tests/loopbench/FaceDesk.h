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

    void tickFaces() override
    {
        BenchDesk::tickFaces();

        for (auto& face : benchFaces)
            face->tick();
    }

    std::vector<std::unique_ptr<LoopBenchComponent>> benchFaces;
};
} // namespace corvan::test
