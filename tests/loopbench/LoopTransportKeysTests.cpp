/*
 * Presses the transport keys of the bench face and checks what the engine does, and when. A key
 * press may act at once, start a count-in or wait for a bar line, so the tests move time on with
 * play(), which feeds blocks to the engine, and read transport, position and loop length
 * afterwards. The keys take their rules from shared settings such as count-in and quantise, and
 * pass starts on to linked benches. The rewrites counter and the callbacks of the keys show when a
 * loop is about to be written or cut. Times follow from 120 BPM in 4/4 at 48000 samples per
 * second: a beat is 0.5 s, a bar 2 s.
 */
#include "loopbench/BenchDesk.h"

#include <gmock/gmock.h>

namespace corvan::test
{
namespace
{
using testing::ElementsAre;

TEST_F (BenchDesk, ACountInStartsTheTakeOnTheSampleOfItsLastClick)
{
    auto& keys = keysOf (primary);
    keys.pressRecord();

    EXPECT_TRUE (keys.getLamps().record);
    EXPECT_EQ (keys.getCueText(), juce::String ("COUNT IN  4"));

    // 1.6 s is 3.2 beats into the four, so the last beat is being counted and the tape has not
    // started.
    play (1.6);
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::stop);
    EXPECT_EQ (keys.getCueText(), juce::String ("COUNT IN  1"));

    // Two seconds of count-in at 120 BPM.
    play (1.0);
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::record);
    // The position is the exact number of samples played since 2.0 s, so the take began on that
    // sample. A start moved to the next block or face tick would give a smaller number.
    EXPECT_DOUBLE_EQ (primary.state.getPosition(), (double) samplesPlayed - 2.0 * rate);
    EXPECT_FALSE (keys.isCountInPending());
    EXPECT_EQ (keys.getCueText(), std::nullopt);
    EXPECT_EQ (rewrites[&primary], 1);
}

// Click times are in milliseconds. Four beats at 120 BPM give clicks at 0 to 1500 and one more at
// 2000, where the take starts. Two bars of three beats at 90 BPM are six beats of 666.7 ms, so the
// seventh click falls at 4000.
TEST_F (BenchDesk, ACountInClicksEachBeatOfItsBarsAndOnceMore)
{
    struct Case
    {
        double bpm;
        int beatsPerBar, bars;
        std::vector<int> clicks;
    };

    for (const auto& c : { Case { 120.0, 4, 1, { 0, 500, 1000, 1500, 2000 } },
                           Case { 90.0, 3, 2, { 0, 667, 1333, 2000, 2667, 3333, 4000 } } })
    {
        machine.engine.metronome.setProjectTempo (c.bpm, c.beatsPerBar, 4);
        settings.countInBars = c.bars;
        // Fetched again in each round, because the faces are cleared at the end of the round
        // before.
        auto& keys = keysOf (primary);

        keys.pressSoundOnSound();
        EXPECT_THAT (clicksIn (play (6.0)), testing::ContainerEq (c.clicks)) << c.bpm;
        EXPECT_EQ (primary.state.getTransport(), LoopTransport::soundOnSound);

        keys.pressStop();
        faces.clear();
    }
}

