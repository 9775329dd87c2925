/*
 * Runs the loop machine on synthetic tones and judges it by the pitch and level of its output, by
 * what is left on its tape and by its defect maps. Settings, commands and requests are placed on
 * the machine between runs and are taken up by the rendering that follows, so many tests render a
 * short stretch before they look. The expected numbers assume the quiet machine set up below, on
 * which a test turns on just the flaw it is about.
 */
#include "engine/loop/LoopBenchState.h"
#include "harness/Allocations.h"
#include "harness/Signals.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 240;

/** A steady, quiet machine with two seconds of tape and a loop of one. */
struct Machine : LoopBenchState
{
    // The loop length is set after prepare, because preparing at a new rate makes the loop as long
    // as the tape: the restart test gets 16000 frames from two seconds at 8000 Hz.
    explicit Machine (double sampleRate = rate)
    {
        noise = wow = flutter = 0.0f;
        seam = false;
        prepare (sampleRate, 2.0);
        loopLength = (int) sampleRate;
    }

    /** The input goes to both sides, and is followed by silence. */
    juce::AudioBuffer<float> run (double seconds, std::vector<float> input = {})
    {
        juce::AudioBuffer<float> output (2, juce::roundToInt (seconds * getSampleRate()));
        // Pads a short input with silence and cuts off a long one, so that the pointer handed to
        // render has enough samples behind it in each block.
        input.resize ((size_t) output.getNumSamples());

        for (int start = 0; start < output.getNumSamples(); start += blockSize)
        {
            // A view into the output rather than a copy, so render writes straight into the buffer
            // that is returned. The last block may be shorter than the others.
            juce::AudioBuffer<float> part (output.getArrayOfWritePointers(), 2, start,
                                           std::min (blockSize, output.getNumSamples() - start));
            render ({ input.data() + start, nullptr }, part);
        }

        return output;
    }

    // Makes a loop as long as the audio, on both sides, though never shorter than 64 frames: ten
    // loaded frames come back followed by 54 of silence.
    void load (std::vector<float> audio)
    {
        auto* channel = audio.data();
        auto made = makeTapes ({ &channel, 1, (int) audio.size() }, (int) audio.size());
        swapTapes (made, true);
    }

    // Measures the middle of the loop by default, away from the join. The times are converted at
    // the 48000 Hz rate, whatever rate the machine runs at.
    double levelOnTape (double hz, double start = 0.2, double end = 0.8) const
    {
        return amplitudeAt (between (channelOf (copyLoop()), start, end, rate), hz, rate);
    }

    float defectAt (double seconds, int band = 0, int side = 0) const
    {
        return getDefects().getMap (side).get (DefectMap::cellAt (seconds), band);
    }
};

TEST (LoopMachine, PlaysATakeAtThePitchOfItsSpeed)
{
    struct Case
    {
        float recordSpeed, speed, factor, hand;
        bool reverse;
        double expectedHz;
    };

    // The expected pitch is 1000 Hz times the playing speed over the recording speed. The hand
    // adds to the signed speed before the factor applies: in reverse, (-1 + 0.25) * 2 = -1.5 gives
    // 1500 Hz. A take made at 0.7 and played at 1.4 comes out at 2000 Hz.
    for (const auto& c :
         { Case { 1, 1, 1, 0, false, 1000 }, Case { 1, 1.5f, 0.5f, 0, false, 750 }, Case { 1, 1, 2, 0.25f, true, 1500 },
           Case { 0.7f, 1.4f, 1, 0, false, 2000 }, Case { 2, 1, 1, 0, false, 500 } })
    {
        Machine machine;
        machine.speed = c.recordSpeed;
        machine.command (LoopTransport::record);
        // Two seconds are enough for a full lap at the slowest recording speed, as 48000 / 0.7 is
        // about 68600 frames, or 1.43 s.
        machine.run (2.0, sine (1000.0, 2.0, rate, 0.1f));

        machine.speed = c.speed;
        machine.speedFactor = c.factor;
        machine.handSpeed = c.hand;
        machine.reverse = c.reverse;
        machine.command (LoopTransport::play);
        machine.run (0.6);
        const auto played = machine.run (0.25);

        // Allows 0.3 percent, which is 3 Hz at 1000 Hz.
        EXPECT_NEAR (pitchOf (channelOf (played), rate), c.expectedHz, 0.003 * c.expectedHz);

        // The eight bands add up to 1.54, and a take is spread thinner on tape that runs fast.
        EXPECT_NEAR (peakOf (channelOf (played, 1)), 0.154 / std::max (1.0f, c.recordSpeed), 0.005) << c.expectedHz;
    }
}

