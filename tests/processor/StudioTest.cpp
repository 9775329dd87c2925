/*
 * Connects instruments, inserts, effect returns, loop benches, saved states and a guest player to
 * the machine and checks what comes of it. A source usually reaches a track through arm(), run()
 * moves time on, and the result is measured in the output, on the tape or in both, since much here
 * depends on the difference between what is heard and what is recorded. Tape positions and output
 * times are tied by the start: after rollFrom (4.0), the output at 1.3 s belongs to the tape at
 * 5.3 s.
 */
#include "MachineTest.h"

namespace corvan::test
{
namespace
{
const double centred = std::sqrt (0.5);

struct Studio : MachineTest
{
    std::shared_ptr<InsertPlugin> addLineAmp (SlotTarget target, float gainDb)
    {
        auto insert = engine.rack.addBuiltInInsert (EffectType::lineAmp, target);
        insert->effect->settings.gainLevel.set (gainDb);
        return insert;
    }

    LoopBenchHost& openBench (Source source)
    {
        auto& bench = engine.benches.getPrimaryLoopBenchHost();
        engine.benches.enable (bench);
        bench.sources = BenchSources { source.toCode() };
        // Without wow, flutter and noise the loop comes back at a steady pitch, so levelOf() finds
        // its tones where they were put in.
        bench.state.wow = bench.state.flutter = bench.state.noise = 0.0f;
        return bench;
    }