TEST_F (BenchDesk, ALoopRecordingClosesOnTheQuantisedGrid)
{
    struct Case
    {
        double quantBeats;
        bool countIn;
        double seconds;
        int expectedLength;
    };

    // One bar at 120 BPM is 96000 samples.
    for (const auto& c : { Case { 4.0, true, 3.2, 192000 }, Case { 4.0, false, 2.56, 96000 },
                           Case { 4.0, false, 0.32, 96000 }, Case { 0.0, false, 2.56, 122880 } })
    {
        settings.quantBeats = c.quantBeats;
        settings.countIn = c.countIn;
        auto& keys = keysOf (primary);
        const auto tone = sine (440.0, 10.0, rate);

        // The engine starts the capture on its own after 2 s; the face finishes its count-in at a later tick.
        keys.pressLoopRecord();
        play (c.countIn ? 2.0 : 0.0);
        play (c.seconds, tone);
        EXPECT_TRUE (primary.state.isCapturing());
        EXPECT_EQ (keys.getLamps().loopRecordText, "CLOSE");

        keys.pressLoopRecord();
        play (0.1);

        EXPECT_EQ (primary.state.loopLength, c.expectedLength) << c.seconds;
        EXPECT_EQ (primary.state.getTransport(), LoopTransport::play);

        const auto loop = primary.state.copyLoop();
        // Rounding up leaves the end of the loop without a recording, rounding down cuts the
        // recording. The tone is therefore looked for only in the shorter of the two: 3.2 s of the
        // 4 s loop in the first case, 2.0 s in the second.
        const auto recorded = std::min (c.seconds, (double) c.expectedLength / rate);
        EXPECT_GT (amplitudeAt (between (channelOf (loop), 0.1, recorded - 0.05, rate), 440.0, rate), 0.2);

        keys.pressStop();
        // The loop is erased so that the next case does not begin with this one on the tape.
        primary.state.clearRequest = true;
        faces.clear();
    }
}

// The second bench is already half a second into its loop when the first one records. Both must
// still start from the top together, so their positions have to be equal and not merely close.
TEST_F (BenchDesk, LinkedBenchesStartTogetherFromTheTop)
{
    auto& extra = openExtra();
    auto &primaryKeys = keysOf (primary), &extraKeys = keysOf (extra);
    loadTone (extra, 2.0);
    extraKeys.pressPlay();
    play (0.5);

    settings.countIn = false;
    primaryKeys.setLink (true);
    extraKeys.setLink (true);
    primaryKeys.pressRecord();
    play (0.1);

    for (auto* bench : { &primary, &extra })
    {
        EXPECT_EQ (bench->state.getTransport(), LoopTransport::record);
        EXPECT_NEAR (bench->state.getPosition(), 0.1 * rate, blockSize);
        EXPECT_EQ (bench->state.getPosition(), primary.state.getPosition());
        EXPECT_EQ (rewrites[bench], 1);
    }

    // After a count-in, neither engine is cued: the face starts them both.
    settings.countIn = true;
    primaryKeys.pressStop();
    primaryKeys.pressSoundOnSound();
    play (1.9);
    // The stop pressed on the first bench has reached the linked one, and the two-second count-in
    // still has 0.1 s to go.
    EXPECT_EQ (extra.state.getTransport(), LoopTransport::stop);

    play (0.2);
    EXPECT_EQ (extra.state.getTransport(), LoopTransport::soundOnSound);
    EXPECT_EQ (extra.state.getPosition(), primary.state.getPosition());
    EXPECT_EQ (rewrites[&extra], 2);
}

// PLAY during sound-on-sound drops back to plain playing, and only a PLAY while playing stops the
// bench.
TEST_F (BenchDesk, TransportKeysActByWhatTheBenchIsDoing)
{
    auto& keys = keysOf (primary);
    loadTone (primary, 2.0);

    keys.pressPlay();
    play (0.1);
    keys.pressSoundOnSound();
    EXPECT_FALSE (keys.getLamps().feedbackEnabled);
    keys.pressPlay();
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::play);
    keys.pressPlay();
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::stop);

    // A second REC while the count-in runs calls it off, and the click with it.
    keys.pressRecord();
    play (0.5);
    keys.pressRecord();
    EXPECT_FALSE (keys.isCountInPending());
    EXPECT_FALSE (primary.click.isOn());
    // Three seconds are longer than the cancelled count-in, so a start that was still armed would
    // show here.
    EXPECT_EQ (clicksIn (play (3.0)).size(), 0u);
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::stop);

    // REC on a rolling capture closes it on the grid and records over the new loop; STOP closes it and plays.
    settings.countIn = false;
    keys.pressLoopRecord();
    // 1.28 s is 0.64 of a bar, which closes as one bar of 96000 samples.
    play (1.28);
    keys.pressRecord();
    play (0.1);
    EXPECT_EQ (primary.state.loopLength, 96000);
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::record);

    keys.pressLoopRecord();
    play (0.1);
    keys.pressStop();
    play (0.1);
    EXPECT_FALSE (primary.state.isCapturing());
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::play);
    EXPECT_EQ (rewrites[&primary], 2);
}

