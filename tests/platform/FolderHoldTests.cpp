#include "harness/OtherCopy.h"
#include "harness/ScratchHome.h"
#include "platform/FileTimes.h"
#include "platform/PlainFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;
using Use = FolderHold::Use;
using Refusal = FolderHold::Refusal;

struct FolderHolds : ::testing::Test
{
    const juce::File folder = scratchFile ("Reel");
    const juce::File holdFile = folder.getChildFile (FolderHold::fileName);

    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }

    /** What a hold asked for now meets, and how long it took to find out. */
    static std::pair<Refusal, std::chrono::milliseconds> tryToHold (const juce::File& place, Use use)
    {
        const auto start = std::chrono::steady_clock::now();
        const FolderHold hold (place, use);
        return { hold.getRefusal(),
                 std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::steady_clock::now() - start) };
    }
};

TEST_F (FolderHolds, KeepAFolderFromOtherProgramsAtOnceUntilTheHolderEndsHoweverItEnds)
{
    for (const auto killed : { false, true })
    {
        SCOPED_TRACE (killed ? "killed" : "quit");
        OtherCopy other (folder);
        ASSERT_TRUE (other.isHolding());

        for (const auto use : { Use::sole, Use::shared })
        {
            const auto [refusal, waited] = tryToHold (folder, use);
            EXPECT_EQ (refusal, Refusal::heldAlone);
            EXPECT_LT (waited, 200ms);
        }

        killed ? other.kill() : other.quit();
        const FolderHold mine (folder, Use::sole);
        EXPECT_TRUE (mine.isHeld());
        EXPECT_FALSE (OtherCopy (folder).isHolding());
        EXPECT_FALSE (OtherCopy (folder, Use::shared).isHolding());
    }
}

TEST_F (FolderHolds, ShareAFolderWithReadersAndWaitOnlyAMomentForThemToFinish)
{
    OtherCopy reader (folder, Use::shared);
    ASSERT_TRUE (reader.isHolding());
    EXPECT_EQ (tryToHold (folder, Use::shared).first, Refusal::none);

    const auto [refusal, waited] = tryToHold (folder, Use::sole);
    EXPECT_EQ (refusal, Refusal::inUse);
    EXPECT_GE (waited, 900ms);
    EXPECT_LT (waited, 3000ms);

    std::thread finishing (
        [&]
        {
            std::this_thread::sleep_for (300ms);
            reader.quit();
        });

    EXPECT_EQ (tryToHold (folder, Use::sole).first, Refusal::none) << "not taken once the reader had finished";
    finishing.join();
}

TEST_F (FolderHolds, NestWithinOneProgramOnAnyThreadAndGrowFromSharedToSoleAndBack)
{
    {
        const FolderHold reading (folder, Use::shared);

        {
            const FolderHold working (folder, Use::sole);
            EXPECT_TRUE (working.isHeld());

            std::thread ([&] { EXPECT_TRUE (FolderHold (folder, Use::sole).isHeld()); }).join();
            EXPECT_FALSE (OtherCopy (folder, Use::shared).isHolding());
        }

        EXPECT_TRUE (reading.isHeld());
        EXPECT_TRUE (OtherCopy (folder, Use::shared).isHolding()) << "still held alone after the sole hold went";
        EXPECT_FALSE (OtherCopy (folder, Use::sole).isHolding()) << "the shared hold went with the sole one";
    }

    EXPECT_TRUE (OtherCopy (folder).isHolding());
}

TEST_F (FolderHolds, TellAFolderPutInThePlaceOfTheHeldOneFromIt)
{
    const FolderHold mine (folder, Use::sole);
    ASSERT_TRUE (folder.moveFileTo (folder.getSiblingFile ("Moved")) && folder.createDirectory());

    OtherCopy other (folder);
    ASSERT_TRUE (other.isHolding());
    EXPECT_EQ (tryToHold (folder, Use::sole).first, Refusal::heldAlone);
    EXPECT_EQ (tryToHold (folder.getSiblingFile ("Moved"), Use::sole).first, Refusal::none);
}

TEST_F (FolderHolds, WriteOnlyTheirOwnFileAndKeepTheFolderTime)
{
    const auto then = juce::Time (2024, 0, 2, 3, 4, 5);
    ASSERT_TRUE (setModificationTime (folder, then));

    EXPECT_TRUE (FolderHold (folder, Use::shared, false).isHeld());
    EXPECT_FALSE (holdFile.exists()) << "a folder that nobody has held was written to";

    EXPECT_TRUE (FolderHold (folder, Use::sole).isHeld());
    EXPECT_EQ (lookAt (holdFile).kind, FileKind::file);
    EXPECT_EQ (modificationTimeOf (folder), then);

    // A folder that cannot take the file is held by this program alone.
    ASSERT_TRUE (holdFile.deleteFile());
    chmod (folder.getFullPathName().toRawUTF8(), 0555);
    EXPECT_TRUE (FolderHold (folder, Use::sole).isHeld());
    chmod (folder.getFullPathName().toRawUTF8(), 0755);
}

TEST_F (FolderHolds, RefuseAFileInTheirPlaceThatIsNoPlainFileAndLeaveItAlone)
{
    const auto outside = scratchFile ("precious.txt");
    ASSERT_TRUE (outside.replaceWithText ("mine"));

    const std::vector<std::pair<const char*, std::function<bool()>>> plants {
        { "link", [&] { return outside.createSymbolicLink (holdFile, true); } },
        { "dangling link", [&] { return scratchFile ("nowhere").createSymbolicLink (holdFile, true); } },
        { "FIFO", [&] { return mkfifo (holdFile.getFullPathName().toRawUTF8(), 0644) == 0; } },
        { "folder", [&] { return holdFile.createDirectory().wasOk(); } },
    };

    for (const auto& [kind, plant] : plants)
    {
        SCOPED_TRACE (kind);
        ASSERT_TRUE (plant());

        for (const auto use : { Use::sole, Use::shared })
            EXPECT_EQ (tryToHold (folder, use).first, Refusal::notPlain);

        EXPECT_EQ (FolderHold (folder, Use::shared, false).getRefusal(), Refusal::notPlain);
        EXPECT_EQ (outside.loadFileAsString(), "mine");
        EXPECT_FALSE (scratchFile ("nowhere").exists());
        ASSERT_TRUE (holdFile.deleteRecursively());
    }
}
} // namespace
} // namespace corvan::test