    void captureLoop (LoopBenchHost& bench, double seconds, Samples input = {})
    {
        // The request is raised before the blocks run and the play command ends the capture, so
        // the loop is as long as the run: 1 s of input gives a loop of 1 s.
        bench.state.captureRequest = true;
        run (seconds, input);
        bench.state.command (LoopTransport::play);
    }
};

TEST_F (Studio, KeyboardInstrumentsArePlayedOntoTape)
{
    using enum InstrumentType;
    rollFrom (4.0);

    for (const auto type : { monoSynth, polySynth, stageKeyboard, reedPiano, tinePiano })
    {
        SCOPED_TRACE ((int) type);
        const auto start = getTapeSeconds();
        engine.rack.createBuiltInInstrument (type, 0);
        arm (0, { Source::Kind::instrument });
        press (TransportState::record);
        run (0.2);
        send (juce::MidiMessage::noteOn (1, 57, 0.8f));
        run (1.0);

        const auto take = tapeOf (0, start + 0.4, start + 1.1);
        // The key goes down 0.2 s after the start, so this stretch has to be quiet. As no note is
        // released, it also shows that the instrument of the round before has fallen silent.
        EXPECT_LT (peakOf (tapeOf (0, start + 0.1, start + 0.19)), 0.01f);
        EXPECT_GT (rmsOf (take), 0.005);
        // Note 57 is the A at 220 Hz. The remainder folds whole octaves away, so an instrument
        // whose strongest partial is at 440 Hz, 1200 cents up, still counts as in tune.
        EXPECT_NEAR (std::remainder (centsBetween (pitchOf (take, sampleRate), 220.0), 1200.0), 0.0, 20.0);
    }
}

TEST_F (Studio, ASyncedRhythmMachineStartsOnTheBarLineOfTheTape)
{
    engine.rack.createBuiltInInstrument (InstrumentType::rhythmMachine)->engine->applyLearnedValue ("SYNC", 1.0f);
    engine.reel.locateAllTracks (4.2);
    arm (0, { Source::Kind::instrument });
    press (TransportState::record);
    run (4.0);

    // The tape starts at 4.2 s, between two bar lines. The machine has to wait for the next one at
    // 6.0 s instead of starting with the tape.
    EXPECT_LT (peakOf (tapeOf (0, 0.0, 5.99)), 0.01f);
    EXPECT_GT (peakOf (tapeOf (0, 6.0, 6.03)), 0.05f);
}

TEST_F (Studio, AnInputInsertIsRecordedAndTheOthersAreOnlyHeard)
{
    addLineAmp ({ SlotKind::inputInsert, 0 }, -12.0f);
    addLineAmp ({ SlotKind::trackInsert, 0 }, 6.0f);
    const auto onMaster = addLineAmp ({ SlotKind::masterInsert }, 3.0f);

    rollFrom (4.0);
    arm (0);
    press (TransportState::record);
    const auto gainHeardDb = [this]
    { return decibels (levelOf (heard (run (1.0, tone (500.0, 1.0)), 0.5, 1.0), 500.0) / (0.25 * centred)); };

    // The output has passed all three inserts: -12 + 6 + 3 = -3 dB. The tape has the input insert
    // alone, at -12 dB, and with the master insert bypassed -6 dB are left to hear.
    EXPECT_NEAR (gainHeardDb(), -3.0, 0.05);
    EXPECT_NEAR (decibels (levelOf (tapeOf (0, 4.5, 5.0), 500.0) / 0.25), -12.0, 0.3);

    engine.rack.setInsertBypass (*onMaster, true);
    EXPECT_NEAR (gainHeardDb(), -6.0, 0.05);
}

TEST_F (Studio, TheEchoReturnIsHeardAndCanBeRecorded)
{
    putOnTape (0, tone (1000.0, 0.05), 5.0);
    parameters.track (0).aux2Send.set (1.0f);
    // Track 1 monitors the return that it records. Muted, it leaves the output to the return
    // itself.
    parameters.track (1).mute.setOn (true);

    rollFrom (4.0);
    arm (1, { Source::Kind::auxReturn, 1 });
    press (TransportState::record);
    const auto output = run (2.0);

    // The burst is heard from 1.0 to 1.05 s and its echo 300 ms later, with silence between. On
    // the tape the echo has to lie at the same place, 5.3 s.
    EXPECT_LT (peakOf (heard (output, 1.15, 1.28)), 0.01f);
    EXPECT_GT (peakOf (heard (output, 1.3, 1.36)), 0.03f);
    EXPECT_LT (peakOf (tapeOf (1, 4.5, 5.28)), 0.01f);
    EXPECT_GT (peakOf (tapeOf (1, 5.3, 5.36)), 0.03f);
}

TEST_F (Studio, ABadSampleDoesNotSilenceTheReturnsForGood)
{
    parameters.punchIn.setOn (true);
    parameters.track (0).monitorTape.setOn (true);
    parameters.track (0).aux1Send.set (1.0f);
    parameters.track (0).aux2Send.set (1.0f);
    arm (0);
    run (0.5);
    run (0.5, std::array { std::numeric_limits<float>::quiet_NaN() });

    // At unity gain a dry tone of 0.1 in the middle has an rms of 0.1 * 0.707 * 0.707 = 0.05 on
    // one side, so more than that needs the returns as well.
    EXPECT_GT (rmsOf (channelOf (run (0.5, tone (500.0, 0.5, 0.1f)))), 0.05);
}

TEST_F (Studio, ABenchLoopsItsInputOverdubsAndPlaysOntoATrack)
{
    auto& bench = openBench ({ Source::Kind::hardware });
    captureLoop (bench, 1.0, tone (500.0, 1.0));
    bench.state.command (LoopTransport::soundOnSound);
    run (1.0, tone (1300.0, 1.0));
    bench.state.command (LoopTransport::play);

    const auto output = run (2.0);
    EXPECT_GT (levelOf (heard (output, 1.1, 1.9), 500.0), 0.1);
    EXPECT_GT (levelOf (heard (output, 1.1, 1.9), 1300.0), 0.1);

    rollFrom (4.0);
    arm (0, { Source::Kind::loopBench });
    press (TransportState::record);
    run (1.0);
    EXPECT_GT (levelOf (tapeOf (0, 4.1, 4.9), 500.0), 0.1);
}

TEST_F (Studio, ABenchHearsATrackForAsLongAsTheReelHasIt)
{
    putOnTape (7, tone (500.0, 20.0));
    // Muted, so that the track can be heard through the bench alone.
    parameters.track (7).mute.setOn (true);
    auto& bench = openBench ({ Source::Kind::trackForBench, 7 });
    bench.inputMonitor = true;
    EXPECT_GT (levelOf (channelOf (playFrom (4.0, 0.5)), 500.0), 0.1);

    {
        const ScopedTapeAccess access (engine.locks);
        ASSERT_TRUE (engine.reel.setNumTracks (4));
    }

    // The bench still names track 7 as its source, but the reel now ends at track 3, so it has to
    // fall silent.
    EXPECT_LT (peakOf (heard (run (0.5), 0.1, 0.5)), 0.01f);
}

TEST_F (Studio, ARestoredStateSoundsLikeTheOneThatWasSaved)
{
    engine.rack.createBuiltInInstrument (InstrumentType::polySynth);
    engine.routing.tracks[1].inputSource = Source { Source::Kind::instrument }.toCode();
    addLineAmp ({ SlotKind::trackInsert, 0 }, -4.0f);
    parameters.track (0).pan.set (-0.5f);
    parameters.track (0).eqMidGain.set (2.0f);
    parameters.setTrackName (0, "Bass");
    engine.metronome.setProjectTempo (93.0, 7, 8);
    engine.automation.fillLane (0, std::vector (1000, 0.5f));
    engine.automation.setAutomationMode (0, AutomationMode::read);

    juce::MemoryBlock state, again;
    processor.getStateInformation (state);
    Machine restored;
    restored.processor.setStateInformation (state.getData(), (int) state.getSize());
    restored.processor.getStateInformation (again);

    EXPECT_TRUE (again == state);
    EXPECT_EQ (restored.parameters.getTrackName (0), "Bass");
    EXPECT_EQ (restored.engine.tempo.meterNumerator, 7);

    const auto listenTo = [this] (Machine& machine)
    {
        // The tape is not part of the state, so both machines are given the same tone. Left and
        // right show the pan, the insert and the equaliser, and 146.83 Hz is note 50 from the
        // synthesizer on track 1.
        machine.putOnTape (0, tone (1000.0, 10.0));
        machine.send (juce::MidiMessage::noteOn (1, 50, 0.8f));
        const auto output = machine.playFrom (4.0, 1.0);
        return std::array { levelOf (channelOf (output, 0), 1000.0), levelOf (channelOf (output, 1), 1000.0),
                            levelOf (channelOf (output), 146.83) };
    };

    const auto expected = listenTo (*this), actual = listenTo (restored);

    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        // Rules out that two silent machines pass as alike, and keeps the ratio below from
        // dividing by nothing.
        EXPECT_GT (expected[i], 0.001) << i;
        EXPECT_NEAR (actual[i] / expected[i], 1.0, 0.02) << i;
    }
}

TEST_F (Studio, AStateIsCheckedBeforeItIsBelieved)
{
    const auto restore = [this] (const char* text)
    {
        juce::MemoryBlock state;
        juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (text), state);
        processor.setStateInformation (state.getData(), (int) state.getSize());
    };

