#include "harness/Machine.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
/** Two machines alike but for whether the deck, the strips, the returns and the inserts may rest. Without hiss their tracks sound the same sample for sample,
    whatever their noise generators hold. A tone lies on track 1 from 4 s to 10 s, and on track 2 from 14 s.
*/
struct Resting : testing::Test
{
    Resting()
    {
        for (auto* machine : { &resting, &working })
        {
            machine->makeTapeIdeal();
            machine->parameters.noise.set (0.0f);
            machine->putOnTape (0, sine (220.0, 6.0, machine->sampleRate, 0.25f), 4.0);
            machine->putOnTape (1, sine (3000.0, 20.0, machine->sampleRate, 0.1f), 14.0);
            machine->parameters.track (2).monitorTape.setOn (false);
            machine->parameters.track (3).monitorTape.setOn (true);
        }

        working.engine.setMayRest (false);
        locate (2.0);
    }

    void locate (double seconds)
    {
        resting.engine.reel.locateAllTracks (seconds);
        working.engine.reel.locateAllTracks (seconds);
    }

    /** Both machines, after this key, for this long. */
    void run (TransportState key, double seconds, Samples input = {})
    {
        for (auto [machine, samples] : { std::pair { &resting, &restingOutput }, { &working, &workingOutput } })
        {
            machine->press (key);
            std::ranges::copy (channelOf (machine->run (seconds, input)), std::back_inserter (*samples));
        }
    }

    /** Which tracks would leave out the next stretch, if the tape stood still. */
    std::vector<int> restingTracks()
    {
        const std::array<float, 16> silence {};
        std::vector<int> tracks;

        for (int track = 0; track < resting.engine.reel.getNumTracks(); ++track)
            if (resting.engine.reel.track (track).canRest (silence.data(), silence.size()))
                tracks.push_back (track);

        return tracks;
    }

    Machine resting, working;
    std::vector<float> restingOutput, workingOutput;
};

TEST_F (Resting, AMachineAtRestSoundsAsOneThatKeepsWorking)
{
    const std::vector allTracks { 0, 1, 2, 3, 4, 5, 6, 7 }, allButTheFirst { 1, 2, 3, 4, 5, 6, 7 };

    run (TransportState::stop, 8.0);
    EXPECT_EQ (resting.engine.deck.getSpeed(), 0.0);
    EXPECT_EQ (restingTracks(), allTracks);

    // Stops in the tone of the first track, which goes on playing what lies under its head.
    run (TransportState::play, 4.0);
    run (TransportState::stop, 9.0);
    EXPECT_EQ (resting.engine.deck.getArmPosition(), 0.0);
    EXPECT_EQ (restingTracks(), allButTheFirst);

    // Past it, and into the tone of the second track.
    run (TransportState::play, 2.0);
    locate (11.0);
    run (TransportState::stop, 9.0);
    EXPECT_EQ (restingTracks(), allTracks);
    run (TransportState::play, 6.0);

    ASSERT_EQ (restingOutput.size(), workingOutput.size());
    EXPECT_GT (peakOf (between (workingOutput, 8.0, 12.0, resting.sampleRate)), 0.1f);
    EXPECT_GT (peakOf (between (workingOutput, 36.0, 38.0, resting.sampleRate)), 0.05f);
    EXPECT_TRUE (std::ranges::equal (restingOutput, workingOutput));
    EXPECT_EQ (resting.heapCalls, 0);
}

TEST_F (Resting, WakesForWhatTheStoppedMachineWouldLetBeHeard)
{
    run (TransportState::stop, 8.0);
    ASSERT_FALSE (restingTracks().empty());

    const auto atTheHeads = resting.engine.reel.getPositionSeconds();

    for (auto* machine : { &resting, &working })
    {
        // New tape under the stopped heads is heard at once, as it passes the filters.
        machine->putOnTape (3, std::vector<float> (1000, 0.5f), atTheHeads - 0.01);

        // So are an input that a track monitors, and a track that is switched over to its input.
        for (const auto track : { 1, 2 })
            machine->engine.routing.tracks[(std::size_t) track].inputSource =
                Source { Source::Kind::hardware }.toCode();
    }

    const auto tone = sine (500.0, 1.0, resting.sampleRate, 0.25f);
    run (TransportState::stop, 1.0, tone);
    resting.parameters.track (1).monitorTape.setOn (false);
    working.parameters.track (1).monitorTape.setOn (false);
    run (TransportState::stop, 1.0, tone);

    EXPECT_GT (peakOf (workingOutput), 0.1f);
    EXPECT_TRUE (std::ranges::equal (restingOutput, workingOutput));
}
TEST_F (Resting, HearsAControlTurnedWhileTheTapeStoodStill)
{
    run (TransportState::stop, 2.0);

    // As an attached button does, past the machine's own way of setting it.
    for (auto* machine : { &resting, &working })
        machine->parameters.track (0).monitorTape.ranged.setValueNotifyingHost (0.0f);

    run (TransportState::play, 4.0);
    EXPECT_LT (peakOf (between (restingOutput, 4.5, 6.0, resting.sampleRate)), 0.001f)
        << "the first track's tone is under the heads, but it monitors its silent input";
    EXPECT_TRUE (std::ranges::equal (restingOutput, workingOutput));
}

