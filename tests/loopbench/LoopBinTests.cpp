/*
 * Saves, loads, removes and imports loops through LoopBin, then checks the files in its folder
 * together with the name that the bin reports. The fixture gives the primary bench a loop with 300
 * Hz in its first channel and 700 Hz in its second, so a loop that reaches another bench is
 * recognised by its pitch. The last test needs no bin and reads audio files straight into buffers.
 */
#include "Benches.h"
#include "harness/ScratchHome.h"
#include "loopbench/LoopAudioFile.h"
#include "loopbench/LoopBin.h"
#include "loopbench/LoopPreset.h"
#include "platform/UserFolders.h"
#include "support/AudioFiles.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
struct Bin : testing::Test
{
    Bin() { rack.loadTones (rack.primary, 1.0, 300.0, 700.0); }

    juce::File folder() const { return settingsFolder().getChildFile ("Presets/LoopBin"); }

    juce::StringArray filesInBin() const
    {
        juce::StringArray names;

        for (const auto& file : folder().findChildFiles (juce::File::findFiles, false))
            names.add (file.getFileName());

        // A folder is listed in no particular order, so the names are sorted, ignoring case,
        // before they are compared with a fixed list.
        names.sort (true);
        return names;
    }

    // Must stay above bin, which is built on the rack's primary bench: members are created in this
    // order and destroyed in reverse.
    BenchRack rack;
    LoopBin bin { rack.primary };
};

TEST_F (Bin, SavesLoopsThatAnotherBenchLoadsBack)
{
    EXPECT_EQ (bin.getKeyCaption(), "LOOP BIN");
    EXPECT_EQ (bin.getSuggestedName(), "My Loop");

    ASSERT_TRUE (bin.save ("  Beat 1 ").wasOk());
    EXPECT_EQ (filesInBin(), juce::StringArray ("Beat 1.xml"));
    EXPECT_EQ (bin.getKeyCaption(), "Beat 1");
    EXPECT_EQ (bin.getSuggestedName(), "Beat 1");

    auto& other = rack.openExtra();
    LoopBin otherBin (other);
    // Default is offered first although the folder holds no file for it, and the new file is seen
    // by a bin that did not save it.
    EXPECT_EQ (otherBin.getStore().list(), juce::StringArray ("Default", "Beat 1"));
    ASSERT_TRUE (otherBin.load ("Beat 1").wasOk());
    EXPECT_NEAR (pitchOf (channelOf (other.state.copyLoop(), 1), 48000.0), 700.0, 0.5);
    EXPECT_EQ (otherBin.getLoopName(), "Beat 1");

    // Moved off its default so that loading Default has something to undo: 6 goes back to 1. The
    // loop itself is dropped through a request flag, and the flag is what is checked.
    other.state.drive = 6.0f;
    ASSERT_TRUE (otherBin.load ("Default").wasOk());
    EXPECT_EQ (other.state.drive, 1.0f);
    EXPECT_TRUE (other.state.clearRequest);
    // Default is not suggested as a name, since save() refuses it.
    EXPECT_EQ (otherBin.getSuggestedName(), "My Loop");

    EXPECT_TRUE (otherBin.load ("Missing").failed());
    EXPECT_EQ (otherBin.getLoopName(), "Default");

    // Removing the loop that the bench has loaded also takes its name away, and the bin falls back
    // to Default.
    ASSERT_TRUE (bin.remove ("Beat 1").wasOk());
    EXPECT_TRUE (filesInBin().isEmpty());
    EXPECT_EQ (bin.getLoopName(), "Default");
}

TEST_F (Bin, KeepsEveryNameInsideTheBin)
{
    for (const auto* typed : { "../../Escaped", "~/Home", "a/b\\c", "Beat: 1?" })
        EXPECT_TRUE (bin.save (typed).wasOk()) << typed;

    // Slashes, backslash, tilde, colon and question mark are dropped and the dots stay, so
    // "../../Escaped" becomes "....Escaped" and "a/b\c" becomes "abc".
    EXPECT_EQ (filesInBin(), juce::StringArray ("....Escaped.xml", "abc.xml", "Beat 1.xml", "Home.xml"));
    EXPECT_EQ (bin.getLoopName(), "Beat 1");
    // Two levels above Presets/LoopBin is the settings folder, which is where "../../Escaped"
    // would have landed as a path.
    EXPECT_EQ (settingsFolder().findChildFiles (juce::File::findFiles, false).size(), 0);

    EXPECT_TRUE (bin.save ("   ").failed());
    EXPECT_TRUE (bin.save ("Default").failed());
}

