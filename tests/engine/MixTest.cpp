/*
 * Chains the mixing stages the way a block of audio passes them: instruments, track inputs, mixer,
 * aux returns, master section and output stage. Steady levels go in, so the last sample of an
 * output can be compared with a product of gains worked out by hand. Gains glide, which is why
 * most expectations are read after the glide has run out. The later tests take single parts
 * instead, such as an offline channel strip, the meters and the record offset probe.
 */
#include "engine/Source.h"
#include "engine/Studio.h"
#include "engine/mix/AuxReturns.h"
#include "engine/mix/MasterMeters.h"
#include "engine/mix/MasterSection.h"
#include "engine/mix/OutputStage.h"
#include "engine/mix/RecordOffsetProbe.h"
#include "engine/mix/TrackInputs.h"
#include "engine/mix/TrackMixer.h"
#include "harness/Allocations.h"

namespace corvan::test
{
namespace
{
constexpr auto tolerance = 1.0e-4f;
// The gain of each side at centre pan, the square root of one half.
constexpr auto centred = 0.70711f;
// A glide lasts 20 milliseconds and a block 5.
constexpr int blocksPerGlide = 4;

/** The signal path with a wire in place of the tape, and a steady level on each input. */
class Mix : public Studio
{
protected:
    Mix()
    {
        for (int track = 0; track < numTracks; ++track)
            routing.tracks[(std::size_t) track].inputSource = track;

        mixer.prepare (rate, blockSize);
        returns.prepare (rate);
        master.prepare (rate);
    }

    // By default runs one block more than a glide takes, so the last sample is settled.
    void run (int numBlocks = blocksPerGlide + 1)
    {
        while (--numBlocks >= 0)
        {
            // The device buffer serves as input and output alike, so the previous block's output
            // has to be overwritten with the input levels each time.
            for (int channel = 0; channel < device.getNumChannels(); ++channel)
                fill (device, channel, inputLevels[(std::size_t) channel]);

            // Comes before the gathering because tracks may take an instrument as their source.
            rack.instruments.render (block);
            inputs.gather (block, numTracks);

            // Plays the part of the tape: what was gathered goes straight to the mixer.
            for (int track = 0; track < numTracks; ++track)
                buses.trackOutputs.copyFrom (track, 0, buses.trackInputs, track, 0, blockSize);

            mixer.sum (block, numTracks);
            returns.addTo (block);
            master.process (block);
            output.send (block);
        }
    }

    void expectOutputs (std::vector<float> levels)
    {
        run();

        for (std::size_t channel = 0; channel < levels.size(); ++channel)
            EXPECT_NEAR (lastOf (device, (int) channel), levels[channel], tolerance) << "output " << channel;
    }

    static constexpr int numTracks = 4;
    const TrackParameters& first = parameters.track (0);
    // The remaining inputs are zero, so by default sound comes in on the first one alone.
    std::array<float, 8> inputLevels { 1.0f };

