/*
 * Renders a range of the reel to a stereo file by giving OfflineRenderer a destination that adds
 * the aux returns, runs the master section and appends the result. renderMixdown() opens the file
 * first, plays the range through it, and then either completes the file or abandons it. It holds
 * the save lock from before the opening to the end.
 */
#include "reels/render/Mixdown.h"

#include "reels/render/RenderFile.h"

namespace corvan
{
namespace
{
class MasterToFile final : public OfflineRenderer::Destination
{
public:
    MasterToFile (Engine& engine, const MixdownRequest& request)
        : file (request.folder != nullptr ? request.folder : openFolderOf (request.target),
                request.target.getFileName(), engine.reel.getSampleRate()),
          routing (engine.routing),
          includeAuxReturns (request.includeAuxReturns),
          master (engine.parameters, engine.rack.effects)
    {
        master.prepare (engine.reel.getSampleRate());
    }

    StripOutputs outputsOf (Buses& buses, int track) override { return StripOutputs::of (buses, routing, track); }

    // During the run-up `frames` is empty and nothing is written, yet the master still processes
    // the whole block, so that it has settled when the range begins.
    bool take (Block& block, juce::Range<int> frames) override
    {
        // Added ahead of the master section, so the returns pass through it together with the
        // tracks.
        if (includeAuxReturns)
            for (const auto& auxReturn : block.buses.auxReturns)
                for (const auto side : { 0, 1 })
                    block.buses.mix.addFrom (side, 0, auxReturn, side, 0, block.numSamples);

        master.process (block);
        return file.append (block.buses.mix, frames);
    }

    RenderFile file;

private:
    const Routing& routing;
    const bool includeAuxReturns;
    MasterSection master;
};
} // namespace

juce::Result renderMixdown (Engine& engine, const MixdownRequest& request, const ProgressCallback& progress)
{
    using Purpose = OfflineRenderer::Purpose;

    // The rate that the file is opened with has to last.
    const juce::ScopedLock sameReel (engine.locks.saveLock);
    MasterToFile destination (engine, request);

    // Checked before the renderer is built, since that takes hold of the tapes and moves them.
    if (const auto status = destination.file.getStatus(); status.failed())
        return status;

    const auto purpose = request.forBounce ? Purpose::bounce : Purpose::mixdown;
    const auto played = OfflineRenderer (engine, purpose, request.range, request.excluded).run (destination, progress);

    // A write that fails makes take() return false, which ends the run without an error. The
    // reason comes from finish(), so its result has to be returned.
    if (played.wasOk())
        return destination.file.finish();

    // This is reached when the callback cancelled. What was rendered is kept where there was no
    // target, but it does not replace an existing one.
    destination.file.finishUnlessReplacing();
    return played;
}
} // namespace corvan
