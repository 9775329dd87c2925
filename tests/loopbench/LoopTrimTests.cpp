/*
 * Drags the trim handles of a recorded loop and checks which part of the clip the engine is left
 * with. The first cut keeps the whole clip as a snapshot, and later cuts are taken from it, so a
 * trim can be widened again. The snapshot goes once the loop is back at full length or a new take
 * writes over it. TrimDesk joins the transport keys to the trim through two callbacks, so a take
 * drops the snapshot and a quantise choice snaps the loop. The peaks drawn on the strip come from
 * the snapshot while there is one, and from the live loop otherwise.
 */
#include "loopbench/BenchDesk.h"
#include "loopbench/LoopTrim.h"

namespace corvan::test
{
namespace
{
/** The face's strip is 1168 pixels wide: 1008 of them show the loop, from x = 96 on. */
struct TrimDesk : BenchDesk
{
    TrimDesk()
    {
        trim.setTapeArea ({ 16, 152, 1168, 116 });
        keys.onLoopRewrite = [this] { trim.resetCaptureView(); };
        keys.onSnap = [this] (double beats) { trim.matchProjectTempo (beats); };
    }

    // Share 0 is x = 96 and share 1 is x = 1104. Quarters land on whole pixels, 0.25 on 348, so
    // the lengths in the tests come out exact. Shares outside 0 to 1 give a pointer beyond the
    // loop.
    static int xAt (double share) { return 96 + juce::roundToInt (share * 1008.0); }

    /** A ramp, so that every frame of the loop tells where in the clip it came from. */
    void loadRamp (double seconds)
    {
        juce::AudioBuffer<float> audio (2, juce::roundToInt (seconds * rate));

        for (int frame = 0; frame < audio.getNumSamples(); ++frame)
        {
            audio.setSample (0, frame, 0.5f * (float) frame / (float) audio.getNumSamples());
            audio.setSample (1, frame, -0.25f);
        }

        primary.loadAudio (audio, audio.getNumSamples(), true);
    }

    // The ramp rises to 0.5 over the clip, so dividing by 0.5 gives the place in the clip the loop
    // now starts at: 0.125 means a quarter of the way in.
    float firstFrameAsShare() const { return primary.state.copyLoop().getSample (0, 0) / 0.5f; }

    // One whole gesture. Moving a handle only moves the bracket, and the loop itself is cut in
    // endTrimDrag.
    void drag (int handle, double toShare)
    {
        trim.beginTrimDrag (handle);
        trim.dragTrim (xAt (toShare));
        trim.endTrimDrag();
    }

    // Must come before trim, which is built with these keys.
    LoopTransportKeys& keys = keysOf (primary);
    LoopTrim trim { primary, keys, machine.engine.tempo };
};

TEST_F (TrimDesk, TrimsCutTheLoopFromTheClipAndGiveItAllBack)
{
    loadRamp (4.0);
    drag (LoopTrim::startHandle, 0.25);
    // The share is measured on the whole clip, not on the loop already cut at its start. 0.75
    // means 3 s, which leaves 2 s from the start at 1 s.
    drag (LoopTrim::endHandle, 0.75);

    EXPECT_EQ (primary.state.loopLength, 2 * 48000);
    EXPECT_FLOAT_EQ (firstFrameAsShare(), 0.25f);
    EXPECT_EQ (primary.state.copyLoop().getSample (1, 100), -0.25f);
    EXPECT_TRUE (trim.mayResetTrim());

    // A pointer left of the strip counts as the very start.
    drag (LoopTrim::startHandle, -0.2);
    drag (LoopTrim::endHandle, 1.0);

    EXPECT_EQ (primary.state.loopLength, 4 * 48000);
    EXPECT_FLOAT_EQ (firstFrameAsShare(), 0.0f);
    EXPECT_FALSE (trim.hasSnapshot());
}

TEST_F (TrimDesk, BracketsKeepTheirDistanceAndAPlayingLoopPlaysOn)
{
    loadRamp (4.0);
    trim.beginTrimDrag (LoopTrim::startHandle);
    trim.dragTrim (xAt (0.5));
    trim.endTrimDrag();
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::stop);

