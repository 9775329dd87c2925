#include "harness/Signals.h"
#include "journeys/FacePlaces.h"
#include "journeys/Program.h"
#include "reels/ReelLibrary.h"
#include "support/AudioFiles.h"

#include <gtest/gtest.h>

#include <thread>

namespace corvan::test
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int musicalKeyboard = 7;

/** In the plug-in library's menu, after its one item above the built-in instruments, which come by type. */
constexpr int tinePiano = 10;

/** The rack begins with the title of its instruments, and an empty rack has only the key that loads one below it. */
constexpr int loadKeyMiddle = 47;

/** Within the question that routes an instrument, and within the Musical Keyboard window from its right edge. */
constexpr juce::Point destinationList (248, 118), globalTypingFromRight (-210, 22);

/** The typing keys start at the C of octave 4, and the seventh white key is B. */
constexpr auto noteKey = "j";
const auto noteHz = 440.0 * std::pow (2.0, 2.0 / 12.0);

juce::Point<int> loadInstrumentKey()
{
    return placeOnConsole (
        [] (const geometry::ConsoleLayout& layout)
        { return layout.rack.getPosition() + juce::Point (layout.rack.getWidth() / 2, loadKeyMiddle); });
}

/** Each track offers its own mono route and then, but for the last, a stereo route with the next track. */
int stepsToMonoRoute (int track)
{
    return 1 + 2 * track;
}

void repeat (juce::StringArray& keys, const juce::String& key, int count)
{
    while (--count >= 0)
        keys.add (key);
}

/** Where the take begins: the first sample that comes near the loudest. */
double onsetOf (Samples take)
{
    const auto threshold = 0.1f * peakOf (take);
    const auto found =
        std::ranges::find_if (take, [threshold] (float sample) { return std::abs (sample) > threshold; });
    return (double) std::distance (take.begin(), found) / sampleRate;
}

TEST (InstrumentJourney, ABuiltInPianoPlayedOnTheComputerKeysIsRecordedAtThePitchOfItsNote)
{
    using geometry::StripLayout;
    constexpr auto track = 2;
    const juce::String title ("QVZ Corvan - Keys");

    const ReelLibrary library;
    ASSERT_TRUE (library.createNewReel ("Keys", { 8, sampleRate, 300.0 }));
    const auto folder = library.folderOf ("Keys");

    Program program (folder.getChildFile ("Keys" + juce::String (pointerExtension)));
    program.expectWindow (title);

    // A click that comes while the reel is still opening is lost.
    const auto opensLibrary = [&]
    {
        program.click (loadInstrumentKey());
        std::this_thread::sleep_for (500ms);
        return program.hasWindow ("menu");
    };

    waitUntil ("the plug-in library", opensLibrary);
    juce::StringArray keys;
    repeat (keys, "Down", 1 + tinePiano);
    keys.add ("Return");
    program.press (keys);

    // The list opens on its first entry, which routes nothing.
    program.expectWindow ("Route Instrument");
    program.click (destinationList);
    waitUntil ("the destinations", [&] { return program.hasWindow ("menu"); });
    keys.clear();
    repeat (keys, "Down", stepsToMonoRoute (track));
    keys.add ("Return");
    program.press (keys);
    waitUntil ("the end of the list", [&] { return ! program.hasWindow ("menu"); });

    // The list keeps the focus, but the Return key answers the question and leaves the list shut.
    program.press ({ "Return" });
    program.waitUntilGone ("Route Instrument");

    program.expectWindow ("QVZ Tessit Piano");
    EXPECT_FALSE (program.hasWindow ("menu")) << program.describeWindows();
    program.closeWindow();
    program.waitUntilGone ("QVZ Tessit Piano");

    program.expectWindow (title + "*");
    program.chooseFromMenu (Menu::tools, { musicalKeyboard });
    program.expectWindow ("Musical Keyboard");
    program.click (globalTypingFromRight.translated (focusedWindowSize().getWidth(), 0));
    program.closeWindow();
    program.waitUntilGone ("Musical Keyboard");

    program.expectWindow (title + "*");
    program.click (placeOf (&StripLayout::arm, track));
    program.press ({ "r", "space" });

    // A note taken while the tape is still coming up to speed plays back sharp.
    std::this_thread::sleep_for (2s);
    program.hold (noteKey, 2s);

    // For the note to fade after its key is let go.
    std::this_thread::sleep_for (1s);
    program.press ({ "space" });

    // After the take the track is disarmed and turned to its tape: a change that a save coming sooner leaves unsaved.
    const auto isSaved = [&]
    {
        program.press ({ "ctrl+s" });
        std::this_thread::sleep_for (1s);
        return program.hasWindow (title);
    };

    waitUntil ("the saved reel", isSaved);

    const auto take = readAudioFile (trackFileIn (folder, track));
    ASSERT_TRUE (take.has_value());

    const auto samples = channelOf (take->samples);
    ASSERT_GT (peakOf (samples), 0.05f);

    const auto onset = onsetOf (samples);
    const auto note = between (samples, onset + 0.2, onset + 0.8, sampleRate);
    EXPECT_NEAR (centsBetween (pitchOf (note, sampleRate), noteHz), 0.0, 5.0);

    const auto neighbour = readAudioFile (trackFileIn (folder, track + 1));
    EXPECT_TRUE (! neighbour || peakOf (channelOf (neighbour->samples)) == 0.0f);
}
} // namespace
} // namespace corvan::test