TEST_F (BenchDesk, UnderDawSyncAStartWaitsForTheBarLineButStopActsAtOnce)
{
    auto& keys = keysOf (primary);
    loadTone (primary, 2.0);
    keys.setDawSync (true);
    play (0.3);

    keys.pressPlay();
    EXPECT_EQ (keys.getCueText(), juce::String ("CUEING TO BAR"));
    // 0.3 s and 1.6 s make 1.9 s, just before the bar line at 2.0 s; the next 0.2 s cross it.
    play (1.6);
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::stop);
    play (0.2);
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::play);
    EXPECT_FALSE (keys.isWaitingForBar());

    keys.pressStop();
    // No block is played between the key and this check, so the stop takes effect with the press
    // itself.
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::stop);

    // A capture has a length of its own.
    auto dawSyncChanges = 0;
    keys.onDawSyncChanged = [&] { ++dawSyncChanges; };
    settings.countIn = false;
    keys.pressLoopRecord();
    EXPECT_FALSE (keys.isDawSyncOn());
    EXPECT_FALSE (primary.state.dawSync);
    EXPECT_EQ (dawSyncChanges, 1);
}

// The grid is in samples: an eighth is half a beat, 12000, and 32 bars are 32 times 96000. It is
// worked out from the tempo by updateQuantGrid, so it is read only after that call.
TEST_F (BenchDesk, TheQuantKeyNamesItsGridAndTheEngineClosesOnIt)
{
    auto& keys = keysOf (primary);
    machine.engine.metronome.setProjectTempo (120.0, 4, 4);

    for (const auto& [itemId, text, grid] :
         { std::tuple { 1, "QUANT: OFF", 0.0 }, std::tuple { 2, "QUANT: 1/8", 12000.0 },
           std::tuple { 4, "QUANT: 1/2", 48000.0 }, std::tuple { 5, "QUANT: 1 BAR", 96000.0 },
           std::tuple { 10, "QUANT: 32 BARS", 32 * 96000.0 } })
    {
        keys.chooseQuant (itemId);
        keys.updateQuantGrid();
        EXPECT_EQ (keys.getQuantText(), text);
        EXPECT_EQ (primary.state.quantGrid, grid) << text;
    }

    // Six beats match no menu entry and are shown as a fraction of bars, 6 / 4 = 1.50.
    settings.quantBeats = 6.0;
    EXPECT_EQ (keys.getQuantText(), "QUANT: 1.50 BARS");

    keys.setDawSync (true);
    EXPECT_FALSE (keys.isQuantKeyEnabled());
}

TEST_F (BenchDesk, SpeedKeysToggleAndReachLinkedBenches)
{
    auto& extra = openExtra();
    auto& keys = keysOf (primary);

    keys.pressHalfSpeed();
    EXPECT_TRUE (keys.getLamps().halfSpeed);
    keys.pressHalfSpeed();
    EXPECT_EQ (primary.state.speedFactor, 1.0f);
    keys.pressHalfSpeed();
    keys.pressDoubleSpeed();
    EXPECT_EQ (primary.state.speedFactor, 2.0f);
    EXPECT_EQ (extra.state.speedFactor, 1.0f);

    primary.link = extra.link = primary.syncSpeed = extra.syncSpeed = true;
    keys.pressHalfSpeed();
    EXPECT_EQ (extra.state.speedFactor, 0.5f);
}

// Of six snap choices only two may call onSnap: the one on the stopped loop, 8 beats, and the one
// while it plays, 0.5 beats. Without a loop, during sound-on-sound, during a count-in and during a
// capture the choice must not touch the tape.
TEST_F (BenchDesk, ALoopIsSnappedOnlyWhenItIsRecordedAndNothingRuns)
{
    auto& keys = keysOf (primary);
    std::vector<double> snaps;
    keys.onSnap = [&] (double beats) { snaps.push_back (beats); };

    keys.chooseQuant (205);
    loadTone (primary, 3.0);
    keys.chooseQuant (205);
    keys.pressPlay();
    play (0.1);
    keys.chooseQuant (201);

    keys.pressSoundOnSound();
    keys.chooseQuant (205);
    keys.pressStop();
    keys.pressRecord();
    EXPECT_TRUE (keys.isCountInPending());
    keys.chooseQuant (205);

    keys.pressStop();
    settings.countIn = false;
    keys.pressLoopRecord();
    play (0.1);
    keys.chooseQuant (209);

    EXPECT_THAT (snaps, ElementsAre (8.0, 0.5));
}