    TrackInputs inputs { parameters, routing, rack.effects };
    TrackMixer mixer { parameters, routing, rack.effects };
    AuxReturns returns { parameters, rack.effects };
    MasterSection master { parameters, rack.effects };
    OutputStage output { routing };
};

TEST_F (Mix, PansAtConstantPowerUnderTheFadersAndThePad)
{
    expectOutputs ({ centred, centred, 0.0f });

    // Pan -1/3 is a third of the way across, an angle of 30 degrees, whose cosine is 0.86603 and
    // sine 0.5.
    for (const auto& [pan, left, right] :
         { std::tuple { -1.0f, 1.0f, 0.0f }, { 1, 0, 1 }, { -1.0f / 3, 0.86603f, 0.5f } })
    {
        first.pan.set (pan);
        expectOutputs ({ left, right });
    }

    first.pan.set (-1);
    first.volume.set (0.5f);
    parameters.masterVolume.set (3.0f);
    // Hard left, the fader's 0.5 times the master's 3.0 gives 1.5.
    expectOutputs ({ 1.5f });

    // Mode 1 puts a pad of 0.35 on the mix, which the monitor gain below has to include.
    parameters.mixBusMode.set (1);
    expectOutputs ({ 1.5f * 0.35f });
    EXPECT_NEAR (master.getMonitorGain(), 3.0f * centred * 0.35f, tolerance);
}

TEST_F (Mix, FaderAndPanGlideForTwentyMilliseconds)
{
    first.volume.set (0);
    first.pan.set (-1);
    run (blocksPerGlide / 2);
    // Half way through, the fader stands at 0.5 and the pan at -0.5, whose left gain is the cosine
    // of 22.5 degrees, 0.92388.
    EXPECT_NEAR (lastOf (device, 0), 0.5f * 0.92388f, 1.0e-3f);

    run (blocksPerGlide / 2);
    EXPECT_EQ (lastOf (device, 0), 0.0f);
}

TEST_F (Mix, SoloSilencesTheOthersAndMuteWinsOverIt)
{
    inputLevels = { 1.0f, 0.5f };
    // This track lies just past those being mixed, so its solo must not silence the others: both
    // still sum to 1.5.
    parameters.track (numTracks).solo.setOn (true);
    expectOutputs ({ 1.5f * centred });

    parameters.track (1).solo.setOn (true);
    expectOutputs ({ 0.5f * centred });

    parameters.track (1).mute.setOn (true);
    expectOutputs ({ 0.0f });
}

TEST_F (Mix, DirectOutputsAreUnpannedAndMayComeBeforeTheFader)
{
    routing.masterL = 4;
    routing.masterR = 5;
    // Bits 1, 2 and 4 choose outputs; 20 and 31 lie beyond the device and must be ignored. Output
    // 1 gets the 0.5 after the fader and output 2, marked in preMap, the full 1.0. Output 4 is the
    // master's left, so it carries the panned mix, and output 5 stays silent as its bit is off.
    routing.tracks[0].outMap = 0b01'0110 | 1u << 20 | 1u << 31;
    routing.tracks[0].preMap = 0b100;
    first.volume.set (0.5f);
    expectOutputs ({ 0.0f, 0.5f, 1.0f, 0.0f, 0.5f * centred, 0.0f });
    EXPECT_NEAR (lastOf (buses.mainOutput, 1), 0.5f, tolerance);

    // Mute also cuts the output taken before the fader.
    first.mute.setOn (true);
    expectOutputs ({ 0.0f, 0.0f, 0.0f });
}

TEST_F (Mix, SendsReachTheReturnsAfterTheFaderAndComeBackBalanced)
{
    const auto& plugin = loadFake ({ SlotKind::auxReturn, 1 });
    // Takes the track out of the mix, so that what is heard comes from the return.
    routing.tracks[0].outMap = 0;
    first.volume.set (0.5f);
    EXPECT_FALSE (rack.effects.isAnyEffectActive (numTracks));

    // The fader's 0.5 times the send's 0.8 gives 0.4, the fake plugin halves it to 0.2 and the
    // return doubles it to 0.4. Balance, unlike the tracks' pan, leaves the favoured side whole
    // and takes a quarter off the left: 0.3.
    first.aux2Send.set (0.8f);
    parameters.aux2Return.set (2.0f);
    parameters.aux2Pan.set (0.25f);
    expectOutputs ({ 0.3f, 0.4f });
    EXPECT_TRUE (rack.effects.isAuxReturnAudible (1, numTracks));
    EXPECT_FALSE (rack.effects.isAuxReturnAudible (0, numTracks));

    // Muting silences the return's output, yet the plugin still receives 0.5 * 1.0.
    parameters.aux2Mute.setOn (true);
    first.aux2Send.set (1.0f);
    expectOutputs ({ 0.0f, 0.0f });
    EXPECT_NEAR (plugin.lastPeakIn, 0.5f, tolerance);
    EXPECT_FALSE (rack.effects.isAuxReturnAudible (1, numTracks));
}

TEST_F (Mix, TheBuiltInEchoFollowsTheReelsParameters)
{
    routing.tracks[0].outMap = 0;
    first.aux2Send.set (1.0f);
    parameters.echoTimeMs.set (100.0f);

    int silentBlocks = 0;

    // Counts blocks until the echo is heard; the limit of 100 ends the loop should it stay silent.
    // The margin below allows for about two blocks.
    for (run (1); silentBlocks < 100 && device.getMagnitude (0, 0, blockSize) < 0.01f; run (1))
        ++silentBlocks;

    EXPECT_NEAR (silentBlocks * block.seconds(), 0.1, 0.011);
}

TEST_F (Mix, TracksFetchEveryKindOfSource)
{
    loadFakeInstrument();
    loadFakeInstrument ({ .numOutputs = 6 });
    first.trim.set (0.5f);
    inputLevels[3] = 0.8f;

    // The trim halves device inputs, so 0.8 on input 3 becomes 0.4, but an aux return keeps its
    // 0.25. Codes 420, 421 and 427 give nine tenths of the bench's left, its right and their mean:
    // 0.18, 0.54 and 0.36. Codes that match no source give silence.
    const std::pair<int, float> cases[] = { { 3, 0.4f },    { 20, 0.0f },   { 103, 0.5f },  { 529, 1.5f },
                                            { 530, 0.0f },  { 201, 0.0f },  { 303, 0.25f }, { 420, 0.18f },
                                            { 421, 0.54f }, { 427, 0.36f }, { 700, 0.0f },  { -1, 0.0f } };

    for (const auto& [code, expected] : cases)
    {
        fill (buses.auxReturns[1], 1, 0.25f);
        fill (buses.benchOutputs[2], 0, 0.2f);
        fill (buses.benchOutputs[2], 1, 0.6f);
        routing.tracks[0].inputSource = code;
        run (1);
        EXPECT_NEAR (lastOf (buses.trackInputs, 0), expected, tolerance) << "source " << code;
    }
}

TEST_F (Mix, EveryOutputOfAHostedInstrumentReachesATrack)
{
    juce::OwnedArray<juce::PluginDescription> found;
    // Uses a real VST3 module, so that the host's handling of several output buses is covered too.
    const auto module = juce::File (CORVAN_TEST_PLUGINS).getChildFile ("ThreeOutputs.vst3");
    juce::VST3PluginFormat().findAllTypesForFile (found, module.getFullPathName());
    ASSERT_EQ (found.size(), 1);
    EXPECT_TRUE (found[0]->isInstrument);
    ASSERT_NE (load (*found[0], { SlotKind::instrument }), nullptr);

    const auto output = [] (int channel) { return Source { Source::Kind::instrumentOutput, 0, channel }.toCode(); };
    const std::pair<int, float> cases[] = { { Source { Source::Kind::instrument, 0, 1 }.toCode(), 0.1f },
                                            { output (0), 0.1f },
                                            { output (3), 0.2f },
                                            { output (4), 0.3f },
                                            { output (6), 0.0f } };

    // The note is sent in one block and then held, so each source checked below finds it still
    // sounding.
    buses.instrumentMidi.addEvent (juce::MidiMessage::noteOn (1, 60, 1.0f), 0);
    run (1);
    buses.instrumentMidi.clear();

    for (const auto& [code, expected] : cases)
    {
        routing.tracks[0].inputSource = code;
        run (1);
        EXPECT_NEAR (lastOf (buses.trackInputs, 0), expected, tolerance) << "source " << code;
    }

    routing.tracks[0].inputSource = output (5);
    // Sends the release to the same plugin; the last channel of its third pair must then be
    // silent.
    buses.instrumentMidi.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
    run (1);
    EXPECT_EQ (lastOf (buses.trackInputs, 0), 0.0f);
}

TEST_F (Mix, InsertsWorkOnTheirOwnTrackAndTheMasterHearsThePad)
{
    inputLevels = { 1.0f, 1.0f };
    loadFake ({ SlotKind::inputInsert, 0 });
    loadFake ({ SlotKind::trackInsert, 0 });
    // An insert on a track beyond those being mixed, which must not change the result.
    loadFake ({ SlotKind::trackInsert, numTracks });
    const auto& onMaster = loadFake ({ SlotKind::masterInsert }, { .numInputs = 6, .numOutputs = 6 });

    // Each fake insert halves. Track 0 goes from 1 to 0.5 to 0.25, track 1 adds 1.0, and the
    // master insert halves the sum of 1.25.
    expectOutputs ({ 1.25f * centred * 0.5f });
    EXPECT_EQ (lastOf (buses.trackInputs, 0), 0.5f);
    // The insert is fed at the padded level of 0.35, though the output above shows no pad.
    EXPECT_NEAR (onMaster.lastPeakIn, 1.25f * centred * 0.35f, tolerance);

    // With two inserts bypassed, the input insert still halves track 0: 0.5 + 1.0.
    rack.setInsertBypass (*rack.effects.trackInserts[0], true);
    rack.setInsertBypass (*rack.effects.masterInserts[0], true);
    expectOutputs ({ 1.5f * centred });
}

TEST_F (Mix, APluginWithOneOutputLetsNoDrySignalPast)
{
    loadFake ({ SlotKind::inputInsert, 0 }, { .numInputs = 1, .numOutputs = 1 });
    loadFake ({ SlotKind::trackInsert, 0 }, { .numInputs = 2, .numOutputs = 1 });
    loadFake ({ SlotKind::masterInsert }, { .numInputs = 1, .numOutputs = 1 });
    first.pan.set (1);
    // The two track stages bring 1.0 down to 0.25, hard right. The master plugin's single input
    // takes the mean of 0 and 0.25, halves it and feeds both sides: 0.0625.
    expectOutputs ({ 0.0625f, 0.0625f });
}

TEST_F (Mix, AFullStudioRunsWithoutTheHeap)
{
    // Loading and creating may allocate, so the whole rack is set up before the measured run.
    loadFakeInstrument ({ .numOutputs = 40, .producesMidi = true });
    rack.instruments.at (0)->midiRouteTarget = 1;
    rack.createBuiltInInstrument (InstrumentType::polySynth);
    rack.addBuiltInInsert (EffectType::equalizer, { SlotKind::inputInsert, 0 });
    loadFake ({ SlotKind::trackInsert, 1 });
    loadFake ({ SlotKind::auxReturn, 0 });
    rack.addBuiltInInsert (EffectType::fetComp, { SlotKind::masterInsert });

    first.pan.set (0.5f);
    first.aux2Send.set (1.0f);
    rack.instruments.keyboardState.noteOn (1, 60, 1.0f);
    rack.instruments.requestAllNotesOff();
    midiIn.addEvent (juce::MidiMessage::noteOn (1, 64, 1.0f), 0);

    EXPECT_EQ (heapCallsIn ([this] { run(); }), 0);
}

TEST_F (Mix, AnOfflineStripFollowsAFaderCurveAndStepsItsPan)
{
    ChannelStrip strip;
    // At 1000 samples a second the 20 millisecond glide takes 20 samples.
    strip.prepare (1000.0, blockSize, { .fader = { 0.0f } }, Glide::fadersOnly);

    std::vector<float> curve (blockSize, 1.0f), ones = curve;
    std::fill_n (curve.begin(), 100, 0.0f);
    // The curve takes the place of the fixed fader value 2.0. It jumps to 1 at sample 100, so
    // after ten of the glide's 20 steps, at sample 109, the gain is 0.5. The pan goes hard left at
    // once, leaving the right side empty.
    strip.process (ones.data(), blockSize, { { 2.0f, curve.data() }, -1.0f }, StripOutputs::of (buses, routing, 0));

    EXPECT_EQ (buses.mix.getSample (0, 99), 0.0f);
    EXPECT_NEAR (buses.mix.getSample (0, 109), 0.5f, tolerance);
    EXPECT_EQ (lastOf (buses.mix, 0), 1.0f);
    EXPECT_EQ (buses.mix.getMagnitude (1, 0, blockSize), 0.0f);
}

TEST_F (Mix, TheOutputFadesInOverAQuarterOfASecondAndIsKeptSane)
{
    for (int count = 1; count <= 60; ++count)
    {
        fill (buses.mix, 0, 1.0f);
        fill (device, 5, 1.0f);
        output.fadeIn (block);
        // 50 blocks of 5 milliseconds make the quarter second; the last ten show that the gain
        // then stays at 1.
        ASSERT_NEAR (lastOf (buses.mix, 0), std::min (1.0, count / 50.0), 1.0e-3);
        ASSERT_EQ (lastOf (device, 5), lastOf (buses.mix, 0));
    }

    std::array samples { 1.7f, -3.0f, NAN, -INFINITY, 0.25f };
    auto* channel = samples.data();
    juce::AudioBuffer<float> wild (&channel, 1, (int) samples.size());
    // Finite values are held to the range from -1 to 1, while NaN and the infinities become
    // silence.
    sanitiseBuffer (wild, wild.getNumSamples());
    EXPECT_EQ (samples, (std::array { 1.0f, -1.0f, 0.0f, 0.0f, 0.25f }));
}

TEST_F (Mix, MetersHoldPeaksCountClipsAndFallTwentyDecibelsASecond)
{
    MasterMeters meters;

    // One loud block followed by 200 silent ones, which last a second.
    for (int count = 0; count <= 200; ++count)
    {
        fill (buses.mix, 0, count == 0 ? INFINITY : 0.0f);
        fill (buses.mix, 1, count == 0 ? -2.0f : 0.0f);
        meters.watchForClipping (block);
        meters.followLevels (block);
    }

    // Twenty decibels are a factor of ten: 2.0 falls to 0.2, and the infinite sample, metered as
    // 1.0, to 0.1.
    EXPECT_NEAR (meters.level[0], 0.1f, tolerance);
    EXPECT_NEAR (meters.level[1], 0.2f, tolerance);
    EXPECT_EQ (meters.heldPeak[1], 2.0f);
    EXPECT_EQ (meters.heldOutputMaximum, 2.0f);
    // Both sides clip in the same block, which counts as one event.
    EXPECT_EQ (meters.clipEventCount, 1u);
    EXPECT_TRUE (meters.clipLit);

    meters.clearHolds();
    EXPECT_FALSE (meters.clipLit || meters.heldPeak[1] > 0.0f || meters.heldOutputMaximum > 0.0f);
}

TEST_F (Mix, TheProbeMeasuresALoopbackAgainstTheReportedLatency)
{
    constexpr int untouched = 77, unplugged = 100000;
    RecordOffsetProbe probe (parameters);

    // The round trip, what the driver reports, and the offset that is stored.
    const std::array<int, 3> cases[] = {
        { 700, 512, 188 }, { 400, 512, -112 }, { 8000, 0, 5000 }, { 500, 3000, 0 }, { unplugged, 0, untouched }
    };

    // The stored offset is the round trip less the reported latency: 700 - 512 = 188. A difference
    // of 8000 is held to 5000, and one of -2500 is stored as 0.
    for (const auto& [roundTrip, reported, expected] : cases)
    {
        // Starts with as many zeros as the round trip is long. Each block is read from the front
        // part and the probe's output appended at the end, so the signal returns exactly that much
        // later.
        std::vector<float> cable ((std::size_t) roundTrip);
        parameters.recordOffsetSamples.set (untouched);
        channels.latencySamples = reported;
        probe.start();

        // The 73000 samples run here are fewer than the 100000 of the unplugged case, so no signal
        // returns and the offset keeps its 77.
        for (int start = 0; start < 73000; start += blockSize)
        {
            buses.trackInputs.copyFrom (0, 0, cable.data() + start, blockSize);
            buses.mix.clear();
            probe.process (block);
            cable.insert (cable.end(), buses.mix.getReadPointer (0), buses.mix.getReadPointer (0) + blockSize);
        }

        // The measurement is finished through the message loop, so the offset must not be read
        // before this.
        ASSERT_TRUE (runMessagesUntil ([&] { return ! probe.isMeasuring(); }));
        EXPECT_EQ (parameters.recordOffsetSamples.getInt(), expected) << roundTrip;
    }
}
} // namespace
} // namespace corvan::test
