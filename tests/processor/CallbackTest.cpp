/*
 * Puts the audio callback through awkward conditions: blocks of odd lengths, suspensions, blocks
 * without audio, and changes made from another thread while it runs. The Callback tests step the
 * machine by hand with send and run, then measure the output or the tape. The last test runs the
 * callback on a device thread beside a reader thread, while the test's own thread works the engine
 * and waits on a shared block counter. Both threads have to be told to finish before they are
 * joined.
 */
#include "MachineTest.h"

#include "harness/Messages.h"

#include <thread>

namespace corvan::test
{
namespace
{
struct Callback : MachineTest
{
    /** A synthesizer on the first track, holding a note. */
    void holdANote()
    {
        engine.rack.createBuiltInInstrument (InstrumentType::polySynth);
        arm (0, { Source::Kind::instrument });
        send (juce::MidiMessage::noteOn (1, 69, 0.8f));
        // The note has to be heard first, or the silence that a test finds later would prove
        // nothing.
        ASSERT_GT (rmsOf (heard (run (1.0), 0.5, 1.0)), 0.005);
    }

    // Only the last half second of five is measured, which gives the released note 4.5 seconds to
    // die away.
    bool fallsSilent() { return peakOf (heard (run (5.0), 4.5, 5.0)) < 0.0001f; }
};

TEST_F (Callback, BlocksOfAnyLengthMakeOneUnbrokenTake)
{
    constexpr double hz = 440.0;
    const auto input = tone (hz, 3.0);
    auto rest = Samples (input);

    rollFrom (4.0);
    arm (0);
    press (TransportState::record);

    // One round of lengths takes 1 + 256 + 0 + 4097 + 31 + 257 = 4642 samples. Stopping once 5000
    // or fewer are left means that even the longest block can be filled from the input.
    for (std::size_t turn = 0; rest.size() > 5000; ++turn)
    {
        constexpr std::array lengths { 1, 256, 0, 4097, 31, 257 };
        const auto length = lengths[turn % lengths.size()];
        juce::AudioBuffer<float> block (2, length);
        block.clear();
        std::copy_n (rest.begin(), length, block.getWritePointer (0));
        rest = rest.subspan ((std::size_t) length);
        runBlock (block);
    }

    const auto take = tapeOf (0, 4.2, 6.8);
    // A sine of peak A climbs at most A × 2π × hz / rate from one sample to the next. A lost or
    // repeated stretch at a block's edge would show as a larger step, or would shift the measured
    // pitch.
    const auto steepestSlope = peakOf (take) * juce::MathConstants<double>::twoPi * hz / sampleRate;

    EXPECT_NEAR (pitchOf (take, sampleRate), hz, 0.1);
    EXPECT_LT (largestStepOf (take), 1.05 * steepestSlope);
}

TEST_F (Callback, ALongBlockKeepsItsEventsInPlace)
{
    engine.rack.createBuiltInInstrument (InstrumentType::polySynth);
    arm (0, { Source::Kind::instrument });
    run (0.5);

    blockSize = 4800;
    // The note starts at sample 2400 of a block of 4800, which is halfway, or 0.05 s into the run.
    // Were events applied at the start of the block, the first half would not be exactly zero.
    send (juce::MidiMessage::noteOn (1, 69, 0.8f), 2400);
    const auto output = run (0.1);

    EXPECT_EQ (peakOf (heard (output, 0.0, 0.05)), 0.0f);
    EXPECT_GT (peakOf (heard (output, 0.05, 0.06)), 0.001f);
}

TEST_F (Callback, ASuspendedBlockIsSilentAndLeavesTheTapeAlone)
{
    rollFrom (4.0);
    arm (0);
    press (TransportState::record);
    run (0.5, tone (440.0, 0.5));

    const auto revision = engine.reel.track (0).getBuffer().getRevision();
    // The inner suspension ends while this one still stands, so the block below is silent only if
    // suspensions nest and the end of one does not lift the other.
    const ScopedSuspension outer (engine.locks);

    {
        const ScopedSuspension inner (engine.locks);
    }

    send (juce::MidiMessage::noteOn (1, 69, 0.8f));
    EXPECT_EQ (peakOf (channelOf (run (0.5, tone (440.0, 0.5)))), 0.0f);
    EXPECT_TRUE (midiSent.isEmpty());
    EXPECT_EQ (engine.reel.track (0).getBuffer().getRevision(), revision);
    // The half second recorded from 4.0 brought the tape to 4.5, and the suspended run must not
    // move it on.
    EXPECT_NEAR (getTapeSeconds(), 4.5, 0.001);
}

TEST_F (Callback, AKeyLetGoDuringASuspensionEndsItsNote)
{
    holdANote();

    {
        // The note-off arrives in a block that is not rendered. The scope ends before fallsSilent,
        // so that the silence found there comes from the released note and not from the
        // suspension.
        const ScopedSuspension suspension (engine.locks);
        send (juce::MidiMessage::noteOff (1, 69));
        run (0.1);
    }

    EXPECT_TRUE (fallsSilent());
}

TEST_F (Callback, AKeyLetGoInABlockWithoutAudioEndsItsNote)
{
    holdANote();
    send (juce::MidiMessage::noteOff (1, 69));

    // The first block has channels but no samples, the second 600 samples but no channels. The
    // note-off is waiting when the first one runs and must not get lost with nothing to render.
    for (auto block : { juce::AudioBuffer<float> (2, 0), juce::AudioBuffer<float> (0, 600) })
        runBlock (block);

    EXPECT_TRUE (fallsSilent());
}

/** The callback on a thread of its own, as a device runs it. */
struct RunningDevice : MachineTest
{
    void runDevice (const std::atomic<bool>& finished)
    {
        const auto input = tone (440.0, blockSize / sampleRate);

        for (; ! finished; ++numBlocks)
        {
            // Each key gets eight blocks, four with a note-on and four with a note-off, and the
            // keys go round from 48 to 71. Block 20 gives key 48 + 2 = 50 and, as 20 % 8 is 4, a
            // note-off.
            const auto key = 48 + numBlocks / 8 % 24;
            send (numBlocks % 8 < 4 ? juce::MidiMessage::noteOn (1, key, 0.8f) : juce::MidiMessage::noteOff (1, key));
            send (juce::MidiMessage::controllerEvent (1, 20, numBlocks % 128));

            run (blockSize / sampleRate, input);
            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    }

    /** What a saver or a waveform view does. */
    void readTheTape (const std::atomic<bool>& finished)
    {
        while (! finished)
        {
            std::this_thread::sleep_for (std::chrono::milliseconds (5));
            // Held while all tracks are read, so the tape is examined under the same lock for the
            // whole pass. The stretch read lies around the current position, where a recording is
            // being written.
            const juce::ScopedLock saving (engine.locks.saveLock);

            for (int track = 0; track < engine.reel.getNumTracks(); ++track)
                EXPECT_TRUE (allFinite (tapeOf (track, getTapeSeconds() - 0.05, getTapeSeconds() + 0.05)));

            std::ignore = engine.automation.copyLane (0);
        }
    }

    /** Lets the callback see what has been done. */
    void pause (int blocks = 2)
    {
        // The counter rises after a block is done. The first of two blocks may have begun before
        // the change, but the second has surely begun after it. Messages are handled meanwhile, so
        // work handed to this thread can go ahead.
        const auto until = numBlocks + blocks;
        ASSERT_TRUE (runMessagesUntil ([&] { return numBlocks >= until; }));
    }

    void turnControls()
    {
        // About one parameter in four is changed each time, apart from scrub. The generator has a
        // fixed seed, so the sequence of random values is the same in every run.
        for (auto* parameter : processor.getParameters())
            if (parameter != &parameters.scrub.ranged && random.nextInt (4) == 0)
                parameter->setValueNotifyingHost (random.nextFloat());

        engine.automation.setAutomationMode (random.nextInt (4), (AutomationMode) random.nextInt (5));
        engine.automation.setTouched (random.nextInt (4), random.nextBool());
        engine.metronome.setProjectTempo (60.0 + random.nextInt (100), 4, 4);
        engine.metronome.toggleClickTrack();
        engine.midi.map.replaceMidiBinding (1020, random.nextBool() ? "VOL_1" : "INST_3_CUTOFF");
        engine.rack.instruments.keyboardState.noteOn (1, 60, 0.5f);
        pause();
    }

    void changeTheRack (int round)
    {
        auto& rack = engine.rack;
        // Rounds 0 to 9 give the values 1 to 10, so each round uses another instrument and another
        // effect.
        rack.createBuiltInInstrument ((InstrumentType) (round % 10 + 1));
        arm (1, { Source::Kind::instrument });

        for (const auto kind : { SlotKind::inputInsert, SlotKind::trackInsert, SlotKind::masterInsert })
            rack.addBuiltInInsert ((EffectType) (round % 10 + 1), { kind, 0 });

        pause();
        std::ignore = engine.rackState.writeRackState();

        // The first two rounds only add. From the third on, each addition is matched by a removal
        // while the callback runs.
        if (round > 1)
        {
            rack.removeInstrumentSlot (0);

            for (const auto kind : { SlotKind::inputInsert, SlotKind::trackInsert, SlotKind::masterInsert })
                rack.removeInsert (kind, 0);
        }
    }

    void workTheTape()
    {
        auto* bench = engine.benches.createExtraLoopBench();
        engine.benches.enable (*bench);
        bench->sources = BenchSources { 0 };
        bench->state.command (LoopTransport::soundOnSound);

        parameters.autoPunch.setOn (false);
        engine.reel.locateAllTracks (5.0);
        arm (0);
        press (TransportState::record);
        // Forty blocks go by with the recording on before the tape is changed under it.
        pause (40);
        engine.reel.stampDefectOnAllTracks (0.17f, 3, DefectKind::drag, 0.1f, 0.5f);
        press (TransportState::play);

        // The single undo below takes back the cut, which came last, and leaves the reversal on
        // the tape.
        EXPECT_TRUE (engine.edits.reverseRange (4.0, 6.0) && engine.edits.cutRange (4.0, 4.5, 100));
        pause();
        EXPECT_TRUE (engine.edits.undoLastEdit().wasOk() && engine.swapper.swapTracks (0, 2));
        engine.benches.disable (*bench);
    }

    std::atomic<int> numBlocks { 0 };
    juce::Random random { 1 };
};

TEST_F (RunningDevice, CarriesOnWhileControlsRackAndTapeAreChanged)
{
    constexpr int bystander = 7;
    putOnTape (bystander, tone (333.0, 8.0));
    rollFrom (5.0);

    std::atomic<bool> finished { false };
    std::thread device ([&] { runDevice (finished); }), reader ([&] { readTheTape (finished); });

    // The number of rounds has to stay even, because each round leaves one more reversal behind
    // and the check at the end expects the bystander's tone unchanged.
    for (int round = 0; round < 10; ++round)
    {
        workTheTape();
        changeTheRack (round);
        turnControls();
    }

    juce::MemoryBlock state;
    // Saves and restores the whole state while both threads are still at work.
    processor.getStateInformation (state);
    processor.setStateInformation (state.getData(), (int) state.getSize());
    pause();

    // Has to come before the joins, as both threads loop until they see it.
    finished = true;
    device.join();
    reader.join();

    // Every cut was undone, and an even number of reversals leaves the tape as it was.
    EXPECT_TRUE (tapeOf (bystander, 0.0, 8.0) == tone (333.0, 8.0));
    EXPECT_GT (peakOf (tapeOf (0, 0.0, 8.0)), 0.01f);
}
} // namespace
} // namespace corvan::test
