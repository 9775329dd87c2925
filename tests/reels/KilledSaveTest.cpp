#include "SavedReel.h"

#include "harness/ReadOnlyFolder.h"

#include "reels/Shelf.h"
#include "reels/TrackFiles.h"
#include "support/BlockText.h"
#include "support/CommitJournal.h"
#include "support/XmlFiles.h"

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace corvan::test
{
namespace
{
using Versions = std::vector<int>;

int thousandths (float value)
{
    return juce::roundToInt (value * 1000.0f);
}

/** Saves of "Song" that each put a version number of their own into every file, and are killed part-way. */
class KilledSave : public SavedReel
{
protected:
    static constexpr std::array savedFiles { "track_1.wav", "track_2.wav", "automation.xml", "defects.gz",
                                             "settings.xml" };

    /** As the pitch of both takes, the name of track 1, the first cell of its lane and of its defects. */
    void makeVersion (int version)
    {
        const auto fraction = (float) version / 1000.0f;

        for (const auto track : { 0, 1 })
            recordTake (track, version);

        engine.parameters.setTrackName (0, juce::String (version));
        engine.automation.fillLane (0, std::vector { fraction });
        engine.reel.track (0).getDefects().set (0, 0, fraction);
    }

    /** Read from the files themselves, -1 for one that is missing or unreadable. */
    Versions versionsInFiles (ReelSaveSlot slot) const
    {
        const auto folder = slotFolderOf (song, slot);
        Versions versions { takeInFile (0, slot), takeInFile (1, slot) };

        const auto settings = readXmlFile (settingsFileIn (folder));
        versions.push_back (settings != nullptr ? settings->getIntAttribute ("TrackName_1", -1) : -1);

        const auto automation = readXmlFile (automationFileIn (folder));
        const auto* lane = automation != nullptr ? automation->getChildByAttribute ("id", "0") : nullptr;
        const auto cells = lane != nullptr ? fromBlockText (lane->getStringAttribute ("data")) : std::nullopt;
        versions.push_back (cells && cells->getSize() >= sizeof (float)
                                ? thousandths (static_cast<const float*> (cells->getData())[0])
                                : -1);

        Reel defects;
        EXPECT_TRUE (defects.replaceTape (1, rate, 4096));
        readDefects (defectsFileIn (folder), defects);
        versions.push_back (thousandths (defects.track (0).getDefects().get (0, 0)));
        return versions;
    }

    /** The same, as the engine has them once the slot is open. */
    Versions versionsOnOpen (ReelSaveSlot slot)
    {
        EXPECT_THAT (session.loadSlot (slot), Succeeded());
        return { takeOnTape (0), takeOnTape (1), engine.parameters.getTrackName (0).getIntValue(),
                 thousandths (engine.automation.copyLane (0)[0]),
                 thousandths (engine.reel.track (0).getDefects().get (0, 0)) };
    }

    static testing::Matcher<Versions> wholly (int former, int latter)
    {
        const auto numFiles = savedFiles.size();
        return testing::AnyOf (Versions (numFiles, former), Versions (numFiles, latter));
    }
};

/** Where a save is killed: while it writes its n-th file, or right after the n-th step of its commit. */
struct Moment
{
    bool isWhileWriting;
    int count;
};

/** Runs the save in a process of its own, and kills that at the moment. True when it ran to its end first. */
bool killSave (const ReelSession::PendingSave& save, const juce::File& folder, Moment moment)
{
    const auto child = fork();

    if (child == 0)
    {
        if (! moment.isWhileWriting)
            setCommitProbe (
                [stepsLeft = moment.count] (CommitStep) mutable
                {
                    if (--stepsLeft == 0)
                        raise (SIGKILL);
                });

        _exit (save().wasOk() ? 0 : 1);
    }

    const auto hasCome = [&]
    {
        return moment.isWhileWriting
               && folder.getNumberOfChildFiles (juce::File::findFiles, ".unfinished-*") > moment.count;
    };

    // The child can hang on a lock that another thread held at the fork.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (30);
    auto status = 0;

    while (waitpid (child, &status, WNOHANG) == 0)
    {
        if (hasCome() || std::chrono::steady_clock::now() > deadline)
        {
            kill (child, SIGKILL);
            waitpid (child, &status, 0);
        }
    }

    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}

TEST_F (KilledSave, LeavesTheMainAndTheRecoveryCopyEachWholeAtEveryMoment)
{
    std::vector<Moment> moments;

    for (int file = 0; file < (int) savedFiles.size(); ++file)
        moments.push_back ({ true, file });

    for (const auto slot : { ReelSaveSlot::main, ReelSaveSlot::recovery })
    {
        const auto isMain = slot == ReelSaveSlot::main;
        const auto former = isMain ? 100 : 200;
        auto hasRunToItsEnd = false;

        for (int moment = 0; ! hasRunToItsEnd; ++moment)
        {
            const auto [isWhileWriting, count] = moment < (int) moments.size()
                                                     ? moments[(std::size_t) moment]
                                                     : Moment { false, moment - (int) moments.size() + 1 };

            for (const auto isTapeRoomFirst : { true, false })
            {
                SCOPED_TRACE (testing::Message() << "slot " << (int) slot << (isWhileWriting ? ", file " : ", step ")
                                                 << count << (isTapeRoomFirst ? ", tape room first" : ""));
                makeVersion (100);
                ASSERT_THAT (session.saveReel(), Succeeded());
                makeVersion (200);
                ASSERT_THAT (session.saveReel (ReelSaveSlot::recovery), Succeeded());
                makeVersion (300);

                const auto hasRun =
                    killSave (session.prepareSave (slot), slotFolderOf (song, slot), { isWhileWriting, count });
                hasRunToItsEnd = hasRun && ! isWhileWriting;

                if (! isTapeRoomFirst)
                {
                    EXPECT_THAT (versionsOnOpen (slot), wholly (former, 300));
                    EXPECT_THAT (versionsInFiles (slot), wholly (former, 300));
                }
                else
                {
                    // Then the crash-recovery question, and then the reel is opened.
                    std::ignore = buildReelInfoCards (library.getLibraryFolder());
                    EXPECT_THAT (versionsInFiles (ReelSaveSlot::main), wholly (100, isMain ? 300 : 100));

                    if (isReelFolder (slotFolderOf (song, ReelSaveSlot::recovery)))
                        EXPECT_THAT (versionsInFiles (ReelSaveSlot::recovery), wholly (200, isMain ? 200 : 300));

                    const auto isOffered = hasNewerRecovery (song);

                    if (isOffered)
                        EXPECT_THAT (versionsOnOpen (ReelSaveSlot::recovery), wholly (200, isMain ? 200 : 300));

                    const auto main = versionsOnOpen (ReelSaveSlot::main);
                    EXPECT_THAT (main, wholly (100, isMain ? 300 : 100));
                    EXPECT_TRUE (isOffered || main[0] == 300);
                }

                EXPECT_EQ (song.findChildFiles (juce::File::findFilesAndDirectories, true, ".*").size(), 0u);
            }
        }
    }
}
TEST_F (KilledSave, AnOpenRefusesACopyWhoseCutShortSaveCannotBeCompleted)
{
    const auto crashed = song.getSiblingFile ("Crashed");
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());
    makeVersion (300);

    // What the disk holds when the power fails after the first file has taken its place.
    setCommitProbe (
        [&, isCopied = false] (CommitStep step) mutable
        {
            if (step == CommitStep::moved && ! std::exchange (isCopied, true))
                ASSERT_TRUE (song.copyDirectoryTo (crashed));
        });
    ASSERT_THAT (session.saveReel(), Succeeded());
    setCommitProbe ({});
    ASSERT_TRUE (song.deleteRecursively() && crashed.moveFileTo (song));
    ASSERT_EQ (versionsInFiles (ReelSaveSlot::main)[0], 300);
    ASSERT_EQ (versionsInFiles (ReelSaveSlot::main)[1], 100);

    makeVersion (500);

    {
        // As on a disk that comes back read-only after the crash.
        const ReadOnlyFolder readOnly (song);
        const auto opened = session.loadReel (song);
        EXPECT_FALSE (opened.wasOk());
        EXPECT_THAT (opened.getErrorMessage().toStdString(), testing::HasSubstr ("Permission denied"));
        EXPECT_EQ (takeOnTape (0), 500);
        EXPECT_EQ (takeOnTape (1), 500);
    }

    EXPECT_THAT (versionsOnOpen (ReelSaveSlot::main), wholly (100, 300));
}
/** Each name in the folder with its kind, and a checksum of each plain file, which is all that is read. */
std::map<juce::String, juce::String> namesIn (const juce::File& folder)
{
    std::map<juce::String, juce::String> names;

    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
    {
        struct stat facts
        {
        };
        lstat (child.getFullPathName().toRawUTF8(), &facts);
        juce::MemoryBlock bytes;

        if (S_ISREG (facts.st_mode))
            child.loadFileAsData (bytes);

        names[child.getFileName()] = juce::String ((int) (facts.st_mode & S_IFMT)) + " "
                                     + juce::String ((juce::int64) std::hash<std::string_view>() (
                                         { static_cast<const char*> (bytes.getData()), bytes.getSize() }));
    }

    return names;
}

TEST_F (KilledSave, NeitherTheTapeRoomNorAnOpenObeysAJournalThatTheProgramDidNotWrite)
{
    makeVersion (100);
    ASSERT_THAT (session.saveReel(), Succeeded());

    const auto libraryFolder = library.getLibraryFolder();
    const auto stagedName = ".unfinished-" + juce::String::repeatedString ("ab", 16);
    const juce::MemoryBlock staged (100, true);
    const auto stagedCrc = crc32 (crc32 (0, nullptr, 0), static_cast<const Bytef*> (staged.getData()), 100);

    // What would replace track 1 with those 100 bytes, if anything followed the link to it.
    const auto elsewhere = libraryFolder.getSiblingFile ("journal");
    ASSERT_TRUE (elsewhere.replaceWithText (
        "QVZ Corvan commit journal, format 1\r\n" + juce::String::repeatedString ("1", 32) + "\r\n" + stagedName
        + "\ttrack_1.wav\t100\t" + juce::String::toHexString ((juce::int64) stagedCrc).paddedLeft ('0', 8) + "\r\n"));

    const std::vector<std::pair<const char*, std::function<void (const juce::File&)>>> journals {
        { "garbage", [] (const juce::File& folder)
          { ASSERT_TRUE (folder.getChildFile (".corvan-commit").replaceWithText ("\x7f\x01 ;-)")); } },
        { "the last release's",
          [&] (const juce::File& folder)
          {
              ASSERT_TRUE (folder.getChildFile (".journal").replaceWithText (".unfinished-x\ttrack_1.wav"));
              ASSERT_TRUE (folder.getChildFile (".unfinished-x").replaceWithData (staged.getData(), staged.getSize()));
          } },
        { "foreign text", [] (const juce::File& folder)
          { ASSERT_TRUE (folder.getChildFile (".corvan-commit").replaceWithText ("Notes for the session\r\n")); } },
        { "a link", [&] (const juce::File& folder)
          { ASSERT_TRUE (elsewhere.createSymbolicLink (folder.getChildFile (".corvan-commit"), true)); } },
        { "/dev/zero",
          [] (const juce::File& folder) {
              ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (folder.getChildFile (".corvan-commit"), true));
          } },
        { "a FIFO", [] (const juce::File& folder)
          { ASSERT_EQ (mkfifo (folder.getChildFile (".corvan-commit").getFullPathName().toRawUTF8(), 0666), 0); } },
        { "oversized",
          [&] (const juce::File& folder)
          {
              ASSERT_TRUE (
                  folder.getChildFile (".corvan-commit")
                      .replaceWithText (elsewhere.loadFileAsString() + juce::String::repeatedString ("\r\n", 1 << 16)));
          } },
    };

    // The shelf's layout is written at the first reading.
    std::ignore = buildReelInfoCards (libraryFolder);

    for (const auto& [what, plant] : journals)
    {
        for (const auto& folder : { song, libraryFolder })
        {
            SCOPED_TRACE (testing::Message() << what << (folder == song ? " in the reel" : " in the library"));
            plant (folder);

            // Beside a journal that may be the program's but cannot be trusted, even what looks like a left-over stays.
            if (! folder.getChildFile (".journal").exists())
                ASSERT_TRUE (folder.getChildFile (stagedName).replaceWithData (staged.getData(), staged.getSize()));

            const auto before = namesIn (song), libraryBefore = namesIn (libraryFolder);

            // The tape room at the next start, and then the reel is opened.
            std::ignore = buildReelInfoCards (libraryFolder);
            makeVersion (500);

            if (session.loadReel (song).wasOk())
                EXPECT_EQ (takeOnTape (0), 100);

            EXPECT_EQ (namesIn (song), before);
            EXPECT_EQ (namesIn (libraryFolder), libraryBefore);
            EXPECT_EQ (versionsInFiles (ReelSaveSlot::main), Versions (savedFiles.size(), 100));

            for (const auto& name : { juce::String (".corvan-commit"), juce::String (".journal"),
                                      juce::String (".unfinished-x"), stagedName })
                folder.getChildFile (name).deleteRecursively();
        }
    }
}
} // namespace
} // namespace corvan::test
