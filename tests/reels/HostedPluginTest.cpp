/*
 * Sends a quiet tone through a hosted equaliser turned up fully, and checks that live playback, a
 * mixdown, and a mixdown after loading the saved reel in a second Machine have the same level.
 */
#include "SavedReel.h"

#include "harness/ScratchHome.h"
#include "reels/render/Mixdown.h"

#include <future>

namespace corvan::test
{
namespace
{
class ReelWithPlugin : public SavedReel
{
protected:
    void loadBoostingEqualiser (SlotTarget target)
    {
        juce::OwnedArray<juce::PluginDescription> found;
        // The plug-in has to be installed at this path, or the test fails at the next line.
        juce::VST3PluginFormat().findAllTypesForFile (found, "/usr/lib/vst3/ZamEQ2.vst3");
        ASSERT_FALSE (found.isEmpty());

        std::shared_ptr<RackEntry> entry;
        engine.rack.loadPluginAsync (*found[0], target, [&] (auto loaded) { entry = loaded; });
        // The loaded entry arrives through the message loop, so the wait has to run messages
        // rather than block.
        ASSERT_TRUE (runMessagesUntil ([&] { return entry != nullptr; }));

        for (auto* parameter : entry->instance->getParameters())
            if (parameter->getName (40) == "Master Gain")
                parameter->setValueNotifyingHost (1.0f);
    }

    static double mixdownLevelDb (Engine& source)
    {
        const MixdownRequest request { scratchFile ("mix.wav"), { 1.0, 1.5 } };
        EXPECT_THAT (std::async (std::launch::async, [&] { return renderMixdown (source, request); }).get(),
                     Succeeded());

        return decibels (rmsOf (channelOf (readAudioFile (request.target).value().samples)));
    }
};

TEST_F (ReelWithPlugin, MixesDownAsItPlaysAndSoundsTheSameInAnotherRun)
{
    machine.makeTapeIdeal();
    machine.putOnTape (0, sine (1000.0, 3.0, rate, 0.02f));
    const auto dryDb = mixdownLevelDb (engine);

    loadBoostingEqualiser ({ SlotKind::trackInsert, 0 });
    const auto liveDb = decibels (rmsOf (between (channelOf (machine.playFrom (0.5, 1.0)), 0.5, 1.0, rate)));
    machine.stop();

    // Shows that the plug-in is heard at all; otherwise the level comparisons would also hold for
    // one that does nothing.
    EXPECT_GT (liveDb, dryDb + 6.0);
    EXPECT_NEAR (mixdownLevelDb (engine), liveDb, 0.2);
    ASSERT_THAT (session.saveReel(), Succeeded());

    Machine later (rate);
    ASSERT_THAT (later.processor.session.loadReel (song), Succeeded());

    // A save that comes before the plug-in has loaded must keep it too.
    ASSERT_THAT (later.processor.session.saveReel(), Succeeded());
    // Loads what that early save wrote, so the level below depends on it.
    ASSERT_THAT (later.processor.session.loadReel (song), Succeeded());
    ASSERT_TRUE (runMessagesUntil ([&] { return later.engine.rack.effects.trackInserts.at (0)->isLoaded(); }));

    EXPECT_NEAR (mixdownLevelDb (later.engine), liveDb, 0.2);
    // Lets late notifications arrive first, since one of them could still mark the reel as
    // changed.
    runPendingMessages();
    EXPECT_FALSE (later.engine.hasUnsavedChanges());
}
} // namespace
} // namespace corvan::test
