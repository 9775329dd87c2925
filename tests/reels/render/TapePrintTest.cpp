/*
 * Prints audio files onto tape tracks and bounces tracks to other tracks, then measures the tape
 * itself. Most tests write a file of pure tones with tones(), print it, and read the track back
 * through tapeOf, so level, pitch and position can be worked out beforehand. BounceToTape builds
 * on the same fixture with three tracks printed in advance. Both parts also check that a failed
 * request leaves the tape, the undo history or the temporary folder as it was.
 */
#include "reels/render/TapePrint.h"

#include "RenderRig.h"
#include "harness/FullDisk.h"
#include "harness/Messages.h"
#include "platform/UserFolders.h"
#include "reels/render/BounceToTape.h"

#include <future>

namespace corvan::test
{
namespace
{
struct TapePrint : RenderRig
{
    /** A tone of each pitch, on a channel of its own. */
    static juce::File tones (std::vector<double> pitchesHz, double seconds = 1.0, double fileRate = rate,
                             float amplitude = 0.1f)
    {
        juce::AudioBuffer<float> audio ((int) pitchesHz.size(), juce::roundToInt (seconds * fileRate));

        for (int channel = 0; const auto hz : pitchesHz)
            std::ranges::copy (sine (hz, seconds, fileRate, amplitude), audio.getWritePointer (channel++));

        // Each call writes to the same path and replaces the file of the call before, so print one
        // before making the next. The automatic track names checked below come from this file
        // name.
        const auto file = scratchFile ("Kick Drum Loop 01.wav");
        EXPECT_TRUE (writeWavFile (file, audio, fileRate, 32));
        return file;
    }

    void print (const PrintRequest& request) { EXPECT_EQ (printAudioToTrack (engine, request).getErrorMessage(), ""); }
    int extentOf (int track) const { return engine.reel.track (track).getBuffer().getWrittenExtent(); }

