#include "VersionedReel.h"

#include "reels/ReelFolderLock.h"
#include "support/CommitJournal.h"

#include <future>
#include <thread>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;

/** A save of "Song" on another thread, whose commit stops for a while at one of its steps. */
class CommitUnderWay : public VersionedReel
{
protected:
    void TearDown() override { setCommitProbe ({}); }

    /** Returns once the commit has come to the step. It stays there until goOn(), or for a second at most. */
    void startSave (ReelSaveSlot slot, CommitStep step)
    {
        reached = {};
        resumed = {};
        isWaiting = true;
        isResumed = false;

        setCommitProbe (
            [this, step, mayGoOn = resumed.get_future().share()] (CommitStep each)
            {
                if (each == step && isWaiting.exchange (false))
                {
                    reached.set_value();
                    std::ignore = mayGoOn.wait_for (1s);
                }
            });

        saver = std::async (std::launch::async, session.prepareSave (slot));
        ASSERT_EQ (reached.get_future().wait_for (30s), std::future_status::ready);
    }

    /** Lets the commit go on. Any thread. */
    void letGoOn()
    {
        if (! isResumed.exchange (true))
            resumed.set_value();
    }

    /** The same, and waits until the save has ended. */
    void goOn()
    {
        letGoOn();
        ASSERT_EQ (saver.wait_for (30s), std::future_status::ready);
    }

    /** The main copy at 100, the slot at 200, and 300 on the tape. */
    void saveVersions (ReelSaveSlot slot)
    {
        makeVersion (100);
        ASSERT_THAT (session.saveReel(), Succeeded());
        makeVersion (200);
        ASSERT_THAT (session.saveReel (slot), Succeeded());
        makeVersion (300);
    }

    std::promise<void> reached, resumed;
    std::atomic<bool> isWaiting, isResumed;
    std::future<juce::Result> saver;
};

TEST_F (CommitUnderWay, ABackupPacksTheRecoveryCopyWholeOnceItHasBeenSaved)
{
    const auto archive = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("Backup.reel");

    // Once all of the save's files are on the disk, but before the first takes its place, the backup packs the old
    // copy, and the save waits for it; after, the backup waits for the save.
    for (const auto step : { CommitStep::finished, CommitStep::moved })
    {
        SCOPED_TRACE (testing::Message() << "step " << (int) step);
        saveVersions (ReelSaveSlot::recovery);
        startSave (ReelSaveSlot::recovery, step);

        const auto packing = [this] (double)
        {
            letGoOn();
            return true;
        };

        EXPECT_THAT (library.zipTapeFolder ("Song", archive, packing), Succeeded());
        EXPECT_THAT (saver.get(), Succeeded());

        const auto restored = library.importZipReel (archive);
        EXPECT_EQ (versionsInFolder (slotFolderOf (library.folderOf (restored.name), ReelSaveSlot::recovery)),
                   Versions (savedFiles.size(), step == CommitStep::finished ? 200 : 300));
        archive.deleteFile();
    }
}

TEST_F (CommitUnderWay, AReaderWaitsForNoneOfTheWritingOfASave)
{
    saveVersions (ReelSaveSlot::recovery);

    // Every file of the save is on the disk, and the journal is still to be written.
    startSave (ReelSaveSlot::recovery, CommitStep::finished);
    const auto start = std::chrono::steady_clock::now();
    std::optional<ReelFolderLock> reading (song);
    const auto waited = std::chrono::steady_clock::now() - start;
    reading.reset();
    goOn();

    EXPECT_LT (waited, 300ms);
    EXPECT_THAT (saver.get(), Succeeded());
    EXPECT_EQ (versionsInFiles (ReelSaveSlot::recovery), Versions (savedFiles.size(), 300));
}

TEST_F (CommitUnderWay, ALoadOfTheSlotReadsAllOfTheSaveThatWasUnderWay)
{
    // A main save that has to write the pointer file first is stopped there, before it writes the rest.
    for (const auto& [slot, step] : { std::pair { ReelSaveSlot::recovery, CommitStep::finished },
                                      { ReelSaveSlot::autoSave, CommitStep::finished },
                                      { ReelSaveSlot::main, CommitStep::committedAlone } })
    {
        SCOPED_TRACE (testing::Message() << "slot " << (int) slot);
        saveVersions (slot);

        if (slot == ReelSaveSlot::main)
            ASSERT_TRUE (song.getChildFile ("Song" + juce::String (pointerExtension)).deleteFile());

        startSave (slot, step);
        ASSERT_THAT (session.loadSlot (slot), Succeeded());
        ASSERT_THAT (saver.get(), Succeeded());
        EXPECT_EQ (versionsOnTape(), Versions (savedFiles.size(), 300));
    }
}
} // namespace
} // namespace corvan::test