TEST (LoopMachine, KeepsAsMuchOfTheOldLoopAsTheModeAllows)
{
    // A dub volume above 1.05 is held there, so 1.25 leaves 0.5 * 1.05 = 0.525 of the old tone.
    // Plain recording ignores the volume and keeps nothing.
    for (const auto& [mode, dubVolume, kept] : { std::tuple { LoopTransport::soundOnSound, 1.0f, 1.0 },
                                                 { LoopTransport::soundOnSound, 0.5f, 0.5 },
                                                 { LoopTransport::soundOnSound, 0.0f, 0.0 },
                                                 { LoopTransport::soundOnSound, 1.25f, 1.05 },
                                                 { LoopTransport::record, 1.0f, 0.0 } })
    {
        Machine machine;
        machine.load (sine (300.0, 1.0, rate));
        machine.feedback = dubVolume;
        machine.command (mode);
        // Exactly one lap, so the dub volume is applied once. The old and new tones differ in
        // pitch, which lets their levels be measured separately on the same tape.
        machine.run (1.0, sine (500.0, 1.0, rate, 0.1f));

        EXPECT_NEAR (machine.levelOnTape (300.0), 0.5 * kept, 0.002);
        EXPECT_NEAR (machine.levelOnTape (500.0), 0.1, 0.003);
    }
}

TEST (LoopMachine, SurvivesEndlessBuildUpAndInputThatIsNotANumber)
{
    Machine machine;
    machine.load (std::vector (64, 0.5f));
    machine.feedback = 1.05f;
    machine.command (LoopTransport::soundOnSound);
    // Three seconds are 144000 frames, or 2250 laps of a 64 frame loop. Growing by 1.05 a lap
    // would pass the largest float well before the end, so the tape needs a limit of its own,
    // above 100. The output is held near 1.5 separately.
    const auto output = machine.run (3.0, std::vector (100, std::nanf ("")));

    EXPECT_TRUE (allFinite (channelOf (machine.copyLoop())));
    EXPECT_GT (peakOf (channelOf (machine.copyLoop())), 100.0f);
    EXPECT_TRUE (allFinite (channelOf (output)));
    EXPECT_LE (peakOf (channelOf (output)), 1.5001f);
}

TEST (LoopMachine, ClosesACaptureOnTheNearestGridLine)
{
    // 0.7 s is 33600 frames, or 1.4 grid steps, and closes at one; 0.8 s is 1.6 steps and closes
    // at two. A capture of 0.3 steps still gets one whole step. 1.9 s on a grid of 60000 would
    // round to 120000, more than the tape holds, and ends at its 96000. Without a grid the length
    // is kept, but not below 64 frames.
    for (const auto& [seconds, grid, expectedFrames] : { std::tuple { 0.7, 24000.0, 24000 },
                                                         { 0.8, 24000.0, 48000 },
                                                         { 0.15, 24000.0, 24000 },
                                                         { 0.7, 0.0, 33600 },
                                                         { 1.9, 60000.0, 96000 },
                                                         { 0.001, 0.0, 64 } })
    {
        Machine machine;
        machine.quantGrid = grid;
        machine.captureRequest = true;
        machine.run (seconds);
        ASSERT_TRUE (machine.isCapturing());

        machine.command (LoopTransport::soundOnSound);
        machine.run (0.001);

        EXPECT_FALSE (machine.isCapturing());
        EXPECT_EQ (machine.getTransport(), LoopTransport::soundOnSound);
        EXPECT_EQ (machine.loopLength, expectedFrames);
        // The 48 frames of the short run are counted from the top of the new loop, so closing a
        // capture also rewinds.
        EXPECT_EQ (machine.getPosition(), 48.0);
    }
}