    double levelOnTape (int track, double hz, double atSeconds = 0.0) const
    {
        // Measures 0.8 s and keeps 0.1 s clear of both ends of a one-second print, where it blends
        // into the old tape.
        return levelAt (tapeOf (track, atSeconds + 0.1, atSeconds + 0.9), hz);
    }
};

TEST_F (TapePrint, GivesTheLevelOfALiveRecording)
{
    for (const auto legacy : { false, true })
    {
        parameters.mixBusMode.setOn (legacy);
        engine.reel.locateAllTracks (5.0);
        record (0, sine (1000.0, 4.0, rate, 0.4f));
        print ({ .file = tones ({ 1000.0 }, 1.0, rate, 0.4f), .track = 1 });

        // The recording runs from 5 to 9 s, so 7.5 falls well inside it.
        EXPECT_NEAR (decibels (levelOnTape (1, 1000.0) / levelOnTape (0, 1000.0, 7.5)), 0.0, 0.3);
    }

    EXPECT_TRUE (parameters.track (1).monitorTape.isOn());
    EXPECT_TRUE (engine.reel.track (1).getBuffer().isDirty());
}

TEST_F (TapePrint, TakesTheChannelsThatTheModeNames)
{
    struct Case
    {
        PrintMode mode;
        int track;
        double leftShare, rightShare;
    };

    // The file has 200 Hz on the left and 500 Hz on the right. A split from track 3 puts the right
    // channel on track 4; from track 7, the last one, there is no next track, so it gets half of
    // each.
    for (const auto [mode, track, left, right] : { Case { PrintMode::monoMixdown, 0, 0.5, 0.5 },
                                                   { PrintMode::leftOnly, 1, 1.0, 0.0 },
                                                   { PrintMode::rightOnly, 2, 0.0, 1.0 },
                                                   { PrintMode::splitStereo, 3, 1.0, 0.0 },
                                                   { PrintMode::splitStereo, 7, 0.5, 0.5 } })
    {
        print ({ .file = tones ({ 200.0, 500.0 }), .track = track, .mode = mode, .autoName = true });
        EXPECT_NEAR (levelOnTape (track, 200.0), 0.1 * left, 0.003) << track;
        EXPECT_NEAR (levelOnTape (track, 500.0), 0.1 * right, 0.003) << track;
    }

    // A mono file has no right channel, so its only one is taken at full level.
    print ({ .file = tones ({ 200.0 }), .track = 5, .mode = PrintMode::rightOnly });
    EXPECT_NEAR (levelOnTape (5, 200.0), 0.1, 0.003);
    EXPECT_NEAR (levelOnTape (4, 500.0), 0.1, 0.003);

    // The names and pans arrive through the message thread, so the queue has to be run before they
    // are read.
    runPendingMessages();
    EXPECT_EQ (parameters.track (3).pan.get(), -1.0f);
    EXPECT_EQ (parameters.track (4).pan.get(), 1.0f);
    EXPECT_EQ (parameters.track (7).pan.get(), 0.0f);
    // Eight characters of the file name are kept; the R for the right half of a split comes on
    // top.
    EXPECT_EQ (parameters.getTrackName (0), "Kick Dru");
    EXPECT_EQ (parameters.getTrackName (4), "Kick Dru R");
    EXPECT_EQ (parameters.getTrackName (5), "");
}

TEST_F (TapePrint, ScalesTheFileToTheRateAndSpeedOfTheTape)
{
    struct Case
    {
        double fileRate;
        float varispeed;
        bool ignoreSpeed;
        double stretch;
    };

    // At varispeed 2 a two-second file takes four seconds of tape, 192000 samples, and its 400 Hz
    // lies there as 200, to sound right when played at that speed. ignoreSpeed turns this off.
    for (int track = 0; const auto [fileRate, varispeed, ignoreSpeed, stretch] : { Case { 44100.0, 1.0f, false, 1.0 },
                                                                                   { rate, 2.0f, false, 2.0 },
                                                                                   { 96000.0, 0.5f, false, 0.5 },
                                                                                   { rate, 2.0f, true, 1.0 } })
    {
        parameters.varispeed.set (varispeed);
        print ({ .file = tones ({ 400.0 }, 2.0, fileRate), .track = track, .ignoreSpeed = ignoreSpeed });
        const auto tape = tapeOf (track, 0.01, 2.0 * stretch - 0.01);

        // Moves on to the next track, so the tape of this one has to be read before this line.
        EXPECT_NEAR (extentOf (track++), 2.0 * stretch * rate, 4.0);
        EXPECT_NEAR (pitchOf (tape, rate), 400.0 / stretch, 0.01);

        // No seam where one piece of the file follows another.
        EXPECT_LT (largestStepOf (tape), 0.1 * juce::MathConstants<double>::twoPi * 400.0 / stretch / rate + 0.0005);
    }
}

TEST_F (TapePrint, GoesWhereTheCounterSaysAndStopsAtTheEndsOfTheTape)
{
    const auto file = tones ({ 1000.0 });
    const auto endSeconds = engine.reel.getLengthSeconds();
    engine.status.zeroOffsetSeconds = 3.0;

    // Tape position is counter plus zero offset: -2 + 3 = 1 s. The limit of 0.25 s then ends the
    // print at 1.25 s, or 60000 samples.
    print ({ .file = file, .track = 0, .counterSeconds = -2.0, .maxSeconds = 0.25 });
    EXPECT_NEAR (onsetOf (tapeOf (0, 0.0, 2.0)), rate, 60.0);
    EXPECT_EQ (extentOf (0), 1.25 * rate);

    // Would begin at -7 s; instead the whole file is laid down from the start of the tape.
    print ({ .file = file, .track = 1, .counterSeconds = -10.0 });
    EXPECT_NEAR (extentOf (1), rate, 4.0);

    // Begins half a second before the end, so the rest of the file is cut off there.
    print ({ .file = file, .track = 2, .counterSeconds = endSeconds - 3.5 });
    EXPECT_EQ (extentOf (2), engine.reel.getLengthSamples());

    parameters.reverse.setOn (true);
    // In reverse the print runs down from 3 s to 2 s, so its first sample lies last.
    print ({ .file = file, .track = 3 });
    EXPECT_NEAR (onsetOf (tapeOf (3, 0.0, 4.0)), 2.0 * rate, 60.0);
    EXPECT_NEAR (extentOf (3), 3.0 * rate, 1.0);

    const auto forwards = tapeOf (1, 0.1, 0.9);
    // Sample n lies at 144000 - n, so forward samples 4800 to 43199 match 100801 to 139200. That
    // is the window from 2.1 s moved on by one sample.
    auto backwards = tapeOf (3, 2.1 + 1.0 / rate, 2.9 + 1.0 / rate);
    std::ranges::reverse (backwards);
    EXPECT_LT (largestDifference (forwards, backwards), 0.001);
}

TEST_F (TapePrint, BlendsIntoTheOldTapeAtBothEnds)
{
    putOnTape (0, std::vector (3 * 48000, 0.5f));
    // A tone of 0 Hz is silence, so only the joins remain to be seen against the steady 0.5.
    print ({ .file = tones ({ 0.0 }), .counterSeconds = 1.0 });

    EXPECT_LT (peakOf (tapeOf (0, 1.002, 1.998)), 0.001f);
    EXPECT_EQ (rmsOf (tapeOf (0, 0.0, 1.0)), 0.5);
    EXPECT_EQ (rmsOf (tapeOf (0, 2.001, 3.0)), 0.5);
    // Falling from 0.5 to nothing in steps below 0.01 takes more than 50 samples, about a
    // millisecond; a hard cut would be one step of 0.5.
    EXPECT_LT (largestStepOf (tapeOf (0, 0.0, 3.0)), 0.01f);
}

TEST_F (TapePrint, LeavesHeadroomOnlyForALoudFile)
{
    print ({ .file = tones ({ 200.0 }, 1.0, rate, 0.501f), .track = 0 });
    print ({ .file = tones ({ 200.0 }, 1.0, rate, 0.9f), .track = 1, .leaveHeadroom = true });
    print ({ .file = tones ({ 200.0 }), .track = 2, .leaveHeadroom = true });

    // The loud file comes down to the level of one made at 0.501, about -6 dB, while the quiet one
    // is not raised.
    EXPECT_NEAR (levelOnTape (1, 200.0), levelOnTape (0, 200.0), 0.001);
    EXPECT_NEAR (levelOnTape (2, 200.0), 0.1, 0.003);
}

TEST_F (TapePrint, BakesInTheChannelAndThePhysicsOnRequest)
{
    const auto file = tones ({ 1000.0 });
    parameters.wow.set (4.0f);
    parameters.track (1).volume.set (0.5f);
    parameters.track (1).trim.set (0.5f);
    parameters.track (1).eqMidGain.set (2.0f);

    print ({ .file = file, .track = 1 });
    const auto plain = levelOnTape (1, 1000.0);
    print ({ .file = file, .track = 1, .printChannel = true });
    // Volume 0.5, trim 0.5 and a mid gain of 2.0 multiply to 0.5. The wow stays out of this print:
    // its pitch is still 1000 Hz.
    EXPECT_NEAR (levelOnTape (1, 1000.0), 0.5 * plain, 0.001);
    EXPECT_NEAR (pitchOf (tapeOf (1, 0.1, 0.25), rate), 1000.0, 0.5);

    print ({ .file = file, .track = 2, .tapePhysics = true });
    EXPECT_GT (pitchOf (tapeOf (2, 0.1, 0.25), rate), 1005.0);
    EXPECT_LT (pitchOf (tapeOf (2, 0.43, 0.58), rate), 995.0);
}

TEST_F (TapePrint, EndsTheUndoHistoryWithoutWaitingForTheMessageThread)
{
    putOnTape (0, sine (300.0, 2.0, rate));
    ASSERT_TRUE (engine.edits.reverseRange (0.5, 1.5));
    const auto file = tones ({ 1000.0 });

    // The main thread blocks here and handles no messages, so a print that waited for it would
    // never return.
    std::async (std::launch::async, [&] { print ({ .file = file, .autoName = true }); }).wait();
    const auto printed = tapeOf (0, 0.0, 2.0);

    // The undo reports success yet must not touch the print: the earlier reversal can no longer be
    // taken back.
    EXPECT_TRUE (engine.edits.undoLastEdit());
    EXPECT_EQ (tapeOf (0, 0.0, 2.0), printed);
    EXPECT_EQ (engine.edits.history.size(), 0);
}

TEST_F (TapePrint, ChangesNothingWhenItFails)
{
    putOnTape (1, sine (300.0, 2.0, rate));
    ASSERT_TRUE (engine.edits.reverseRange (0.5, 1.5));
    engine.reel.clearDirtyFlags();
    const auto file = tones ({ 1000.0 }), empty = scratchFile ("empty.wav");
    ASSERT_TRUE (writeWavFile (empty, juce::AudioBuffer<float> (1, 0), rate));

    // Valid tracks are 0 to 7. The other requests fail on a position far past the tape, a file
    // with no samples, one that is not audio, and one that does not exist.
    for (const auto& request : { PrintRequest { .file = file, .track = -1 },
                                 { .file = file, .track = 8 },
                                 { .file = file, .counterSeconds = 1.0e12 },
                                 { .file = empty },
                                 { .file = withOldContents (target) },
                                 { .file = scratchFile ("missing.wav") } })
        EXPECT_FALSE (printAudioToTrack (engine, request));

    engine.status.readOnlyMode = true;
    EXPECT_FALSE (printAudioToTrack (engine, { .file = file }));

    // Changes that were only queued would otherwise go unnoticed by the checks below.
    runPendingMessages();
    EXPECT_FALSE (engine.reel.anyTrackDirty());
    EXPECT_FALSE (parameters.track (0).monitorTape.isOn());
    EXPECT_EQ (engine.edits.history.size(), 1);
}

TEST_F (TapePrint, TakesOnlyWhatADamagedFileReallyHolds)
{
    const auto file = tones ({ 1000.0 }, 4.0);
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    // The header still announces four seconds, but about one second of samples is left. The
    // tolerance below allows for the bytes that the header takes.
    bytes.setSize (bytes.getSize() / 4);
    // The samples are 32-bit floats, so this makes one of them NaN; it must not reach the tape.
    static_cast<float*> (bytes.getData())[1000] = NAN;
    ASSERT_TRUE (writeFile (file, bytes));

    print ({ .file = file });
    EXPECT_NEAR (extentOf (0), rate, 100.0);
    EXPECT_TRUE (allFinite (tapeOf (0, 0.0, 1.0)));
    EXPECT_GT (levelOnTape (0, 1000.0), 0.09);
}

struct BounceToTape : TapePrint
{
    BounceToTape()
    {
        print ({ .file = tones ({ 500.0 }, 3.0), .track = 0 });
        print ({ .file = tones ({ 800.0 }, 3.0), .track = 1 });
        print ({ .file = tones ({ 1300.0 }, 3.0), .track = 2 });
    }
};

TEST_F (BounceToTape, PrintsTheOtherTracksInPlaceAndAtTheirLevel)
{
    parameters.track (0).pan.set (-1.0f);
    parameters.track (1).pan.set (1.0f);
    parameters.masterVolume.set (0.25f);
    parameters.varispeed.set (1.5f);
    parameters.reverse.setOn (true);
    engine.status.zeroOffsetSeconds = 0.7;

    // Track 2 is both a source and a destination. The destinations are left out of the render, so
    // its 1300 Hz must be gone between 1 and 2 s and still be there after that.
    ASSERT_TRUE (bounceToTape (engine, { .range = { 1.0, 2.0 }, .track = 2, .stereo = true }));

    // Hard left lands on track 2 and hard right on track 3, near their level of 0.1 despite the
    // master at 0.25. The pitches are unchanged by varispeed and reverse.
    EXPECT_NEAR (decibels (levelOnTape (2, 500.0, 1.0) / 0.1), 0.0, 1.0);
    EXPECT_NEAR (decibels (levelOnTape (3, 800.0, 1.0) / 0.1), 0.0, 1.0);
    EXPECT_LT (levelOnTape (2, 800.0, 1.0) + levelOnTape (2, 1300.0, 1.0) + levelOnTape (3, 1300.0, 1.0), 0.001);
    EXPECT_GT (levelOnTape (2, 1300.0, 2.0), 0.09);
    EXPECT_NEAR (onsetOf (tapeOf (3, 0.0, 2.0)), rate, 60.0);
    EXPECT_EQ (namesIn (temporaryFolder()).size(), 0);
}

TEST_F (BounceToTape, StartsAtPitchAndLevelFromTheVeryStartOfTheTape)
{
    parameters.headGapMs.set (200.0f);
    parameters.track (0).monitorTape.setOn (false);
    parameters.track (0).solo.setOn (true);
    run (0.5);

    ASSERT_TRUE (bounceToTape (engine, { .range = { 0.0, 1.0 }, .track = 4 }));
    const auto beginning = tapeOf (4, 0.05, 0.2);
    EXPECT_NEAR (pitchOf (beginning, rate), 500.0, 0.5);
    // Compares the first moments with the body of the print, so a fade-in or a missing start
    // caused by the head gap would show.
    EXPECT_NEAR (levelAt (beginning, 500.0), levelOnTape (4, 500.0), 0.001);
}

TEST_F (BounceToTape, IncludesTheReturnsOnlyWhenAsked)
{
    parameters.track (0).aux1Send.set (1.0f);

    for (const auto withReturns : { false, true })
    {
        ASSERT_TRUE (bounceToTape (engine, { .range = { 2.0, 4.0 }, .track = 4, .includeAuxReturns = withReturns }));
        // The sources end at 3 s, so only a reverb tail can sound in this window.
        EXPECT_EQ (rmsOf (tapeOf (4, 3.1, 3.3)) > 0.001, withReturns);
    }
}

TEST_F (BounceToTape, PrintsNothingUnlessTheRenderIsComplete)
{
    const BounceRequest request { .range = { 0.0, 2.0 }, .track = 2 };
    // The prints made by the fixture have marked their tracks dirty, so the flags must be cleared
    // before they can tell anything about the bounces.
    engine.reel.clearDirtyFlags();

    EXPECT_FALSE (bounceToTape (engine, request, cancel));
    EXPECT_FALSE (onFullDisk (100'000, [&] { return bounceToTape (engine, request); }));
    EXPECT_FALSE (bounceToTape (engine, { .range = request.range, .track = 8 }));
    EXPECT_FALSE (engine.reel.anyTrackDirty());
    EXPECT_EQ (namesIn (temporaryFolder()).size(), 0);
}
} // namespace
} // namespace corvan::test
