/*
 * Makes audio files with the command-line tools sox and lame, imports them through the panel and
 * measures the tape for place, pitch and level. Each side of a stereo file carries its own
 * frequency, so the tone found on a track tells which channel went there. A test writes its files,
 * opens a panel on them, sets its controls and prints, and only then reads the tape. The print
 * helper waits for the panel to close and returns the text of any warning.
 */
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "harness/Views.h"
#include "platform/ChildProcesses.h"
#include "tools/transfer/ImportPanel.h"

#include <gmock/gmock.h>

namespace corvan::test
{
namespace
{
using testing::HasSubstr;

constexpr double leftHz = 440.0, rightHz = 660.0;

// The panel is declared after the machine, so it is destroyed before the engine it was built on.
class Import : public testing::Test
{
protected:
    /** Runs a command line in the test's home folder. */
    static void shell (const juce::String& command)
    {
        // A bare `cd` goes to the home folder, so relative names end up where `scratchFile` looks
        // for them. The command reaches the shell unquoted, so file names must hold no spaces or
        // special characters.
        EXPECT_EQ (runProcess (juce::File ("/bin/sh"), { "-c", "cd && " + command }).exitCode, 0) << command;
    }

    /** A second of a tone on each side, peaking at -12 dBFS. */
    static juce::File makeTones (const juce::String& name, const juce::String& format = "-r 48000 -c 2")
    {
        // The options stand before the output name and so describe the file written, whose
        // extension picks its type. A peak of -12 dBFS is an amplitude of about 0.25, the figure
        // that later tests compare with.
        shell ("sox -n " + format + " " + name + " synth 1 sine 440 sine 660 gain -n -12");
        return scratchFile (name);
    }

    // Also resets `closed`, which `print` waits for. The returned panel, and any control fetched
    // from it, is valid only until the next call.
    ImportPanel& open (const juce::Array<juce::File>& files)
    {
        closed = false;
        return panel.emplace (engine, files, FileAnalysis::of (files).value(), [this] { closed = true; });
    }

    juce::ComboBox& box (const juce::String& name) { return controlNamed<juce::ComboBox> (*panel, name); }
    juce::Slider& bar (const juce::String& name) { return controlNamed<juce::Slider> (*panel, name); }

    /** Returns the warning that follows, if any. */
    std::string print()
    {
        click (*panel, "PRINT TO TAPE");
        EXPECT_TRUE (runMessagesUntil ([this] { return closed; }));
        // A warning may be posted only as the panel closes, so pending messages run before its
        // absence is taken to mean success.
        runPendingMessages();

        if (openAlert() == nullptr)
            return {};

        const auto warning = openAlert()->getProperties()["bodyText"].toString();
        answerAlert ("OK");
        return warning.toStdString();
    }

    double toneOn (int track, double hz) const { return amplitudeAt (machine.tapeOf (track, 1.2, 1.8), hz, 48000.0); }

    // A tone peaking at 0.25 passes the threshold of 0.1 within about 0.15 ms, far inside the 2 ms
    // that the tests allow. On a silent track the search runs to the end and gives 5.0.
    double onsetOn (int track) const
    {
        const auto tape = machine.tapeOf (track, 0.0, 5.0);
        const auto first = std::ranges::find_if (tape, [] (float sample) { return std::abs (sample) > 0.1f; });
        return (double) (first - tape.begin()) / 48000.0;
    }