TEST (LoopMachine, CapturesForwardsAndStopsShortOfItsOwnBeginning)
{
    for (const auto& [speed, reverse] : { std::pair { 1.0f, true }, { 2.9f, false }, { 2.9f, true } })
    {
        Machine machine;
        machine.speed = speed;
        machine.reverse = reverse;
        machine.command (LoopTransport::play);
        machine.run (0.2);

        machine.captureRequest = true;
        // Covers 1.9 s of tape at either speed, which leaves the capture just short of the 2 s the
        // tape holds. The tone is raised by the speed, to 1160 Hz at 2.9, so that it lies on the
        // tape at 400 Hz.
        machine.run (1.9 / speed, sine (400.0 * speed, 0.1, rate, 0.1f));
        EXPECT_TRUE (machine.isCapturing());

        // Runs past the end of the tape, where the capture has to close by itself and fall back to
        // playing.
        machine.run (0.5);
        EXPECT_FALSE (machine.isCapturing());
        EXPECT_EQ (machine.getTransport(), LoopTransport::play);
        EXPECT_NEAR (machine.loopLength, 96000, 40);
        // The tone was the first thing captured, so finding it near the start of the loop shows
        // that the tape ran forwards even with reverse on.
        EXPECT_NEAR (machine.levelOnTape (400.0, 0.04, 0.09), 0.1 / speed, 0.002);
    }
}

TEST (LoopMachine, ClearingOrLoadingCancelsACapture)
{
    Machine machine;
    machine.captureRequest = true;
    machine.run (0.1, sine (400.0, 0.1, rate));
    machine.command (LoopTransport::stop);
    machine.clearRequest = true;
    machine.run (0.005);

    EXPECT_FALSE (machine.isCapturing());
    // The length from before the capture is back, not the 4800 frames captured so far.
    EXPECT_EQ (machine.loopLength, 48000);
    EXPECT_EQ (machine.getTapes()[0].peakBetween (0, 96000), 0.0f);
    EXPECT_EQ (machine.getTransport(), LoopTransport::stop);

    machine.captureRequest = true;
    machine.run (0.1);
    // Due after 1000 frames, well within the 4800 rendered after loading. A transport still at
    // stop by then shows that loading dropped the cue as well as the capture.
    machine.cue (LoopTransport::record, true, 1000.0);
    machine.load (std::vector (10, 0.5f));
    machine.run (0.1);

    auto expected = std::vector (10, 0.5f);
    expected.resize (64);
    EXPECT_FALSE (machine.isCapturing());
    EXPECT_EQ (machine.getTransport(), LoopTransport::stop);
    EXPECT_TRUE (std::ranges::equal (channelOf (machine.copyLoop(), 1), expected));
}

TEST (LoopMachine, FiresACueInTheBlockThatBeginsNearestToIt)
{
    // With blocks of 240 frames, 100 is nearer to 0 than to 240 and fires at once, 130 is nearer
    // to 240, and 1000 / 240 = 4.17 gives the fourth block boundary. The rest of the 2400 frames
    // is played, so the last case ends at 2400 - 960 = 1440.
    for (const auto& [waitFrames, blocksBefore] : { std::pair { 100.0, 0 }, { 130.0, 1 }, { 1000.0, 4 } })
    {
        Machine machine;
        machine.cue (LoopTransport::play, false, waitFrames);
        machine.run (0.05);

        EXPECT_FALSE (machine.isCueing());
        EXPECT_EQ (machine.getPosition(), 2400 - blocksBefore * blockSize);
    }
}

