#include "harness/Machine.h"
#include "harness/PlantedJournal.h"
#include "hostile/HostileInput.h"
#include "platform/UserFolders.h"
#include "reels/ReelFolder.h"
#include "reels/Shelf.h"

#include "support/CommitJournal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
/** A start of the program, or any one thing done to a reel, ends within this however its files were planted. */
constexpr double slowestSeconds = 3.0;

double secondsFor (const std::function<void()>& work)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    work();
    return (juce::Time::getMillisecondCounterHiRes() - start) / 1000.0;
}

/** A reel whose main copy and recovery copy were saved, and which is open. */
class PlantedJournals : public testing::TestWithParam<std::pair<ReelSaveSlot, int>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (library.createNewReel ("Song", { 2, 48000.0, 60.0 }));
        ASSERT_TRUE (session.loadReel (song));
        machine.putOnTape (0, sine (440.0, 0.5, 48000.0));
        ASSERT_TRUE (session.saveReel());
        ASSERT_TRUE (session.saveReel (ReelSaveSlot::recovery));
    }

    Machine machine;
    ReelLibrary& library = machine.processor.library;
    ReelSession& session = machine.processor.session;
    const juce::File song = library.folderOf ("Song");
    const juce::File backup = desktopFolder().getChildFile ("Song.reel");
};

TEST_P (PlantedJournals, HoldUpNeitherTheStartNorAnythingDoneToTheReel)
{
    const auto [slot, numStalls] = GetParam();
    const auto planted = slotFolderOf (song, slot);
    plantStallingJournal (planted, numStalls);

    const auto namesIn = [] (const juce::File& folder)
    {
        auto names = folder.findChildFiles (juce::File::findFiles, false, ".*");
        names.sort();
        return names;
    };

    const auto plantedNames = namesIn (planted);
    const auto outside = surroundingsOf ({ library.getLibraryFolder(), settingsFolder(), temporaryFolder() });

    const std::vector<std::pair<const char*, std::function<void()>>> paths {
        { "the start", [&] { std::ignore = buildReelInfoCards (library.getLibraryFolder()); } },
        { "the crash-recovery question", [&] { std::ignore = finishInterruptedSaves (song); } },
        { "a save", [&] { std::ignore = session.saveReel (slot); } },
        { "an open", [&] { std::ignore = session.loadReel (song, slot); } },
        { "a duplicate", [&] { std::ignore = library.duplicateTapeFolder ("Song", "Copy"); } },
        { "a backup", [&] { std::ignore = library.zipTapeFolder ("Song", backup); } },
        { "a rename", [&] { std::ignore = library.renameTapeFolder ("Song", "Renamed"); } },
    };

    for (const auto& [what, path] : paths)
        EXPECT_LT (secondsFor (path), slowestSeconds) << what;

    // Nothing was obeyed: the journal is refused wherever it lies, so nothing else of the copy is changed or swept.
    EXPECT_EQ (namesIn (planted), plantedNames);
    EXPECT_EQ (surroundingsOf ({ library.getLibraryFolder(), settingsFolder(), temporaryFolder() }), outside);
}

TEST_P (PlantedJournals, OneThatMovesManyFilesOntoTheSettingsIsNotObeyed)
{
    const auto planted = slotFolderOf (song, GetParam().first);
    const auto settings = settingsFileIn (planted).loadFileAsString();
    plantJournalOntoSettings (planted, 20, juce::int64 { 64 } << 20);

    EXPECT_TRUE (session.loadReel (song, GetParam().first));
    EXPECT_EQ (settingsFileIn (planted).loadFileAsString(), settings);
    EXPECT_TRUE (session.saveReel (GetParam().first));
}

TEST_P (PlantedJournals, ALongSaveToCheckReportsItsProgressAndStopsWhenCancelled)
{
    const auto planted = slotFolderOf (song, GetParam().first);
    plantLongSave (planted, 20, longSaveTrackBytes);
    const auto before = surroundingsOf ({ library.getLibraryFolder() });

    std::vector<double> reported;
    CommitCompletion completion (
        [&] (double fraction)
        {
            reported.push_back (fraction);
            return fraction < 0.01;
        });

    EXPECT_FALSE (finishInterruptedSaves (song, completion));
    EXPECT_THAT (completion.getStopReason().toStdString(), testing::HasSubstr ("cancelled"));
    EXPECT_EQ (surroundingsOf ({ library.getLibraryFolder() }), before);
    ASSERT_FALSE (reported.empty());
    EXPECT_LT (reported.back(), 0.02);
}

TEST_P (PlantedJournals, OneThatNamesMoreTracksThanItsSettingsTellOfReadsNoneOfThem)
{
    // A save of one track at the highest rate and an hour long writes no second track, so no more than one such track
    // may be read, and none at all where the journal can be seen to be no save's.
    const auto planted = slotFolderOf (song, GetParam().first);
    const auto settings = settingsFileIn (planted).loadFileAsString();
    plantLongSave (planted, maxTracks, juce::int64 { 64 } << 20, 1);

    std::vector<double> reported;
    CommitCompletion completion (
        [&] (double fraction)
        {
            reported.push_back (fraction);
            return fraction == 0.0;
        });

    EXPECT_TRUE (finishInterruptedSaves (song, completion));
    EXPECT_EQ (completion.getStopReason(), juce::String());
    EXPECT_THAT (reported, testing::Each (0.0));
    EXPECT_EQ (settingsFileIn (planted).loadFileAsString(), settings);
    EXPECT_FALSE (trackFileIn (planted, maxTracks - 1).exists());
    EXPECT_TRUE (session.loadReel (song, GetParam().first));
}

INSTANTIATE_TEST_SUITE_P (Reels, PlantedJournals,
                          testing::Values (std::pair { ReelSaveSlot::main, 1 }, std::pair { ReelSaveSlot::main, 10 },
                                           std::pair { ReelSaveSlot::recovery, 10 }),
                          [] (const auto& info)
                          {
                              return std::string (info.param.first == ReelSaveSlot::main ? "Main" : "Recovery")
                                     + std::to_string (info.param.second);
                          });
} // namespace
} // namespace corvan::test
