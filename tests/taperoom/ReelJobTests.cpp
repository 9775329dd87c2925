/*
 * Runs the background jobs that save, back up, export and bounce a reel, one after another on a
 * single machine with a tone on its first track. The order matters: the backup looks for the
 * snapshot that the second save made, and the failing save comes last and must leave the changes
 * marked as unsaved.
 */
#include "harness/FullDisk.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "taperoom/ReelJobs.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
template <typename Job, typename... Arguments>
juce::Result runJob (Arguments&&... arguments)
{
    // The result arrives through the message loop, so it stays empty until messages have been run;
    // an outcome that never came makes value() throw.
    std::optional<juce::Result> outcome;
    ProgressJob::launch (std::make_unique<Job> (std::forward<Arguments> (arguments)...),
                         [&] (const juce::Result& result) { outcome = result; });

    EXPECT_TRUE (runMessagesUntil ([&] { return outcome.has_value(); }));
    return outcome.value();
}
} // namespace

TEST (ReelJobs, SaveExportAndBackUpAndHandOnAFailure)
{
    Machine machine;
    auto& session = machine.processor.session;
    const auto& library = machine.processor.library;
    const juce::Range second (0.0, 1.0);

    machine.putOnTape (0, sine (440.0, 1.0, 48000.0));
    EXPECT_TRUE (runJob<SaveReelThread> (session, ReelSaveSlot::snapshot3, "Take").wasOk());
    // Given no name, this save goes to the reel that the first one named, and the snapshot asked
    // for is found there.
    EXPECT_TRUE (runJob<SaveReelThread> (session, ReelSaveSlot::snapshot2).wasOk());

    EXPECT_TRUE (stateSlotExists (library.folderOf ("Take"), ReelSaveSlot::snapshot2));
    EXPECT_FALSE (stateSlotExists (library.folderOf ("Take"), ReelSaveSlot::snapshot3));

    EXPECT_TRUE (runJob<BackupThread> (library, "Take", scratchFile ("Take.reel")).wasOk());
    EXPECT_TRUE (Archive (scratchFile ("Take.reel")).getFileNames().contains ("State_2/track_1.wav"));

    EXPECT_TRUE (
        runJob<OfflineExportThread> (machine.engine, MixdownRequest { scratchFile ("Mix.wav"), second }).wasOk());
    // One second is 48000 frames of 6 bytes, 288000 in all, and the header makes the file larger
    // than that.
    EXPECT_GT (scratchFile ("Mix.wav").getSize(), 48000 * 6);

    const auto stems = StemsRequest::forAllTracks (machine.engine, scratchFile ("Stems"), second);
    EXPECT_TRUE (runJob<OfflineStemExportThread> (machine.engine, stems).wasOk());
    EXPECT_EQ (stems.folder.getNumberOfChildFiles (juce::File::findFiles), 10);

    EXPECT_TRUE (runJob<OfflineExportThread> (machine.engine, BounceRequest { second, 1 }).wasOk());
    // The tone was put on track 0, so sound on track 1 can only have come from the bounce.
    EXPECT_GT (peakOf (machine.tapeOf (1, 0.0, 1.0)), 0.1f);

    EXPECT_TRUE (onFullDisk (1000, [&] { return runJob<QuitSaveThread> (session); }).failed());
    EXPECT_TRUE (machine.engine.hasUnsavedChanges());
}
} // namespace corvan::test
