/*
 * Takes one sound all the way through the running program: a generated stereo file is imported,
 * printed to tape, mixed down and exported as stems, and the written files are then measured. The
 * program is steered by fixed points in its window, and a panel counts as open when the colour at
 * one of its points is right. The steps build on each other, since both exports need the tape that
 * the import has filled.
 */
#include "harness/ScratchHome.h"
#include "harness/Signals.h"
#include "journeys/Program.h"
#include "reels/ReelLibrary.h"
#include "support/AudioFiles.h"

#include <gtest/gtest.h>

#include <thread>

namespace corvan::test
{
namespace
{
constexpr int importAudio = 2, bounceMix = 3;
constexpr juce::Point firstListedFile (110, 93), printToTape (1015, 785), offlineExport (884, 646),
    exportStems (1036, 646);
constexpr juce::Point onImportPanel (960, 745), onExportPanel (800, 720);

/** Where the chooser's list lay, beside the import panel. */
constexpr juce::Point besideImportPanel (730, 580);
const juce::Colour chooserList (0xff151515);

// Returns when the import panel has gone, so the caller can start an export straight away.
void importFirstFile (Program& program)
{
    program.chooseFromMenu (Menu::file, { importAudio });
    program.expectWindow ("Import Audio");

    // The chooser fills its list in the background.
    const auto isChosen = [&]
    {
        program.click (firstListedFile);
        program.press ({ "Return" });
        return ! program.hasWindow ("Import Audio");
    };

    waitUntil ("the choice of a file", isChosen);
    program.watchWindow ("QVZ Corvan - Song");

    const auto showsPanel = [&] { return program.showsColour (onImportPanel, juce::Colour (0xff222222)); };
    waitUntil ("the import panel", showsPanel);

    // The chooser has left no picture of itself on the face.
    std::this_thread::sleep_for (1s);
    EXPECT_FALSE (program.showsColour (besideImportPanel, chooserList));

    program.expectWindow ("QVZ Corvan - Song");
    program.click (printToTape);
    program.expectWindow ("QVZ Corvan - Song*");

    // The reel counts as changed before the import is over, perhaps even before its progress window shows.
    waitUntil ("the end of the import", std::not_fn (showsPanel));
}

void exportAsProposed (Program& program, juce::Point<int> key, const juce::String& chooserTitle)
{
    // An export does not save the reel, so the asterisk is still there when this runs a second
    // time.
    program.expectWindow ("QVZ Corvan - Song*");
    program.chooseFromMenu (Menu::file, { bounceMix });
    waitUntil ("the export panel", [&] { return program.showsColour (onExportPanel, juce::Colour (0xff2b2b2b)); });
    program.click (key);
    program.answer (chooserTitle, 0);
}

/** Of the seconds that the imported file covers. */
double toneIn (const juce::File& file, int channel, double hz)
{
    // value throws if the file could not be read, which ends the test here.
    const auto clip = readAudioFile (file).value();
    // Five seconds at the reel's 48 kHz are 240,000 frames. The stretch up to 0.9 s must be
    // silent, and the tone is measured from 1.5 s to 2.5 s.
    EXPECT_EQ (clip.samples.getNumSamples(), 5 * 48000) << file.getFileName();
    EXPECT_LT (rmsOf (between (channelOf (clip.samples, channel), 0.1, 0.9, clip.sampleRate)), 0.005);

    const auto tone = between (channelOf (clip.samples, channel), 1.5, 2.5, clip.sampleRate);
    // The peak of a sine is its RMS times the root of two: 0.177 gives 0.25. A pitch 3 Hz or more
    // off returns 0.0, so the caller's check of the level fails for a wrong pitch too.
    return std::abs (pitchOf (tone, clip.sampleRate) - hz) < 3.0 ? rmsOf (tone) * std::sqrt (2.0) : 0.0;
}

TEST (TransferJourney, AFileIsImportedMixedDownAndExportedAsStems)
{
    const ReelLibrary library;
    const auto reel = library.folderOf ("Song");
    const auto source = scratchFile ("A take.flac").getFullPathName();

    ASSERT_TRUE (library.createNewReel ("Song", { 8, 48000.0, 300.0 }));
    // The sides differ in pitch, so swapped or mixed channels show. The file's rate differs from
    // the reel's: played unconverted, 440 Hz would come out near 479 Hz.
    runTool ("sox",
             { "-n", "-r", "44100", "-c", "2", source, "synth", "2", "sine", "440", "sine", "660", "vol", "0.25" });

    Program program (reel.getChildFile ("Song.reel"));
    program.expectWindow ("QVZ Corvan - Song");
    importFirstFile (program);
    exportAsProposed (program, offlineExport, "Export Mix");
    program.answer ("Export Complete", 0);
    exportAsProposed (program, exportStems, "Select Destination Folder for Stems");
    program.answer ("Stems Exported", 0);

    const auto mix = reel.getChildFile ("Bounces/Song - Mixdown.wav");
    EXPECT_NEAR (toneIn (mix, 0, 440.0), 0.25, 0.04);
    EXPECT_NEAR (toneIn (mix, 1, 660.0), 0.25, 0.04);

    const auto stems = reel.getChildFile ("Stems_Song");
    EXPECT_EQ (stems.getNumberOfChildFiles (juce::File::findFiles), 10);
    // The file's left side is expected on the left of the first track's stem, its right side on
    // the right of the second's.
    EXPECT_NEAR (toneIn (stems.getChildFile ("01_Track_1.wav"), 0, 440.0), 0.25, 0.04);
    EXPECT_NEAR (toneIn (stems.getChildFile ("02_Track_2.wav"), 1, 660.0), 0.25, 0.04);
}
} // namespace
} // namespace corvan::test