// At first REC on a playing loop starts at once, without a count-in. Choice 100 changes that, and
// 2 sets the number of bars. A JUCE pop-up menu returns 0 when it is closed without a choice, so 0
// must change neither.
TEST_F (BenchDesk, TheCountInMenuSetsItsBarsAndWhetherItCountsOverTheLoop)
{
    auto& keys = keysOf (primary);
    loadTone (primary, 2.0);
    keys.pressPlay();
    play (0.1);

    keys.pressRecord();
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::record);

    keys.chooseCountIn (100);
    keys.chooseCountIn (2);
    keys.chooseCountIn (0);
    EXPECT_TRUE (keys.countInApplies());
    EXPECT_EQ (settings.countInBars, 2);
}

TEST_F (BenchDesk, TheStatusLineCountsTheLoopOrTheCapture)
{
    // The time is rounded to hundredths before it is split into minutes and seconds. 599.999
    // therefore carries over to 10:00.00 and does not show 60 seconds. Negative times show as
    // zero.
    for (const auto& [seconds, text] : { std::pair { 75.456, "1:15.46" }, std::pair { 0.0, "0:00.00" },
                                         std::pair { -3.0, "0:00.00" }, std::pair { 599.999, "10:00.00" } })
        EXPECT_EQ (formatLoopCounter (seconds), text);

    auto& keys = keysOf (primary);
    loadTone (primary, 4.5);
    EXPECT_EQ (keys.getStatusText(), "0:00.00 / 0:04.50");

    settings.countIn = false;
    keys.pressLoopRecord();
    play (12.3);
    EXPECT_EQ (keys.getStatusText(), "0:12.30  REC...");
}

// Only the display is wrapped: 3.12 s in a loop of 2 s shows as 1.12. The stored position stays,
// so the full length brings 3.12 back.
TEST_F (BenchDesk, AShortenedLoopShowsItsHeadWithinTheLoop)
{
    auto& keys = keysOf (primary);
    loadTone (primary, 4.0);
    keys.pressPlay();
    play (3.12);
    keys.pressStop();
    play (0.01);

    primary.state.loopLength = (int) (2.0 * rate);
    EXPECT_EQ (keys.getStatusText(), "0:01.12 / 0:02.00");

    primary.state.loopLength = (int) (4.0 * rate);
    EXPECT_EQ (keys.getStatusText(), "0:03.12 / 0:04.00");
}

// A bar of count-in pressed at 0.5 s could end at 2.5 s at the earliest. The next bar line after
// that is at 4.0 s, the end of the loop, so the count has to begin at 2.0 s.
TEST_F (BenchDesk, ACountInOverARollingLoopEndsOnOneOfItsBarLines)
{
    auto& keys = keysOf (primary);
    settings.countInOverLoop = true;

    // Two bars at 120 BPM, half a second in: the count-in waits 1.5 s, so that it ends at the top of the loop.
    loadTone (primary, 4.0);
    keys.pressPlay();
    play (0.5);
    keys.pressRecord();
    EXPECT_EQ (keys.getCueText(), juce::String ("CUEING TO BAR"));

    // One block at a time, to catch the start closely. The limit of 5 s ends the loop when the
    // take never starts, and the checks below then fail instead of hanging.
    while (primary.state.getTransport() != LoopTransport::record && samplesPlayed < 5 * rate)
        play (blockSize / rate);

    // The face arms the count-in at its next tick.
    const auto intoTheLoop = std::fmod (primary.state.getPosition(), 4.0 * rate);
    EXPECT_GE (samplesPlayed, 4.0 * rate);
    EXPECT_LE (intoTheLoop, blocksPerTick * blockSize + blockSize);
}
} // namespace
} // namespace corvan::test
