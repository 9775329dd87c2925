/*
 * Prints a recorded loop onto tracks of the multitrack reel and checks the tape, the notice and
 * what is left behind. The fixture loads a one-second loop with a different tone in each channel,
 * so the tone found on a track tells which channel reached it. A print finishes later through the
 * message loop, so printAt places the reel, starts the print and runs messages until a notice
 * comes. The tests then read the tape directly, for a normal print, one cut short by the end of
 * the reel, one that fails and one whose printer is destroyed.
 */
#include "appearance/widgets/ProgressJob.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "loopbench/LoopLengths.h"
#include "loopbench/LoopPrinter.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
struct Prints : testing::Test
{
    Prints()
    {
        machine.engine.benches.enable (bench);
        juce::AudioBuffer<float> tones (2, 48000);
        tones.copyFrom (0, 0, sine (400.0, 1.0, 48000.0).data(), 48000);
        tones.copyFrom (1, 0, sine (600.0, 1.0, 48000.0).data(), 48000);
        bench.loadAudio (tones, 48000, true);
        // Noise, wow and flutter would spread energy over other frequencies and blur the limit of
        // 0.01 for the wrong tone.
        bench.state.noise = bench.state.wow = bench.state.flutter = 0.0f;
    }

    /** At that place on the tape, with the counter's zero a second into it. */
    LoopNotice printAt (double tapeSeconds, int trackChoice, double seconds)
    {
        // Tape time and counter time differ by this second: a print at 5.0 s on the tape is
        // reported at 4.00 s.
        machine.engine.status.zeroOffsetSeconds = 1.0;
        machine.engine.reel.locateAllTracks (tapeSeconds);
        // Old notices have to go before the print starts, or the wait below would end at once with
        // the last result.
        notices.clear();
        printer->print (trackChoice, seconds);
        EXPECT_TRUE (runMessagesUntil ([&] { return ! notices.empty(); }));
        return notices.empty() ? LoopNotice() : notices.back();
    }

    double levelOn (int track, double start, double end, double hz) const
    {
        return amplitudeAt (machine.tapeOf (track, start, end), hz, 48000.0);
    }

    Machine machine;
    LoopBenchHost& bench = machine.engine.benches.getPrimaryLoopBenchHost();
    std::vector<LoopNotice> notices;
    // Declared last, so it is destroyed before the notices and the machine that it and its
    // callback refer to. Being optional, it can also be destroyed in the middle of a test.
    std::optional<LoopPrinter> printer { std::in_place, machine.engine, bench.state,
                                         [this] (const LoopNotice& notice) { notices.push_back (notice); } };
};

// Track indices count from 0 while the names count from 1, so the name set on index 2 shows up at
// Track 3. Fifteen choices fit eight single tracks with the seven neighbouring pairs between them:
// choice 0 is Track 1, choice 3 is Tracks 2 and 3, choice 14 is Track 8.
TEST_F (Prints, LandAtTheTapePositionOnTheChosenPair)
{
    machine.parameters.setTrackName (2, "Keys");
    EXPECT_EQ (printer->getTrackChoices()[3], "Track 2 + Track 3 (Keys)  [Stereo]");
    EXPECT_EQ (printer->getTrackChoices().size(), 15);
    EXPECT_EQ (printer->getTrackChoices()[14], "Track 8  [Mono]");

    const auto notice = printAt (5.0, 3, 2.5);
    EXPECT_FALSE (notice.isWarning);
    EXPECT_EQ (notice.title, "Loop Printed");
    EXPECT_EQ (notice.message, "Printed 2.50s onto Track 2 & 3 at 4.00s.");

    // The print runs from 5.0 to 7.5 s, so the one-second loop repeats. The windows stay 0.1 s
    // inside it to keep clear of its edges, and the silence checks begin 0.01 s outside.
    EXPECT_GT (levelOn (1, 5.1, 7.4, 400.0), 0.2);
    EXPECT_LT (levelOn (1, 5.1, 7.4, 600.0), 0.01);
    EXPECT_GT (levelOn (2, 5.1, 7.4, 600.0), 0.2);
    EXPECT_LT (peakOf (machine.tapeOf (1, 4.0, 4.99)), 1.0e-4f);
    EXPECT_LT (peakOf (machine.tapeOf (1, 7.51, 8.5)), 1.0e-4f);
    EXPECT_LT (peakOf (machine.tapeOf (0, 0.0, 10.0)), 1.0e-4f);
    EXPECT_FALSE (LoopPrinter::getBounceFile().exists());
}

// With 1 s of tape left, a print of 3 s is shortened and says so. With only 0.01 s left it is
// refused with a warning, and no progress job may stay behind.
TEST_F (Prints, TrimToTheTapeThatIsLeftAndRefuseAtTheVeryEnd)
{
    const auto reelSeconds = machine.engine.reel.getLengthSeconds();
    const auto trimmed = printAt (reelSeconds - 1.0, 0, 3.0);

    EXPECT_EQ (trimmed.message, "Printed 1.00s onto Track 1 at " + formatLoopTime (reelSeconds - 2.0)
                                    + ".\n\nTrimmed from 3.00s. That is all the reel has left from here. Bounce out "
                                      "to a file for the full length.");
    EXPECT_GT (amplitudeAt (machine.tapeOf (0, reelSeconds - 0.9, reelSeconds - 0.1), 400.0, 48000.0), 0.1);

    const auto refused = printAt (reelSeconds - 0.01, 0, 3.0);
    EXPECT_TRUE (refused.isWarning);
    EXPECT_TRUE (refused.message.startsWith ("The counter is at the end of the reel"));
    EXPECT_FALSE (ProgressJob::isAnyRunning());
}

TEST_F (Prints, ReportAFailedPrintAndPrintNothingOnceThePrinterHasGone)
{
    machine.engine.status.readOnlyMode = true;
    const auto failed = printAt (5.0, 0, 1.0);
    EXPECT_TRUE (failed.isWarning);
    EXPECT_TRUE (failed.message.startsWith ("The loop was not printed."));
    // Writing is allowed again before the second print, so the empty tape below comes from the
    // missing printer and not from this mode.
    machine.engine.status.readOnlyMode = false;

    notices.clear();
    printer->print (0, 1.0);
    // The printer goes before the message loop has run again. The job may still be working, so the
    // test waits for it to end and only then checks that no notice came, no track was written and
    // the bounce file is gone.
    printer.reset();
    ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));

    EXPECT_TRUE (notices.empty());
    EXPECT_LT (peakOf (machine.tapeOf (0, 0.0, 10.0)), 1.0e-4f);
    EXPECT_FALSE (LoopPrinter::getBounceFile().exists());
}
} // namespace
} // namespace corvan::test