TEST_F (Resting, TheReturnsRingOutRestAndWakeAtOnceForTheNextSound)
{
    const auto isMixerResting = [this]
    {
        const auto& engine = resting.engine;
        return engine.returns.isResting (0) && engine.returns.isResting (1)
               && std::ranges::all_of (std::views::iota (0, engine.reel.getNumTracks()),
                                       [&] (int track) { return engine.mixer.isResting (track); });
    };

    for (auto* machine : { &resting, &working })
    {
        machine->engine.routing.tracks[2].inputSource = Source { Source::Kind::hardware }.toCode();

        for (const auto track : { 0, 2 })
            for (const auto aux : { 0, 1 })
                machine->parameters.track (track).send (aux).set (0.5f);
    }

    // Through the tone on the first track, and long enough after it for the reverb and the echo to ring out.
    run (TransportState::play, 9.0);
    EXPECT_FALSE (isMixerResting());
    run (TransportState::stop, 16.0);
    EXPECT_TRUE (isMixerResting());

    // A fader pulled down while everything rests holds at once, by whatever path it moved.
    const auto tone = sine (500.0, 0.5, resting.sampleRate, 0.25f);
    const auto setFader = [this] (float normalised)
    {
        for (auto* machine : { &resting, &working })
            machine->parameters.track (2).volume.ranged.setValueNotifyingHost (normalised);
    };

    setFader (0.0f);
    run (TransportState::stop, 0.1);
    run (TransportState::stop, 0.5, tone);
    EXPECT_EQ (peakOf (between (restingOutput, 25.0, 25.6, resting.sampleRate)), 0.0f);

    setFader (1.0f);
    run (TransportState::stop, 0.5, tone);
    EXPECT_FALSE (isMixerResting());
    run (TransportState::stop, 4.0);

    ASSERT_EQ (restingOutput.size(), workingOutput.size());
    EXPECT_GT (peakOf (between (workingOutput, 25.6, 26.1, resting.sampleRate)), 0.1f);
    EXPECT_GT (peakOf (between (workingOutput, 26.1, 26.6, resting.sampleRate)), 0.001f) << "the tails of the tone";
    EXPECT_TRUE (std::ranges::equal (restingOutput, workingOutput));
    EXPECT_EQ (resting.heapCalls, 0);
}

/** Each wakes the machine from a standstill, and is heard from the block in which it comes. */
TEST_F (Resting, StandsStillUntilSomethingComesAndHearsItAtOnce)
{
    for (auto* machine : { &resting, &working })
    {
        machine->parameters.disableSfx.setOn (false);
        machine->engine.rack.createBuiltInInstrument (InstrumentType::polySynth);
        machine->engine.routing.tracks[2].inputSource = Source { Source::Kind::instrument }.toCode();
    }

    // Within a second, block by block, since a shorter block runs every stage.
    const auto standStill = [this]
    {
        for (auto block = 0; block < 200; ++block)
            if (run (TransportState::stop, resting.blockSize / resting.sampleRate); resting.processor.isStandingStill())
                return true;

        return false;
    };

    const auto firstSoundAfter = [this] (double seconds)
    {
        const auto from = (std::size_t) juce::roundToInt (seconds * resting.sampleRate);
        const auto found = std::find_if (restingOutput.begin() + (std::ptrdiff_t) from, restingOutput.end(),
                                         [] (float sample) { return sample != 0.0f; });
        return (double) (found - restingOutput.begin()) / resting.sampleRate - seconds;
    };

    run (TransportState::stop, 8.0);
    ASSERT_TRUE (standStill());

    // The sound of a key of the machine, which is all that it does.
    for (auto* machine : { &resting, &working })
        machine->engine.sounds.play (TransportSounds::Cue::returnToZero);

    auto woken = (double) restingOutput.size() / resting.sampleRate;
    run (TransportState::stop, 2.0);
    EXPECT_LT (firstSoundAfter (woken), 0.005);
    EXPECT_TRUE (std::ranges::equal (restingOutput, workingOutput));

    // The tape put elsewhere by hand, where a tone lies under the heads.
    ASSERT_TRUE (standStill());
    locate (5.0);
    run (TransportState::stop, 2.0);
    EXPECT_TRUE (std::ranges::equal (restingOutput, workingOutput));

    // A key of the computer's keyboard, played into the synthesizer that the third track listens to.
    ASSERT_TRUE (standStill());
    resting.engine.rack.instruments.keyboardState.noteOn (1, 69, 0.8f);
    woken = (double) restingOutput.size() / resting.sampleRate;
    run (TransportState::stop, 0.5);
    EXPECT_FALSE (resting.processor.isStandingStill());
    EXPECT_LT (firstSoundAfter (woken), 0.006);
    EXPECT_EQ (resting.heapCalls, 0);
}
} // namespace
} // namespace corvan::test