TEST (LoopMachine, AutoStopRecordsOneLapInEitherDirection)
{
    for (const auto reverse : { false, true })
    {
        Machine machine;
        machine.reverse = reverse;
        machine.autoStop = true;
        machine.command (LoopTransport::record);
        machine.run (0.95, sine (500.0, 1.0, rate, 0.1f));
        EXPECT_EQ (machine.getTransport(), LoopTransport::record);

        // The lap ends 0.05 s into this run. If recording went on, the silent input would wipe the
        // tone, which the level check would notice.
        machine.run (1.5);
        EXPECT_EQ (machine.getTransport(), LoopTransport::play);
        EXPECT_NEAR (machine.levelOnTape (500.0, 0.3, 0.8), 0.1, 0.003);
    }
}

TEST (LoopMachine, TapsRepeatBehindTheRecordHeadAndFeedItAsEcho)
{
    Machine machine;
    // Puts the main play head further back than the output lasts, so the tap is the only source of
    // what is heard.
    machine.headGapMs = 900.0f;
    machine.taps[1] = { .on = true, .gapMs = 200.0f, .level = 0.5f, .pan = 0.5f, .midDb = 6.0f };
    machine.echoFeedback = 0.2f;
    machine.command (LoopTransport::record);
    machine.run (0.1);
    const auto output = machine.run (0.6, sine (1200.0, 0.05, rate, 0.05f));

    // Leaves out 10 ms at both ends of the 50 ms burst, where it starts and stops.
    const auto levelAt = [&] (int side, double seconds)
    { return amplitudeAt (between (channelOf (output, side), seconds + 0.01, seconds + 0.04, rate), 1200.0, rate); };

    EXPECT_LT (levelAt (1, 0.1), 0.001);
    // The 0.05 burst is halved by the tap level and doubled by the 6 dB, so it returns at 0.05 on
    // the right. The pan halves it on the left.
    EXPECT_NEAR (levelAt (1, 0.2), 0.05, 0.003);
    EXPECT_NEAR (levelAt (0, 0.2), 0.025, 0.002);
    // The second repeat comes from the first one, recorded again. The mean of a full and a half
    // side is 0.75, and the echo feedback passes 0.2 of it, so the ratio is 0.15.
    EXPECT_NEAR (levelAt (1, 0.4) / levelAt (1, 0.2), 0.75 * 0.2, 0.01);
}

TEST (LoopMachine, MonoUsesTheLeftSideAloneAndFadesAtTheJoin)
{
    Machine machine;
    machine.mono = true;
    machine.headGapMs = 5.0f;
    machine.command (LoopTransport::record);
    const auto output = machine.run (2.1, sine (1000.0, 2.1, rate));

    EXPECT_TRUE (std::ranges::equal (channelOf (output, 0), channelOf (output, 1)));
    EXPECT_EQ (machine.getTapes()[1].recordedLength, 0);
    EXPECT_GT (machine.peakRight, 0.1f);
    // The record head reaches the join for the second time at 2.0 s. Without a fade, a 1000 Hz
    // tone would swing to sin (72 degrees) = 0.95 of its peak within 0.2 ms on either side.
    EXPECT_LT (peakOf (between (channelOf (output), 1.9998, 2.0002, rate)), 0.01f);
}

TEST (LoopMachine, WowSwingsThePlayHeadByItsDepth)
{
    Machine machine;
    machine.load (sine (1000.0, 2.0, rate));
    machine.wow = 4.0f;
    machine.command (LoopTransport::play);
    const auto output = machine.run (1.0);

    // Half a turn of 0.7 Hz on, a swing of 80 frames passes its middle going backwards.
    const auto expectedHz = 1000.0 * (1.0 - 80.0 * juce::MathConstants<double>::twoPi * 0.7 / rate);
    // The window is centred on 0.714 s, half a turn of 0.7 Hz, where the head's speed differs most
    // from normal. The shift is 80 * 2 pi * 0.7 / 48000 = 0.0073, so about 992.7 Hz is expected.
    // The two second loop keeps the join out of the way.
    EXPECT_NEAR (pitchOf (between (channelOf (output), 0.664, 0.764, rate), rate), expectedHz, 0.5);
}