    keys.pressPlay();
    trim.beginTrimDrag (LoopTrim::endHandle);
    trim.dragTrim (xAt (0.1));
    // The pointer is far to the left of the start bracket, so the end stops 64 frames after it.
    // The two can neither cross nor leave an empty loop.
    EXPECT_EQ (trim.getTrimEnd(), trim.getTrimStart() + 64);
    trim.endTrimDrag();

    EXPECT_EQ (primary.state.loopLength, 64);
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::play);

    trim.resetTrim();
    EXPECT_EQ (primary.state.loopLength, 4 * 48000);
    EXPECT_FALSE (trim.hasSnapshot());
}

// A handle is found some pixels beside its bracket: 106 is 10 to the right of the start, 1095 is 9
// to the left of the end. The upper part of the strip, y = 170, does not count.
TEST_F (TrimDesk, HandlesAreFoundOnlyWhereAndWhenTheLoopCanBeTrimmed)
{
    EXPECT_EQ (trim.hitTestTrim ({ 96, 200 }), LoopTrim::noHandle);

    loadRamp (4.0);
    EXPECT_EQ (trim.hitTestTrim ({ 106, 200 }), LoopTrim::startHandle);
    EXPECT_EQ (trim.hitTestTrim ({ 1095, 246 }), LoopTrim::endHandle);
    EXPECT_EQ (trim.hitTestTrim ({ 600, 200 }), LoopTrim::noHandle);
    EXPECT_EQ (trim.hitTestTrim ({ 96, 170 }), LoopTrim::noHandle);

    trim.setBrushChosen (true);
    EXPECT_EQ (trim.hitTestTrim ({ 96, 200 }), LoopTrim::noHandle);
    trim.setBrushChosen (false);

    keys.pressRecord();
    // No block has been played yet, so the waiting count-in alone is enough to take the handles
    // away.
    EXPECT_EQ (trim.hitTestTrim ({ 96, 200 }), LoopTrim::noHandle);
}

// The nearest whole number of bars is used if the clip holds it. 3.1 s is nearest to two bars, but
// 4 s do not fit, so one is left. 5.1 s falls back from three bars to two. Trimmed to 3.3 s, the
// loop grows to 4 s, as the clip behind it still has 5.1 s.
TEST_F (TrimDesk, SnappingCutsTheLoopToWholeDivisionsThatTheClipHolds)
{
    // One bar of 120 BPM in 4/4 is 2 s.
    for (const auto& [clipSeconds, trimmedTo, expectedSeconds] :
         { std::tuple { 3.1, 1.0, 2.0 }, std::tuple { 5.1, 1.0, 4.0 }, std::tuple { 5.1, 3.3 / 5.1, 4.0 } })
    {
        loadRamp (clipSeconds);

        if (trimmedTo < 1.0)
            drag (LoopTrim::endHandle, trimmedTo);

        keys.chooseQuant (204);
        EXPECT_NEAR (primary.state.loopLength, expectedSeconds * rate, 1.0) << clipSeconds;
        EXPECT_TRUE (trim.hasSnapshot());
        // Drops the kept clip, so that the next round does not start from this one.
        trim.resetCaptureView();
    }
}

TEST_F (TrimDesk, AKeptClipGoesWhenALinkedBenchStartsATake)
{
    auto& extra = openExtra();
    auto& extraKeys = keysOf (extra);
    loadRamp (4.0);
    drag (LoopTrim::endHandle, 0.5);
    ASSERT_TRUE (trim.hasSnapshot());

    settings.countIn = false;
    primary.link = extra.link = true;
    extraKeys.pressSoundOnSound();
    play (0.1);
    EXPECT_FALSE (trim.hasSnapshot());

    // So the next drag starts from what was just recorded, not from the old clip.
    extraKeys.pressStop();
    play (0.1);
    drag (LoopTrim::startHandle, 0.0);
    // Taken from the old clip, a start at 0 would have brought back more than these 2 s.
    EXPECT_EQ (primary.state.loopLength, 2 * 48000);
}

