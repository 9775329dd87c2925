#include "DeckRig.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using enum TransportState;

struct TapeMotion : testing::Test, test::DeckRig
{
    double secondsUntilLocated()
    {
        const auto start = samplesRun;
        status.locating = true;

        while (status.locating && (double) (samplesRun - start) < 30.0 * rate)
            runBlock();

        return (double) (samplesRun - start) / rate;
    }

    int damagedCells() const
    {
        int count = 0;

        for (int cell = 0; cell < DefectMap::numCells; ++cell)
            count += reel.track (3).getDefects().decode (cell) != DefectCell {} ? 1 : 0;

        return count;
    }
};

TEST_F (TapeMotion, RunsUpAndRunsDownAtItsOwnRates)
{
    status.transportState = play;
    run (0.4);
    EXPECT_NEAR (deck.getSpeed(), 1.0 - std::exp (-3.5 * 0.4), 0.001);

    run (3.0);
    EXPECT_NEAR (deck.getSpeed(), 1.0, 1.0e-6);

    status.transportState = stop;
    run (0.4);
    EXPECT_NEAR (deck.getSpeed(), std::exp (-6.0 * 0.4), 0.001);
}

TEST_F (TapeMotion, WindsProgressivelyOrAtOnce)
{
    status.transportState = fastForward;
    run (0.25);
    EXPECT_NEAR (deck.getSpeed(), 1.85, 0.1);
    run (3.25);
    EXPECT_NEAR (deck.getSpeed(), 45.0, 0.5);

    deck.prepare();
    parameters.progressiveWind.setOn (false);
    status.transportState = rewind;
    run (0.25);
    EXPECT_NEAR (deck.getSpeed(), -45.0 * (1.0 - std::exp (-3.5 * 0.25)), 0.1);
}

TEST_F (TapeMotion, LocatesPromptlyAndStopsOnTheZeroPoint)
{
    for (const auto& [from, zero, longest] :
         { std::tuple { 100.0, 0.0, 4.0 }, { 0.8, 0.0, 1.0 }, { 3.0, 50.0, 4.0 }, { 110.0, 500.0, 2.0 } })
    {
        reel.locateAllTracks (from);
        status.zeroOffsetSeconds = zero;

        EXPECT_LT (secondsUntilLocated(), longest) << from;
        run (1.0);
        EXPECT_NEAR (reel.getPositionSeconds(), std::min (zero, 120.0), 0.001) << from;
    }
}

TEST_F (TapeMotion, SpringsBackFromBeyondItsEndsAndStartsAtOnceFromThere)
{
    reel.locateAllTracks (123.0);
    run (3.0);
    EXPECT_NEAR (reel.getPositionSeconds(), 120.0, 0.02);

    reel.locateAllTracks (30.0);
    status.transportState = rewind;
    run (8.0);
    EXPECT_NEAR (reel.getPositionSeconds(), 0.0, 0.1);

    reel.advance (reel.getPositionSamples(), -0.001);
    status.transportState = play;
    runBlock();
    EXPECT_GT (deck.getSmoothedTarget(), 0.01);
}

TEST_F (TapeMotion, TheServoWinsBackWhatTheBrakeCost)
{
    for (const auto locked : { false, true })
    {
        parameters.syncLock.setOn (locked);
        rollFrom (10.0);
        status.reelBrake = 0.8f;
        run (0.5);
        status.reelBrake = 0.0f;
        run (3.5);

        if (locked)
            EXPECT_NEAR (reel.getPositionSeconds(), 14.0, 0.001);
        else
            EXPECT_NEAR (reel.getPositionSeconds(), 13.8, 0.05);
    }
}

TEST_F (TapeMotion, TheShuttleKnobScrubsUntilItRests)
{
    reel.locateAllTracks (10.0);
    parameters.scrub.set (0.995f);
    deck.rememberScrubPosition();
    runBlock();
    EXPECT_TRUE (status.is (stop));

    parameters.scrub.set (0.005f);
    run (0.05);
    EXPECT_TRUE (status.is (heldByHand));
    EXPECT_NEAR (deck.getSpeed(), 3.5, 0.01);

    run (0.01);
    EXPECT_TRUE (status.is (stop));
}

TEST_F (TapeMotion, StaysInTheLoopEitherWayAndDipsAtItsEnds)
{
    status.loopInSeconds = 10.0;
    status.loopOutSeconds = 10.5;
    input = [] (double) { return 0.5f; };

    for (const auto backwards : { false, true })
    {
        status.loopActive = false;
        parameters.reverse.setOn (backwards);
        rollFrom (10.25);
        status.loopActive = true;
        run (1.1);

        EXPECT_NEAR (reel.getPositionSeconds(), backwards ? 10.15 : 10.35, 0.001);
        EXPECT_NEAR (heard[0][12000], 0.0f, 0.001f);
        EXPECT_NEAR (heard[0][12096], 0.25f, 0.01f);
        EXPECT_EQ (heard[0][12200], 0.5f);
    }
}

TEST_F (TapeMotion, WearsOnlyWhileItMoves)
{
    parameters.autoWear.setOn (true);
    parameters.wearRate.set (1.0f);
    run (2.0);
    EXPECT_EQ (damagedCells(), 0);

    parameters.autoWear.setOn (false);
    rollFrom (10.0);
    EXPECT_EQ (damagedCells(), 0);

    // Forty defects, of 3 to 19 cells each.
    parameters.autoWear.setOn (true);
    run (4.0);
    EXPECT_GT (damagedCells(), 200);
    EXPECT_LT (damagedCells(), 700);
}

TEST (ReelMotor, WobblesByTheDepthsOfItsFormat)
{
    constexpr double rate = 48000.0, twoPi = juce::MathConstants<double>::twoPi;
    ReelMotorModel motor;
    motor.prepare (rate);
    std::vector<float> flutter, wow;

    for (int i = 0; i < 4 * (int) rate; ++i)
    {
        if (i % 256 == 0)
            motor.setControls ({ .format = TapeFormat::cassette, .age = 0.5f, .wow = 2.0f, .flutter = 1.0f });

        motor.updateReelMotor (1.0, 0.0);
        flutter.push_back ((float) motor.getTransportWow());
        wow.push_back ((float) (motor.getTransportSpeed() - 1.0));
    }

    const auto flutterSamples = 0.65 * 0.65 * 30.0 * 1.5 * 0.0025 * rate / (twoPi * 38.0);
    EXPECT_NEAR (test::amplitudeAt (flutter, 38.0, rate), flutterSamples, 0.05);
    EXPECT_NEAR (test::amplitudeAt (flutter, 114.0, rate), flutterSamples / 6.0, 0.05);
    EXPECT_NEAR (test::amplitudeAt (wow, 1.0, rate), 0.004, 0.0001);
}
} // namespace
} // namespace corvan