TEST (LoopMachine, HissFollowsTheNoiseKnobAndTheFormat)
{
    for (const auto& [format, expectedPeak] : { std::pair { 0, 0.0006 }, { 3, 0.003 } })
    {
        Machine machine;
        machine.noise = 0.5f;
        machine.tapeFormat = format;
        machine.command (LoopTransport::play);
        EXPECT_NEAR (peakOf (channelOf (machine.run (0.5))), expectedPeak, 0.00002);
    }
}

TEST (LoopMachine, KeepsItsLoopOverARestartAtTheSameRateOnly)
{
    Machine machine;
    machine.load (sine (300.0, 1.5, rate));
    machine.prepare (rate, 2.0);
    EXPECT_NEAR (machine.levelOnTape (300.0), 0.5, 0.001);

    machine.prepare (8000.0, 2.0);
    EXPECT_FALSE (machine.hasLoop());
    // The tape is blank again after a change of rate, and the loop takes its full length of 2 *
    // 8000 frames.
    EXPECT_EQ (machine.loopLength, 16000);

    machine.calibration = 2;
    machine.tapeFormat = 0;
    machine.taps[0] = { .on = true, .level = 1.0f, .highDb = 12.0f };
    machine.command (LoopTransport::record);
    const auto output = machine.run (1.0, sine (300.0, 1.0, 8000.0, 0.1f));
    EXPECT_TRUE (allFinite (channelOf (output)));
    // A loose check that accepts a peak from 0.05 to 0.45: the point is that boosted highs stay
    // finite and bounded at a rate that carries nothing above 4000 Hz.
    EXPECT_NEAR (peakOf (channelOf (output)), 0.25f, 0.2f);
}

TEST (LoopMachine, CachedPeaksMatchTheTapeHoweverItWasWritten)
{
    Machine machine;
    // Not a multiple of 128, so the last stretch compared is a short one: 70 * 128 = 8960 leaves
    // 41 frames.
    machine.loopLength = 9001;
    machine.command (LoopTransport::record);

    // Added to the speed of 1, these turn the tape at 1, 2.3, -0.5 and 0.3, so cached peaks are
    // checked after normal, skipping, backward and slow writing. The comparison is exact, not
    // within a tolerance.
    for (const auto hand : { 0.0f, 1.3f, -1.5f, -0.7f })
    {
        machine.handSpeed = hand;
        machine.run (0.23, sine (37.0, 0.1, rate));
        const auto loop = machine.copyLoop();

        for (int start = 0; start < 9001; start += 128)
        {
            const auto count = std::min (128, 9001 - start);
            ASSERT_EQ (machine.getTapes()[0].peakBetween (start, start + count), loop.getMagnitude (0, start, count));
        }
    }
}