TEST_F (TrimDesk, AHandleLetGoAfterALinkedTakeBeganLeavesTheTake)
{
    auto& extra = openExtra();
    loadRamp (4.0);
    trim.beginTrimDrag (LoopTrim::endHandle);
    trim.dragTrim (xAt (0.5));

    // The take starts within one block, before the face's next tick has seen it.
    settings.countIn = false;
    primary.link = extra.link = true;
    keysOf (extra).pressSoundOnSound();
    play ((double) blockSize / rate);
    ASSERT_EQ (primary.state.getTransport(), LoopTransport::soundOnSound);

    trim.endTrimDrag();
    // The release must give up the drag. A cut made from the old clip now would overwrite what the
    // linked take has just begun to record.
    EXPECT_FALSE (trim.hasSnapshot());
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::soundOnSound);
    EXPECT_EQ (primary.state.loopLength, 4 * 48000);
}

TEST_F (TrimDesk, ThePeaksAreReadAgainOnlyOnceTheLoopIsWritten)
{
    loadRamp (4.0);
    trim.tick();
    const auto& tape = primary.state.getTapes()[0];
    const auto loaded = tape.getRevision();
    // A copy, since the second tick changes the peaks that getPeaks gives out.
    const auto before = trim.getPeaks (0);

    primary.state.command (LoopTransport::play);
    play (1.0);
    EXPECT_EQ (tape.getRevision(), loaded);

    primary.state.command (LoopTransport::soundOnSound);
    play (0.5, sine (220.0, 0.5, rate, 0.9f));
    primary.state.command (LoopTransport::play);
    trim.tick();

    const auto& after = trim.getPeaks (0);
    EXPECT_NE (tape.getRevision(), loaded);
    // 700 columns cover 4 s. Column 200 is at 1.14 s, inside the stretch from 1.0 to 1.5 s that
    // was recorded over, and column 600 at 3.43 s is outside it.
    EXPECT_GT (after[200], before[200] + 0.3f);
    EXPECT_NEAR (after[600], before[600], 0.01f);
}

TEST_F (TrimDesk, ThePeaksFollowTheLiveLoopOrTheKeptClip)
{
    trim.tick();
    EXPECT_EQ (*std::max_element (trim.getPeaks (0).begin(), trim.getPeaks (0).end()), 0.0f);

    loadRamp (4.0);
    trim.tick();
    ASSERT_EQ (trim.getPeaks (0).size(), 700u);
    EXPECT_NEAR (trim.getPeaks (0).back(), 0.5f, 0.01f);
    EXPECT_NEAR (trim.getPeaks (0)[350], 0.25f, 0.01f);
    EXPECT_NEAR (trim.getPeaks (1)[10], 0.25f, 0.001f);

    drag (LoopTrim::endHandle, 0.5);
    trim.tick();
    // The trimmed loop ends at 0.25 on the ramp. A last column still near 0.5 shows that the whole
    // kept clip is drawn.
    EXPECT_NEAR (trim.getPeaks (0).back(), 0.5f, 0.01f);

    std::vector<float> columns;
    juce::AudioBuffer<float> audio (1, 10);
    audio.clear();
    audio.setSample (0, 9, -2.0f);
    // Ten frames in four columns give two whole frames each and reach frame 7, so the peak in
    // frame 9 does not show. With 64 columns each takes one frame: column 9 shows the peak,
    // limited to 1, and the columns after it are 0.
    computeColumnPeaks (columns, audio, 0, 10, 4);
    EXPECT_EQ (columns, (std::vector<float> { 0.0f, 0.0f, 0.0f, 0.0f }));
    computeColumnPeaks (columns, audio, 0, 10, 64);
    EXPECT_EQ (columns[9], 1.0f);
    EXPECT_EQ (columns[10], 0.0f);
    // The buffer has only channel 0, and asking for another gives no columns at all.
    computeColumnPeaks (columns, audio, 1, 10, 4);
    EXPECT_TRUE (columns.empty());
}
} // namespace
} // namespace corvan::test
