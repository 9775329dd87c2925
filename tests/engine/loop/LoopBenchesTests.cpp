/*
 * Plays the part of the audio callback for a set of loop benches: the fixture renders them block
 * by block into a three-output device while advancing the musical time they follow. Tests command
 * the benches between runs, then look at the device, at the bench buses or at the tapes. The buses
 * and the time outlive a run, so a second run carries on where the first one ended. Click tests
 * turn the output into a list of start times and pitches.
 */
#include "engine/loop/LoopBenches.h"
#include "harness/Signals.h"

#include <gmock/gmock.h>

#include <thread>

namespace corvan::test
{
namespace
{
/** A low rate keeps ten benches of two minutes small. */
constexpr double rate = 8000.0;
constexpr int blockSize = 80;

juce::AudioBuffer<float> monoBufferOf (const std::vector<float>& samples)
{
    juce::AudioBuffer<float> buffer (1, (int) samples.size());
    buffer.copyFrom (0, 0, samples.data(), buffer.getNumSamples());
    return buffer;
}

// Members are built in the order they are declared, so the locks and the tempo have to come before
// the benches that are given them, and the benches before the reference to their primary one.
struct Benches : testing::Test
{
    Benches()
    {
        buses.prepare (blockSize);
        benches.prepare (rate);
        benches.enable (primary);
    }

    LoopBenchHost& openExtra()
    {
        auto& bench = *benches.createExtraLoopBench();
        benches.enable (bench);
        return bench;
    }

    static void loadTone (LoopBenchHost& bench)
    {
        bench.loadAudio (monoBufferOf (sine (400.0, 1.0, rate)), 8000, true);
    }

    /** What three outputs of the device receive. */
    juce::AudioBuffer<float> run (double seconds)
    {
        juce::AudioBuffer<float> output (3, juce::roundToInt (seconds * rate));
        output.clear();

        // The views are a full block long, so the duration has to be a multiple of 0.01 s;
        // otherwise the last view would reach beyond the output.
        for (int start = 0; start < output.getNumSamples(); start += blockSize)
        {
            juce::AudioBuffer<float> device (output.getArrayOfWritePointers(), 3, start, blockSize);
            Block block { device, midi, buses, channels, blockSize, rate, 0.0, time };

            // A block that may not run stays silent, as the output was cleared, but time moves on
            // regardless.
            if (const ScopedBlockLock lock (locks); lock.mayRun())
            {
                benches.render (block);
                benches.mixDevicesAndClick (block, monitorGain, lockedToReel);
            }

            time.syncSeconds += block.seconds() * (time.tapeLocked ? time.varispeed : 1.0);
        }

        return output;
    }

    /** When each click begins, in milliseconds, and roughly its pitch. */
    std::vector<std::pair<int, int>> clicksIn (double seconds)
    {
        const auto output = run (seconds);
        const auto samples = channelOf (output, 2);
        std::vector<std::pair<int, int>> clicks;

        for (size_t index = 0; index + 100 < samples.size(); ++index)
        {
            // The pitch is taken from the 100 samples, or 12.5 ms, after the threshold is crossed.
            // Skipping another 200 keeps the rest of the same click from being counted again.
            if (std::abs (samples[index]) > 0.05f)
            {
                const auto hz = pitchOf (samples.subspan (index, 100), rate, 200.0, 1800.0);
                clicks.emplace_back (juce::roundToInt ((double) index / rate * 1000.0), juce::roundToInt (hz));
                index += 200;
            }
        }

        return clicks;
    }

    EngineLocks locks;
    Tempo tempo;
    LoopBenches benches { locks, tempo };
    LoopBenchHost& primary = benches.getPrimaryLoopBenchHost();