TEST (LoopDefects, TheSeamFollowsTheEndOfTheLoopAndPaintedDefectsTheirMaterial)
{
    Machine machine;
    machine.load (sine (1000.0, 1.0, rate));
    machine.seam = true;
    // The position is a fraction of the loop, whereas defectAt takes seconds. The two agree here
    // because the loop lasts one second.
    machine.paintLoopDefect (0.5, 3, DefectKind::flutter, 0.01f, 0.25f);
    machine.command (LoopTransport::play);
    const auto output = machine.run (1.0);

    EXPECT_LT (peakOf (between (channelOf (output), 0.99, 0.995, rate)), 0.05f);
    EXPECT_EQ (machine.defectAt (0.994), -1.0f);

    machine.loopLength = 24000;
    // Moves painted defects 12000 frames, or 0.25 s, earlier, from 0.5 s to 0.25 s. The seam is
    // laid anew just before the new end, at 0.494 s. Had it moved with the material, it would be
    // found at 0.994 - 0.25 = 0.744 s.
    machine.shiftLoopDefects (12000);
    EXPECT_EQ (machine.defectAt (0.25, 3, 1), 10.25f);
    EXPECT_EQ (machine.defectAt (0.494), -1.0f);
    EXPECT_EQ (machine.defectAt (0.744), 0.0f);

    // Half of a loop that now lasts 0.5 s, so this erases around 0.25 s, where the painted defect
    // went.
    machine.eraseLoopDefects (0.5, 0.08);
    machine.seam = false;
    machine.run (0.01);
    EXPECT_EQ (machine.defectAt (0.25, 3, 1), 0.0f);
    EXPECT_EQ (machine.defectAt (0.494), 0.0f);
}

TEST (LoopDefects, AutoAgeWearsTheLoopThirtyTimesASecond)
{
    Machine machine;
    machine.autoAge = 1.0f;
    machine.command (LoopTransport::play);
    // The extra 0.01 s makes sure the sixtieth step is over, while the next one is not yet due.
    machine.run (2.01);

    const auto flawedCells = [&] (int first, int last)
    {
        auto count = 0;

        for (auto cell = first; cell < last; ++cell)
            count += machine.getDefects().getMap (1).decode (cell) != DefectCell {};

        return count;
    };

    EXPECT_NEAR (machine.getDefects().wear, 60 * 0.0007, 1.0e-5);
    // A second of tape takes 400 cells, so the first 400 are the loop. The check beyond them
    // leaves ten cells free at either end of the rest, next to the loop's two edges.
    EXPECT_GT (flawedCells (0, 400), 100);
    EXPECT_EQ (flawedCells (410, DefectMap::numCells - 10), 0);

    machine.clearLoopDefects();
    EXPECT_EQ (flawedCells (0, 400), 0);
    EXPECT_EQ (machine.getDefects().wear, 0.0f);
}

TEST (LoopMachine, AnOfflineCopyPlaysTheLoopWithItsSettingsAndPaintedDefects)
{
    Machine machine;
    EXPECT_EQ (machine.makeOfflineBenchCopy(), nullptr);

    machine.load (sine (1000.0, 1.0, rate));
    machine.speedFactor = 0.5f;
    machine.age = 0.1f;
    machine.paintLoopDefect (0.5, 3, DefectKind::flutter, 0.01f, 0.25f);

    const auto copy = machine.makeOfflineBenchCopy();
    juce::AudioBuffer<float> output (2, 4800);
    // The copy plays without being told to, while the machine it came from stays stopped.
    copy->render ({}, output);

    EXPECT_NEAR (pitchOf (channelOf (output, 1), rate), 500.0, 2.0);
    EXPECT_EQ (copy->getDefects().getMap (0).get (200, 3), 10.25f);
    EXPECT_EQ (machine.getTransport(), LoopTransport::stop);
}

TEST (LoopMachine, NeverTouchesTheHeapWhileRendering)
{
    Machine machine;
    machine.seam = true;
    machine.age = 2.0f;
    machine.autoAge = 1.0f;
    machine.taps[0] = { .on = true, .level = 1.0f, .lowDb = 3.0f };
    // Allocated before the counting starts, so that the session contains just the commands and the
    // rendering.
    juce::AudioBuffer<float> output (2, 4800);

    // Passes through capturing, closing into an overdub and clearing. The three renders last 0.3 s
    // together, long enough for automatic ageing to take several steps.
    const auto session = [&]
    {
        machine.captureRequest = true;
        machine.render ({}, output);
        machine.command (LoopTransport::soundOnSound);
        machine.render ({}, output);
        machine.clearRequest = true;
        machine.render ({}, output);
    };

    EXPECT_EQ (heapCallsIn (session), 0);
}
} // namespace
} // namespace corvan::test
