/*
 * Records a tone from another JACK client onto one track and checks the saved file for its pitch
 * and level. ToneClient has to come before Program, since it writes the audio settings with which
 * the program is to start. The test then follows the sound by listening to the program's output:
 * heard from the input, gone on blank tape, back during the take, gone after it.
 */
#include "harness/Signals.h"
#include "journeys/FacePlaces.h"
#include "journeys/Program.h"
#include "reels/ReelLibrary.h"
#include "settings/SafeAudioSetupWindow.h"
#include "support/AudioFiles.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
constexpr double sampleRate = 48000.0;

/** JACK's example client, set up as the program's input device. Each of its two outputs plays a sine of its own. */
class ToneClient
{
public:
    static constexpr double secondOutputHz = 720.0;

    ToneClient()
    {
        process.start ("jack_simple_client tone", 0);
        // The program's input is set to this client by name, so its ports must exist first; a
        // connection to a playback port shows that the client is up.
        waitUntil ("the tone", [] { return runTool ("jack_lsp", { "-c", "tone:output2" }).contains ("playback"); });

        juce::XmlElement setup ("DEVICESETUP");
        setup.setAttribute ("deviceType", "JACK");
        setup.setAttribute ("audioInputDeviceName", "tone");
        setup.setAttribute ("audioOutputDeviceName", "system");
        EXPECT_TRUE (writeXmlFile (audioDeviceSettingsFile(), setup));
    }

    ~ToneClient() { process.kill(); }

private:
    juce::ChildProcess process;
};

TEST (RecordingJourney, AToneFromAnotherProgramEndsUpInTheFileOfTheArmedTrack)
{
    using geometry::StripLayout;
    constexpr auto track = 2;
    const juce::String title ("QVZ Corvan - Take");

    const ToneClient tone;
    const ReelLibrary library;
    const auto folder = library.folderOf ("Take");
    ASSERT_TRUE (library.createNewReel ("Take", { 8, sampleRate, 300.0 }));

    Program program (folder.getChildFile ("Take" + juce::String (pointerExtension)));
    program.expectWindow (title);

    // The menu opens at the pointer, with "Input Source" on top.
    const auto routingKey = placeOf (&StripLayout::routing, track);
    program.click (routingKey);
    waitUntil ("the routing menu", [&] { return program.hasWindow ("menu"); });
    program.click (routingKey.translated (40, 12));
    // A sub-menu is a window with the same title as its parent, so two of them mean that the list
    // has opened.
    waitUntil ("the list of sources", [&] { return program.findWindows ("menu").size() == 2; });
    program.press ({ "Down", "Down", "Return" });
    program.expectWindow (title + "*");

    // Each check records a full second of output, so the waits below move in steps of more than a
    // second.
    const auto isToneHeard = [&] { return rmsOf (program.listen (1)) > 0.02; };
    waitUntil ("the input", isToneHeard);

    // From here on the track is heard off the tape, so the tone comes back only once it is being recorded.
    program.click (placeOf (&StripLayout::monitor, track));
    waitUntil ("blank tape", std::not_fn (isToneHeard));

    program.click (placeOf (&StripLayout::arm, track));
    program.press ({ "r", "space" });
    waitUntil ("the take", isToneHeard);
    // A second listen shows that the tone lasts and was no passing sound.
    EXPECT_TRUE (isToneHeard());

    program.press ({ "space" });
    waitUntil ("the end of the take", std::not_fn (isToneHeard));
    program.press ({ "ctrl+s" });
    // The title without its asterisk shows that the save is done, so the file is read only after
    // this.
    program.expectWindow (title);

    const auto take = readAudioFile (trackFileIn (folder, track));
    ASSERT_TRUE (take.has_value());

    // The middle avoids the edges of the take: 240000 samples last 5 seconds, so the stretch from
    // 2.3 to 2.7 is measured.
    const auto middleSeconds = take->samples.getNumSamples() / sampleRate / 2.0;
    const auto middle = between (channelOf (take->samples), middleSeconds - 0.2, middleSeconds + 0.2, sampleRate);
    EXPECT_NEAR (pitchOf (middle, sampleRate), ToneClient::secondOutputHz, 10.0);
    EXPECT_GT (rmsOf (middle), 0.05);

    const auto neighbour = readAudioFile (trackFileIn (folder, track - 1));
    // A neighbour without a file passes as well as a silent one; any sound in it means that the
    // take reached the wrong track.
    EXPECT_TRUE (! neighbour || peakOf (channelOf (neighbour->samples)) == 0.0f);
}
} // namespace
} // namespace corvan::test