    Machine machine;
    Engine& engine = machine.engine;
    std::optional<ImportPanel> panel;
    bool closed = false;
};

// The figures catch typical mistakes of conversion. A 44.1 kHz file laid down without resampling
// would sound at 440 * 48 / 44.1 = 479 Hz, and the padding that an MP3 encoder adds would move the
// onset by more than the 2 ms allowed.
TEST_F (Import, FilesOfOtherProgramsArriveAtTheirPlacePitchAndLevel)
{
    struct Case
    {
        const char *name, *soxFormat, *lameOptions = nullptr;
    };

    for (const auto& [name, soxFormat, lameOptions] : { Case { "a.wav", "-r 48000 -b 24" },
                                                        { "b.wav", "-r 44100 -b 16" },
                                                        { "c.wav", "-r 96000 -e float -b 32" },
                                                        { "d.aiff", "-r 44100 -b 24" },
                                                        { "e.flac", "-r 88200 -b 16" },
                                                        { "f.mp3", "-r 44100 -b 16", "-b 256" },
                                                        { "g.mp3", "-r 48000 -b 16", "-V 2 --add-id3v2 --tt Song" },
                                                        { "h.mp3", "-r 22050 -b 16", "-V 2" } })
    {
        SCOPED_TRACE (name);
        makeTones (lameOptions != nullptr ? "source.wav" : name, juce::String (soxFormat) + " -c 2");

        if (lameOptions != nullptr)
            shell ("lame --quiet " + juce::String (lameOptions) + " source.wav " + name);

        // Both tracks are wiped for each file, or the previous import could satisfy the checks of
        // this one.
        engine.eraseTrack (2);
        engine.eraseTrack (3);
        open ({ scratchFile (name) });
        box ("TARGET TRACK").setSelectedId (3);
        EXPECT_EQ (print(), "");

        for (const auto& [track, hz] : { std::pair { 2, leftHz }, { 3, rightHz } })
        {
            EXPECT_NEAR (onsetOn (track), 1.0, 0.002);
            EXPECT_NEAR (engine.reel.track (track).getBuffer().getWrittenExtent() / 48000.0, 2.0, 0.002);
            EXPECT_NEAR (pitchOf (machine.tapeOf (track, 1.2, 1.8), 48000.0), hz, 0.1);
            EXPECT_NEAR (decibels (toneOn (track, hz)), -12.0, 0.5);
        }
    }
}

TEST_F (Import, ALoudFileIsTurnedDownAndAMonoOneHasNoModes)
{
    shell ("sox -n -r 48000 loud.wav synth 1 sine 440 gain -n -1");
    EXPECT_EQ (open ({ scratchFile ("loud.wav") }).getFileLine(), "FILE: loud.wav   (peak -1.0 dBFS)");
    // A peak of -1.0 with -2.3 dB of gain lands at -3.3 dBFS. The quiet file below, at -12, is
    // left at 0.0 dB and not raised.
    EXPECT_NEAR (bar ("INPUT LEVEL (VOLUME)").getValue(), -2.3, 0.001);
    EXPECT_FALSE (box ("IMPORT MODE").isVisible());
    EXPECT_EQ (panel->getHeight(), 550);

    open ({ makeTones ("quiet.wav") });
    auto& level = bar ("INPUT LEVEL (VOLUME)");
    EXPECT_EQ (level.getTextFromValue (level.getValue()), "0.0 dB");
    EXPECT_EQ (panel->getHeight(), 610);

    level.setValue (-6.0);
    // In this mode the right side alone reaches the track: its tone is found at -12 - 6 = -18 dB
    // and the left one is absent. The notification is synchronous, so the panel has followed
    // before printing starts.
    box ("IMPORT MODE").setSelectedId (4, juce::sendNotificationSync);
    click (*panel, "AUTO-NAME SCRIBBLE STRIP");
    print();

    EXPECT_NEAR (decibels (toneOn (0, rightHz)), -18.0, 0.5);
    EXPECT_LT (toneOn (0, leftHz), 0.001);
    EXPECT_EQ (engine.parameters.getTrackName (0), "quiet");
}

TEST_F (Import, AFileIsWeighedByWhatItHoldsWhateverItsHeaderClaims)
{
    // A second of sound whose header claims 4 GB more, which at this rate would be most of an hour to scan.
    shell ("sox -n -r 768000 -b 16 claim.wav synth 1 sine 440 gain -n -1");
    juce::MemoryBlock bytes;
    ASSERT_TRUE (scratchFile ("claim.wav").loadFileAsData (bytes));
    const std::string_view header (static_cast<const char*> (bytes.getData()), 4096);
    const auto data = header.find ("data");
    ASSERT_NE (data, header.npos);
    // WAV sizes are little-endian and sit in the four bytes after the "data" tag. At 768000
    // two-byte samples a second, this claim amounts to about 2800 seconds of sound.
    const auto claimed = juce::ByteOrder::swapIfBigEndian (0xfffffff0u);
    bytes.copyFrom (&claimed, data + 4, 4);
    ASSERT_TRUE (scratchFile ("claim.wav").replaceWithData (bytes.getData(), bytes.getSize()));

    const auto start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ (open ({ scratchFile ("claim.wav") }).getFileLine(), "FILE: claim.wav   (peak -1.0 dBFS)");
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 500.0);
}

// A split needs a track for the right side, so the last entry is Track 8 alone. Choosing Track 8
// and then turning the split back on moves the choice down to 7 and 8, where both sides fit.
TEST_F (Import, OffersPairsOnlyWhileItSplits)
{
    engine.parameters.setTrackName (2, "Gtr");
    open ({ makeTones ("a.wav") });
    auto& tracks = box ("TARGET TRACK");
    EXPECT_EQ (tracks.getItemText (2), "Track 3 (Gtr) & Track 4");
    EXPECT_EQ (tracks.getItemText (7), "Track 8");

    box ("IMPORT MODE").setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (tracks.getItemText (2), "Track 3 (Gtr)");

    tracks.setSelectedId (8);
    box ("IMPORT MODE").setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (tracks.getText(), "Track 7 & Track 8");
}

TEST_F (Import, TheInsertTimeIsTypedOrFollowsTheInMarker)
{
    engine.status.zeroOffsetSeconds = 1.0;
    open ({ makeTones ("a.wav") });
    auto& time = bar ("INSERT TIME");

    // A bare number counts as minutes, and seconds beyond 59 carry over: 75 becomes 1:15. Only the
    // text conversion is tried here; the slider itself is not moved.
    for (const auto& [typed, shown] :
         { std::pair { "2", "02:00.000" }, { "0:75", "01:15.000" }, { "0:nan", "00:01.000" } })
        EXPECT_EQ (time.getTextFromValue (time.getValueFromText (typed)), shown);

    engine.status.loopInSeconds = 3.5;
    ASSERT_TRUE (runMessagesUntil ([&] { return time.getValue() > 2.0; }));

    // The markers now lie 0.02 seconds apart, which disables the button, and the insert time must
    // not follow them. The onset at 3.5, and not 4.0, confirms it below.
    engine.status.loopOutSeconds = 4.02;
    engine.status.loopInSeconds = 4.0;
    ASSERT_TRUE (runMessagesUntil ([&] { return ! controlNamed<juce::Button> (*panel, "USE IN MARKER").isEnabled(); }));

    print();
    EXPECT_NEAR (onsetOn (0), 3.5, 0.002);
}

// Starting at Track 6, the unreadable a.m4a uses up no track, b.wav takes 6 and 7, and c.wav finds
// only Track 8 left. Nothing remains for d.wav, so the warning names it along with a.m4a but not
// c.wav.
TEST_F (Import, ABatchFillsConsecutiveTracksAndNamesWhatItSkipped)
{
    shell ("echo words > a.m4a");
    open ({ scratchFile ("a.m4a"), makeTones ("b.wav"), makeTones ("c.wav"), makeTones ("d.wav") });
    box ("START TRACK").setSelectedId (6);

    const auto warning = print();
    EXPECT_THAT (warning,
                 testing::AllOf (HasSubstr ("a.m4a"), HasSubstr ("d.wav"), testing::Not (HasSubstr ("c.wav"))));

    EXPECT_NEAR (toneOn (5, leftHz), 0.25, 0.015);
    EXPECT_NEAR (toneOn (6, rightHz), 0.25, 0.015);
    // With one track for two sides, c.wav is mixed to mono at half level each: 0.25 / 2 = 0.125
    // for both tones.
    EXPECT_NEAR (toneOn (7, leftHz), 0.125, 0.01);
    EXPECT_NEAR (toneOn (7, rightHz), 0.125, 0.01);

    // The two halves of b.wav are grouped under the file's name with their pan linked, while the
    // mono mix on Track 8 joins no group.
    const auto group = engine.groups.activeGroupOf (5);
    EXPECT_EQ (engine.groups.getGroupName (group), "b");
    EXPECT_TRUE (engine.groups.isLinked (group, GroupLink::pan));
    EXPECT_EQ (engine.groups.activeGroupOf (6), group);
    EXPECT_EQ (engine.groups.activeGroupOf (7), TrackGroups::noGroup);
}

// Both files hold plain text under an audio extension. The panel still opens on them, and the
// failure shows only on printing, where tape and groups must stay untouched.
TEST_F (Import, AnUnreadableFileIsReportedAndChangesNothing)
{
    for (const juce::String name : { "broken.wav", "broken.mp3" })
    {
        shell ("echo words > " + name);
        open ({ scratchFile (name) });

        EXPECT_THAT (print(), HasSubstr (name.toStdString()));
        EXPECT_EQ (engine.reel.getLongestExtent(), 0);
        EXPECT_FALSE (engine.groups.isGroupEnabled (1));
    }
}
} // namespace
} // namespace corvan::test