    Buses buses;
    DeviceChannels channels;
    juce::MidiBuffer midi;
    MusicalTime time;
    float monitorGain = 1.0f;
    bool lockedToReel = false;
};

TEST_F (Benches, TakeTheLowestFreeIdUntilAllAreInUse)
{
    std::vector<LoopBenchHost*> extras;

    for (auto id = 410; id <= 490; id += 10)
        EXPECT_EQ (extras.emplace_back (benches.createExtraLoopBench())->getBenchId(), id);

    EXPECT_EQ (primary.getBenchId(), 400);
    EXPECT_EQ (benches.createExtraLoopBench(), nullptr);

    // The third extra holds id 430. Giving it up makes 430 the lowest free id, and the next bench
    // gets it.
    benches.disable (*extras[2]);
    EXPECT_EQ (benches.createExtraLoopBench()->getBenchId(), 430);
}

TEST_F (Benches, ThePrimaryOneKeepsItsKnobsButNotItsTapeWhenClosed)
{
    EXPECT_EQ (primary.state.loopLength, 4 * 8000);
    loadTone (primary);
    primary.state.drive = 5.0f;
    primary.tapeMonitor = false;
    primary.inputMonitor = true;
    primary.state.command (LoopTransport::play);
    run (0.1);

    benches.disable (primary);
    // Closing gives back the tape itself. Enabling brings back 120 seconds of it, blank, with the
    // monitor switches reset but the drive as it was left.
    EXPECT_EQ (primary.state.getCapacityFrames(), 0);
    EXPECT_EQ (peakOf (channelOf (run (0.1))), 0.0f);
    EXPECT_EQ (peakOf (channelOf (buses.benchOutputs[0])), 0.0f);

    benches.enable (primary);
    EXPECT_FALSE (primary.state.hasLoop());
    EXPECT_TRUE (primary.tapeMonitor) << "heard as a new bench is";
    EXPECT_FALSE (primary.inputMonitor);
    EXPECT_EQ (primary.state.drive, 5.0f);
    EXPECT_EQ (primary.state.getCapacityFrames(), 120 * 8000);
}

TEST_F (Benches, RecordEveryKindOfSourceAndMonitorAllButTheMainOutput)
{
    struct Case
    {
        int code;
        juce::AudioBuffer<float>& bus;
        int channel;
        bool recorded, monitored;
    };

    // The codes pick a bus and a channel in it: 103 is channel 3 of the instruments, 530 is
    // channel 30 of their outputs. The main output is recorded but not monitored. Code 202 gives
    // nothing at all, although its case puts a tone on a track output.
    for (const auto& c :
         { Case { 5, buses.hardwareInputs, 5, true, true }, Case { 103, buses.instruments, 3, true, true },
           Case { 530, buses.instrumentOutputs, 30, true, true }, Case { 722, buses.trackOutputs, 2, true, true },
           Case { 700, buses.mainOutput, 1, true, false }, Case { 202, buses.trackOutputs, 2, false, false } })
    {
        auto& bench = openExtra();
        bench.sources = BenchSources { c.code };
        bench.tapeMonitor = false;
        bench.inputMonitor = true;
        bench.state.inputGain = 0.5f;
        bench.state.command (LoopTransport::record);
        // One block holds four whole cycles of 400 Hz. The bus is not cleared between blocks, so
        // the bench hears the same 80 samples over and over as an unbroken tone.
        c.bus.copyFrom (c.channel, 0, sine (400.0, 0.01, rate, 0.2f).data(), blockSize);

        run (0.1);
        const auto heard = amplitudeAt (channelOf (run (0.1), 1), 400.0, rate);

        EXPECT_NEAR (heard, c.monitored ? 0.1 : 0.0, 0.001) << c.code;
        // The recording starts at frame 0, so these frames belong to the second run. The level is
        // 0.2 * 0.5 = 0.1, and it is read on the second side to show that a single source reaches
        // it.
        EXPECT_NEAR (bench.state.getTapes()[1].peakBetween (800, 1500), c.recorded ? 0.1 : 0.0, 0.01) << c.code;
        benches.disable (bench);
        c.bus.clear();
    }
}

TEST_F (Benches, KeepListeningToTheirInstrumentWhenAnEarlierOneIsRemoved)
{
    primary.sources = BenchSources { 104, 101 };
    benches.followInstrumentRemoval (0);

    // Removing the first instrument takes two channels away, 100 and 101. The source on 101 is
    // therefore lost and becomes -1, while 104 moves down by two to 102.
    EXPECT_EQ (primary.sources.get(), (BenchSources { 102, -1 }));
}

TEST_F (Benches, AreHeardAtTheirMonitorLevelUnderTheMasterGain)
{
    auto& extra = openExtra();
    loadTone (extra);
    extra.state.command (LoopTransport::play);
    monitorGain = 0.35f;
    run (0.1);
    // One block exactly, since the bench bus holds just the latest block and is compared with the
    // output sample by sample.
    const auto output = run (0.01);

    ASSERT_GT (peakOf (channelOf (buses.benchOutputs[1], 1)), 0.3f);

    for (int sample = 0; sample < blockSize; ++sample)
        ASSERT_NEAR (output.getSample (2, sample), buses.benchOutputs[1].getSample (1, sample) * 0.9 * 0.35, 1.0e-5);

    benches.quieten();
    EXPECT_EQ (peakOf (channelOf (run (0.1))), 0.0f);
    EXPECT_EQ (extra.state.getTransport(), LoopTransport::stop);
}

TEST_F (Benches, LinkedOnesStartTogetherFromTheTop)
{
    auto &follower = openExtra(), &speedOnly = openExtra(), &unlinked = openExtra();
    primary.link = follower.link = speedOnly.link = true;
    speedOnly.syncTransport = false;
    speedOnly.syncSpeed = unlinked.syncSpeed = true;
    // Already 0.1 s into its loop when the broadcast comes. Standing at 80 frames after one more
    // block shows that it was sent back to the top.
    follower.state.command (LoopTransport::play);
    run (0.1);

    benches.broadcastBenchTransport (LoopTransport::soundOnSound);
    benches.broadcastBenchSpeed (2.0f);
    run (0.01);

    for (const auto* bench : { &primary, &follower, &speedOnly, &unlinked })
    {
        // Link is needed for both kinds of broadcast: the unlinked bench wants the speed and does
        // not get it. Linked benches then choose by their own switches, so the primary one and the
        // follower take the transport and keep their speed, and the third does the reverse.
        const auto follows = bench == &primary || bench == &follower;
        EXPECT_EQ (bench->state.getTransport(), follows ? LoopTransport::soundOnSound : LoopTransport::stop);
        EXPECT_EQ (bench->state.getPosition(), follows ? blockSize : 0);
        EXPECT_EQ (bench->state.speedFactor, bench == &speedOnly ? 2.0f : 1.0f);
    }
}

TEST_F (Benches, SyncedOnesWaitForTheTapesLaunch)
{
    auto &empty = openExtra(), &free = openExtra();
    primary.state.dawSync = empty.state.dawSync = true;

    for (auto* bench : { &primary, &free })
    {
        loadTone (*bench);
        bench->state.command (LoopTransport::play);
    }

    // Arming stops the synced bench that was told to play, and the launch sets it going from the
    // top: 0.1 s later it is at frame 800. The one without a loop stays stopped through the
    // launch, and the unsynced one plays on.
    benches.followTransport ({ .armed = true });
    run (0.1);
    EXPECT_EQ (primary.state.getTransport(), LoopTransport::stop);
    EXPECT_EQ (free.state.getTransport(), LoopTransport::play);

    benches.followTransport ({ .launched = true });
    run (0.1);
    EXPECT_EQ (primary.state.getPosition(), 800.0);
    EXPECT_EQ (empty.state.getTransport(), LoopTransport::stop);
}

TEST_F (Benches, AllReceiveLearnedValuesAndCountPresses)
{
    auto& extra = openExtra();
    EXPECT_EQ (findLoopBenchControl ("RECORD"), std::nullopt);

    for (const auto value : { 127, 100, 0, 64, 64 })
        benches.postLoopBenchMidi (*findLoopBenchControl ("DUBVOL"), value);

    // The fields are the latest value, the number of messages and the number of presses. 127 is a
    // press and 100 continues it; after the 0, 64 is a second press, which the last 64 continues.
    for (const auto* bench : { &primary, &extra })
        EXPECT_THAT (bench->state.midiInbox.read (LoopControl::dubVolume), testing::FieldsAre (64, 5u, 2u));
}

auto clickNear (int ms, int hz)
{
    using namespace testing;
    return Pair (AllOf (Ge (ms - 1), Le (ms + 1)), AllOf (Ge (hz - 100), Le (hz + 100)));
}

TEST_F (Benches, TheClickFallsInWithTheProjectsBar)
{
    tempo.meterNumerator = 3;
    time.syncSeconds = 0.703;
    primary.click.setOn (true);

    // Beats are 0.5 s apart, so the first one after 0.703 s is at 1.0 s, 297 ms on. It is the
    // third beat of the 3/4 bar; the next, at 1.5 s, opens a new bar and has the higher pitch.
    EXPECT_THAT (clicksIn (1.5),
                 testing::ElementsAre (clickNear (297, 1000), clickNear (797, 1500), clickNear (1297, 1000)));
}

TEST_F (Benches, TheClickIsPulledToTheTapeWithoutLosingItsAccent)
{
    lockedToReel = true;
    primary.click.setOn (true);
    run (0.5);
    // The tape time goes from 0.5 back to 0.3 s and stands at 2.3 s after the next run. The beat
    // at 2.5 s is then 200 ms away, and the accent falls at 4.0 s, where a bar of four begins. A
    // click that kept its own count would be 200 ms off.
    time.syncSeconds -= 0.2;
    run (2.0);

    EXPECT_THAT (clicksIn (2.0), testing::ElementsAre (clickNear (200, 1000), clickNear (700, 1000),
                                                       clickNear (1200, 1000), clickNear (1700, 1500)));
}

TEST_F (Benches, ACountInStartsAtOnceAndFallsSilentAfterItsClicks)
{
    lockedToReel = true;
    time.syncSeconds = 0.2;
    primary.click.startCountIn (3);
    // The first click comes at 0 ms although the tape stands between beats at 0.2 s. The remaining
    // two seconds have to be silent.
    EXPECT_THAT (clicksIn (3.0),
                 testing::ElementsAre (clickNear (0, 700), clickNear (500, 520), clickNear (1000, 520)));

    primary.click.endCountIn (true);
    // The ordinary click takes over from the count-in: two seconds at two beats a second hold at
    // least four clicks.
    EXPECT_GE (clicksIn (2.0).size(), 4u);
}

TEST_F (Benches, TheAuditionRepeatsOnEveryOutputUntilStopped)
{
    benches.audition.start (monoBufferOf ({ 0.1f, 0.2f, 0.3f }));
    const auto output = run (0.02);

    // The three samples come out at 0.9 of their level, so the output repeats 0.09, 0.18, 0.27.
    for (int sample = 0; sample < output.getNumSamples(); ++sample)
        ASSERT_NEAR (output.getSample (2, sample), 0.09 * (sample % 3 + 1), 1.0e-6);

    // 160 samples are 53 repeats and one sample more, so the position is 1. Once stopped it reads
    // -1.
    EXPECT_EQ (benches.audition.getPosition(), 160 % 3);

    benches.audition.stop();
    EXPECT_EQ (benches.audition.getPosition(), -1);
    EXPECT_EQ (peakOf (channelOf (run (0.01))), 0.0f);
}

TEST_F (Benches, CanBeWorkedOnWhileTheCallbackRuns)
{
    const auto callback = [this] (std::stop_token stop)
    {
        while (! stop.stop_requested())
            run (0.01);
    };

    // Declared after the callback and destroyed first: its destructor asks the loop to stop and
    // joins it, so the thread is gone before the fixture it uses.
    const std::jthread audioThread (callback);

    for (int round = 0; round < 5; ++round)
    {
        auto& extra = openExtra();

        for (auto* bench : { &primary, &extra })
        {
            loadTone (*bench);
            bench->state.command (LoopTransport::soundOnSound);
            bench->click.startCountIn (4);
            bench->state.paintLoopDefect (0.1, 2, DefectKind::dropout, 0.1f, 0.5f);
            bench->state.clearLoopDefects();

            // The bench is overdubbing silence on the other thread while this is read, and the
            // loaded tone has to be there undiminished, both on the tape and in the copy.
            EXPECT_GT (bench->state.getTapes()[0].peakBetween (0, 8000), 0.4f);
            EXPECT_NEAR (amplitudeAt (channelOf (bench->state.makeOfflineBenchCopy()->copyLoop()), 400.0, rate), 0.5,
                         0.01);
        }

        benches.disable (extra);
    }
}
} // namespace
} // namespace corvan::test
