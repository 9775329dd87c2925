/*
 * Tests the sound of the keyboards: tuning, spectrum, touch, drive, sustain and stereo spread. The
 * stage keyboard tests take one second of a single note from noteOn and compare its models by
 * number, of which the first four behave as pianos and the other two as organs. The electric piano
 * tests drive a Player directly, since there the order of keys, pedal and latch matters.
 */
#include "Player.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;
using enum InstrumentType;

constexpr double rate = 48000.0;
constexpr int numModels = 6, numPianos = 4;

std::vector<float> noteOn (int model, int note, int velocity = 100, const Player::Settings& settings = {})
{
    Player player (stageKeyboard, settings);
    player.set ({ { "model", (float) model } });
    player.press (note, velocity);
    return player.play (1.0);
}

/** The larger a signal's steps are for its size, the higher its energy lies. */
double brightnessOf (std::vector<float> samples)
{
    // The level has to be taken first, as the differences then overwrite the samples. For a steady
    // sine the result is 2 sin(pi f / rate), about 0.13 at 1 kHz.
    const auto level = rmsOf (samples);
    std::adjacent_difference (samples.begin(), samples.end(), samples.begin());
    return rmsOf (samples) / level;
}

TEST (StageKeyboard, EveryModelIsInTune)
{
    for (int model = 0; model < numModels; ++model)
        for (const auto& [note, hz] : { std::pair { 45, 110.0 }, { 81, 880.0 } })
            EXPECT_NEAR (centsBetween (pitchOf (noteOn (model, note), rate, 0.9 * hz, 1.1 * hz), hz), 0.0, 2.0)
                << model << " " << note;
}

TEST (StageKeyboard, NoTwoModelsShareASpectrum)
{
    std::vector<std::vector<double>> spectra (numModels);

    for (int model = 0; model < numModels; ++model)
    {
        const auto note = noteOn (model, 57);

        // Levels stop at -70 dB, so that differences between near silences do not count. The mean
        // below divides by 10, the number of entries here.
        for (const auto harmonic : { 0.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 9.0, 13.0 })
            spectra[(std::size_t) model].push_back (
                std::max (-70.0, decibels (amplitudeAt (between (note, 0.0, 0.2, rate), 220.0 * harmonic, rate))));
    }

    const auto squaredGap = [] (double a, double b) { return (a - b) * (a - b); };

    for (auto a = spectra.begin(); a != spectra.end(); ++a)
        for (auto b = a + 1; b != spectra.end(); ++b)
            EXPECT_GT (
                std::sqrt (std::inner_product (a->begin(), a->end(), b->begin(), 0.0, std::plus(), squaredGap) / 10.0),
                6.0)
                << a - spectra.begin() << " " << b - spectra.begin();
}

TEST (StageKeyboard, PianosAnswerToTouchAndDieAwayWhileOrgansDoNeither)
{
    for (int model = 0; model < numModels; ++model)
    {
        SCOPED_TRACE (model);
        const auto soft = noteOn (model, 60, 35), hard = noteOn (model, 60, 125);
        const auto decayDb = decibels (rmsOf (between (hard, 0.8, 1.0, rate)) / rmsOf (between (hard, 0.0, 0.2, rate)));

        if (model < numPianos)
        {
            EXPECT_GT (rmsOf (hard), 3.0 * rmsOf (soft));
            EXPECT_GT (brightnessOf (hard), 1.15 * brightnessOf (soft));
            EXPECT_LT (decayDb, -4.0);
        }
        else
        {
            // An organ must ignore velocity altogether, so the two notes have to match sample for
            // sample.
            EXPECT_EQ (soft, hard);
            EXPECT_GT (decayDb, -3.0);
        }
    }
}

TEST (StageKeyboard, IsSilentWithAModelThatDoesNotExist)
{
    // These are the numbers just below and just above the models that exist.
    for (const auto model : { -1, 6 })
        EXPECT_EQ (peakOf (noteOn (model, 60)), 0.0f);
}

TEST (StageKeyboard, DriveAddsHarmonicsButNoAliases)
{
    const auto clean = noteOn (0, 93), driven = noteOn (0, 93, 100, { { "drive", 1 } });
    EXPECT_GT (amplitudeAt (driven, 5 * 1760.0, rate), 10.0 * amplitudeAt (clean, 5 * 1760.0, rate));

    // Harmonics 17 to 27 of 1,760 Hz lie between half the sample rate and the rate itself. The
    // 17th, at 29,920 Hz, would fold to 18,080 Hz, which is no harmonic of the note.
    for (int harmonic = 17; harmonic <= 27; ++harmonic)
        EXPECT_LT (decibels (amplitudeAt (driven, rate - harmonic * 1760.0, rate)), -80.0) << harmonic;
}

TEST (ElectricPianos, SustainUntilBothLatchAndPedalAreUp)
{
    for (const auto& [type, latch] : { std::pair { reedPiano, "brindleLatch" }, { tinePiano, "tessitLatch" } })
    {
        Player player (type, { { latch, 1 } });
        // Each call plays another 0.3 s and looks at its last 50 ms, so a release has time to
        // finish. The four calls go through latch alone, both, pedal alone and neither.
        const auto rings = [&] { return peakOf (between (player.play (0.3), 0.25, 0.3, rate)) > 0.0f; };

        player.press (48);
        player.lift (48);
        player.turn (64, 0);
        EXPECT_TRUE (rings());
        player.turn (64, 127);
        EXPECT_TRUE (rings());
        player.set ({ { latch, 0 } });
        EXPECT_TRUE (rings());
        player.turn (64, 0);
        EXPECT_FALSE (rings());
    }
}

TEST (ElectricPianos, SpreadTheBassToTheLeftAndTheTrebleToTheRight)
{
    Player player (tinePiano, { { "tessitSpread", 1 } });
    player.press (45);
    player.press (82);
    player.play (0.5);

    // Notes 45 and 82 sound at 110 and 932.3 Hz, so each can be measured by itself although they
    // are played together.
    EXPECT_GT (amplitudeAt (player.left, 110.0, rate), 2.0 * amplitudeAt (player.right, 110.0, rate));
    EXPECT_GT (amplitudeAt (player.right, 932.3, rate), 2.0 * amplitudeAt (player.left, 932.3, rate));
}
} // namespace
} // namespace corvan