    parameters.drive.set (3.0f);
    processor.setStateInformation ("Not a state at all", 18);
    restore (R"(<OTHER><PARAM id="DRIVE" value="5"/></OTHER>)");
    EXPECT_FLOAT_EQ (parameters.drive.get(), 3.0f);

    // This one has the right root, so it is taken, but value by value. The missing drive goes back
    // to 1.0, the NaN does not reach the fader, and the tempo and metre are held to usable values:
    // 0.8 s is a bar of four beats at 300 to the minute.
    restore (R"(<PARAMETERS PROJECT_BPM="1e9" PROJECT_TS_DENOM="0"><PARAM id="VOL_1" value="nan"/>
                <PARAM id="MIDI_PPQN" value="99"/><PARAM id="SCRUB" value="0.9"/></PARAMETERS>)");
    // Gives a scrub value from the state the time to move the tape, which must not happen.
    run (0.1);

    EXPECT_FLOAT_EQ (parameters.drive.get(), 1.0f);
    EXPECT_NEAR (parameters.track (0).volume.get(), 1.0f, 1.0e-5f);
    EXPECT_EQ (parameters.midiPpqn.getInt(), 3);
    EXPECT_DOUBLE_EQ (engine.tempo.barSeconds(), 0.8);
    EXPECT_FALSE (parameters.isUnityGain());
    EXPECT_EQ (getTapeSeconds(), 0.0);
}
TEST_F (Studio, AGuestIsHeardAndMeteredPastTheMasterFaderButNotTakenForClipping)
{
    struct Hum final : MixGuest
    {
        void prepare (double, int maxBlockSize) override { preparedFor = maxBlockSize; }

        void mixInto (juce::AudioBuffer<float>& mix, int numSamples) noexcept override
        {
            for (int channel = 0; channel < mix.getNumChannels(); ++channel)
                for (int i = 0; i < numSamples; ++i)
                    mix.addSample (channel, i, 1.2f);
        }

        int preparedFor = 0;
    } guest;

    parameters.masterVolume.set (0.0f);
    run (0.5);
    processor.setLoungePlayer (&guest);
    EXPECT_GE (guest.preparedFor, blockSize);

    const auto output = run (0.2);
    EXPECT_GT (peakOf (heard (output, 0.1, 0.2)), 0.99f) << "at full scale, where the output stops it";
    EXPECT_NEAR (engine.masterMeters.level[1], 1.2f, 0.01f);
    EXPECT_FALSE (engine.masterMeters.clipLit);

    // The guest lives on the stack of this test and the processor outlives it, so it has to be
    // taken out before the end.
    processor.setLoungePlayer (nullptr);
    EXPECT_EQ (peakOf (channelOf (run (0.1))), 0.0f);
}
} // namespace
} // namespace corvan::test