TEST_F (Bin, ReportsAFailedSaveAndKeepsTheNameItHad)
{
    ASSERT_TRUE (bin.save ("First").wasOk());
    rack.primary.state.drive = 3.0f;
    const auto groove = scratchFile ("Groove.xml");
    ASSERT_TRUE (writeXmlFile (groove, *createLoopPresetXml (rack.primary.state)).wasOk());
    ASSERT_TRUE (folder().deleteRecursively());
    // A plain file now has the folder's name, so nothing can be written below it. The groove file
    // was made beforehand, with a drive of 3, and lies outside the bin.
    ASSERT_TRUE (folder().replaceWithText ("in the way"));

    const auto saved = bin.save ("Second");
    EXPECT_TRUE (saved.failed());
    EXPECT_TRUE (saved.getErrorMessage().startsWith ("The loop could not be saved."));
    EXPECT_EQ (bin.getLoopName(), "First");

    // A loop file that cannot be kept in the bin still reaches the bench.
    rack.primary.state.drive = 7.0f;
    const auto imported = bin.importLoopFile (groove);
    // The optional tells whether the file was a loop that could be loaded, and the Result inside
    // it whether the copy into the bin worked. The drive going from 7 to 3 shows that the loading
    // took place.
    ASSERT_TRUE (imported.has_value());
    EXPECT_TRUE (imported->getErrorMessage().startsWith ("The loop was loaded, but could not be copied"));
    EXPECT_FLOAT_EQ (rack.primary.state.drive, 3.0f);
    EXPECT_EQ (bin.getLoopName(), "First");
}

TEST_F (Bin, ImportsLoopFilesUnderFreeNamesAndLeavesOtherFilesAlone)
{
    const auto groove = scratchFile ("Groove.xml");
    ASSERT_TRUE (writeXmlFile (groove, *createLoopPresetXml (rack.primary.state)).wasOk());

    auto& other = rack.openExtra();
    LoopBin otherBin (other);

    // isLoopFile() looks at the extension, in either case, so both files pass it. The import then
    // turns them down for what they hold: a foreign root tag and XML that breaks off.
    for (const auto& [file, contents] : { std::pair { scratchFile ("Theme.xml"), "<PRESET drive=\"3\"/>" },
                                          { scratchFile ("Broken.XML"), "<LoopPreset" } })
    {
        ASSERT_TRUE (file.replaceWithText (contents));
        EXPECT_TRUE (LoopBin::isLoopFile (file));
        EXPECT_FALSE (otherBin.importLoopFile (file).has_value());
    }

    EXPECT_EQ (otherBin.getKeyCaption(), "LOOP BIN");
    EXPECT_FALSE (LoopBin::isLoopFile (scratchFile ("Groove.wav")));

    ASSERT_TRUE (otherBin.importLoopFile (groove)->wasOk());
    ASSERT_TRUE (otherBin.importLoopFile (groove)->wasOk());

    // The second import finds Groove.xml taken and becomes "Groove 2". It sorts first because a
    // space comes before a dot.
    EXPECT_EQ (filesInBin(), juce::StringArray ("Groove 2.xml", "Groove.xml"));
    EXPECT_EQ (otherBin.getKeyCaption(), "Groove 2");
    EXPECT_NEAR (pitchOf (channelOf (other.state.copyLoop(), 0), 48000.0), 300.0, 0.5);
}

TEST (LoopAudioImport, ReadsTwoChannelsAtTheBenchRateAndNoMoreThanTheFileHolds)
{
    // Tones fill the first two channels and the other four are silent, so the result shows which
    // two were kept.
    juce::AudioBuffer<float> six (6, 48000);
    six.clear();
    six.copyFrom (0, 0, sine (440.0, 1.0, 48000.0).data(), 48000);
    six.copyFrom (1, 0, sine (880.0, 1.0, 48000.0).data(), 48000);
    ASSERT_TRUE (writeWavFile (scratchFile ("six.wav"), six, 48000.0, 16).wasOk());

    const auto converted = importLoopAudio (scratchFile ("six.wav"), 44100.0);
    ASSERT_TRUE (converted.has_value());
    EXPECT_EQ (converted->getNumChannels(), 2);
    // One second stays one second: 48000 frames at 48 kHz become 44100 at 44.1 kHz, and the
    // pitches must not move.
    EXPECT_EQ (converted->getNumSamples(), 44100);
    EXPECT_NEAR (pitchOf (channelOf (*converted, 0), 44100.0), 440.0, 0.5);
    EXPECT_NEAR (pitchOf (channelOf (*converted, 1), 44100.0), 880.0, 0.5);

    const auto same = importLoopAudio (scratchFile ("six.wav"), 48000.0);
    EXPECT_EQ (same->getNumSamples(), 48000);
    // The file has 16 bits, whose step of 1 / 32768 is about 0.00003 and so lies within the
    // tolerance.
    EXPECT_NEAR (same->getSample (0, 1000), six.getSample (0, 1000), 1.0e-4);

    // Cut off in the middle, it still claims the whole second in its header.
    const auto halfSize = scratchFile ("six.wav").getSize() / 2;
    {
        // The stream opens the existing file without emptying it, and truncate() cuts at the
        // position just set. The block closes the stream before the file is read again.
        juce::FileOutputStream cut (scratchFile ("six.wav"));
        ASSERT_TRUE (cut.setPosition (halfSize) && cut.truncate().wasOk());
    }
    // Half of the 48000 frames, less the few that the header's own bytes cost, hence the tolerance
    // of 10.
    EXPECT_NEAR (importLoopAudio (scratchFile ("six.wav"), 48000.0)->getNumSamples(), 24000, 10);

    ASSERT_TRUE (scratchFile ("text.wav").replaceWithText ("not audio"));
    EXPECT_FALSE (importLoopAudio (scratchFile ("text.wav"), 48000.0).has_value());
    EXPECT_FALSE (importLoopAudio (scratchFile ("missing.wav"), 48000.0).has_value());
}
} // namespace
} // namespace corvan::test
