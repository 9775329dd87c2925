/*
 * Compares the fast tape track with the plain rendering, and its shortcuts with the long way
 * round. Both sides get the same seed, settings and damage, so wander and hiss match and the
 * output can be compared sample by sample. Further tests cover amplifiers processed side by side,
 * tracks that rest or coast while the tape stands still, writing at the ends of the tape, low
 * rates with a broken input sample, and the fall of the meter.
 */
#include "PlainTapeChannel.h"
#include "harness/Signals.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
constexpr int seed = 7;

/** An armed track with old material on its two seconds of tape, moved along by hand. */
struct LoneTrack
{
    explicit LoneTrack (double rate)
    {
        track.prepare (rate);
        track.setArmed (true);
        EXPECT_TRUE (track.getBuffer().allocate ((int) (2.0 * rate)));
        track.getBuffer().write (0, test::sine (330.0, 2.0, rate, 0.4f));
    }

    /** The play head flutters, and passes a loop's splice once. */
    void run (const TrackSettings& settings, double speed, std::span<const float> input)
    {
        // The three lists describe the coming block alone, whereas position and samplesRun carry
        // on from the last one.
        steps.clear();
        writes.clear();
        recordPoints.clear();

        for (std::size_t i = 0; i < input.size(); ++i, ++samplesRun)
        {
            // The record point is where the head stands before the tape moves, and the step below
            // holds where it stands after. The plain rendering is given the same pair.
            recordPoints.push_back (position);
            writes.push_back (ElasticWrite::at (position, speed));
            position += speed;
            // The flutter swings by up to one sample each way. The wrap falls on sample 3000
            // counted over all runs, so it comes once however the input is divided.
            steps.push_back ({ position, speed, std::sin ((float) samplesRun * 0.004f), 1.0f, samplesRun == 3000 });
        }

        output.resize (input.size());
        track.beginBlock (settings);
        track.process (steps, writes, input.data(), output.data());
    }

    TapeTrack track { seed };
    double position = 0.0;
    int samplesRun = 0;
    std::vector<TapeStep> steps;
    std::vector<ElasticWrite> writes;
    std::vector<double> recordPoints;
    std::vector<float> output;
};

void paintEveryKind (DefectMap& defects)
{
    // Painted on both sides of the first second, because the runs start there and go either way.
    // Even at a speed of 0.47, half a second covers 0.235 seconds of tape, enough to pass the
    // furthest defect at 0.16.
    for (const auto side : { -1.0, 1.0 })
    {
        defects.stampDefect ({ 1.0 + side * 0.03, 2, DefectKind::dropout, 0.02f, 0.7f });
        defects.stampDefect ({ 1.0 + side * 0.07, 3, DefectKind::splice, 0.005f, 1.0f });
        defects.stampDefect ({ 1.0 + side * 0.11, 4, DefectKind::flutter, 0.02f, 0.5f });
        defects.stampDefect ({ 1.0 + side * 0.14, 1, DefectKind::crinkle, 0.02f, 0.8f });
        defects.stampDefect ({ 1.0 + side * 0.16, 6, DefectKind::drag, 0.01f, 2.0f });
    }
}

TEST (TapeChannel, SoundsLikeAPlainRenderingOfItsFormulas)
{
    constexpr double rate = 48000.0;
    constexpr ChannelEqualiser::Settings shaped { 2.0f, 0.5f, 800.0f, 1.5f };
    constexpr TapeCharacter home { TapeFormat::quarterInchHome, Calibration::modern, 2.7f, 20000.0f, true };
    constexpr TapeCharacter master { TapeFormat::oneInchMaster, Calibration::studio, 0.5f, 20000.0f, false };
    constexpr TapeCharacter cassette { TapeFormat::cassette, Calibration::vintage, 13.0f, 20000.0f, true };

    // The odd speeds let the heads fall between samples, and the speed of 1.0 with rigid writing
    // keeps them on the same fraction throughout.
    const struct
    {
        const char* name;
        double speed;
        TrackSettings settings;
    } cases[] = {
        { "ordinary", 1.0003, { .character = home, .headGapMs = 20.0f, .monitorTape = true } },
        { "slow and driven",
          0.47,
          { .character = master, .eq = shaped, .drive = 6.0f, .headGapMs = 2.5f, .monitorTape = true } },
        { "fast backwards",
          -1.61,
          { .character = cassette,
            .eq = shaped,
            .eqBeforeTape = true,
            .inputGain = 1.5f,
            .drive = 4.0f,
            .useLogCoshSaturator = false,
            .headGapMs = 0.1f,
            .monitorTape = true } },
        { "rigid punch",
          1.0,
          { .character = master,
            .useLogCoshSaturator = false,
            .headGapMs = 1.5f,
            .monitorTape = true,
            .recordFadeSeconds = 0.01f,
            .elastic = false,
            .punchMode = true } },
        { "sound on sound",
          0.9,
          { .character = home, .headGapMs = 5.0f, .monitorTape = true, .soundOnSound = true, .punchMode = true } },
        { "input monitor", 1.0, { .character = home, .eq = shaped, .inputGain = 0.5f, .drive = 2.0f } },
    };

    // Two tones give both the lower and the upper bands something to do. Together they stay within
    // 0.5 before the gains.
    auto input = test::sine (997.0, 0.5, rate, 0.3f);
    const auto treble = test::sine (7001.0, 0.5, rate, 0.2f);
    juce::FloatVectorOperations::add (input.data(), treble.data(), input.size());

    // Taken by value, since recordEnabled is switched below while the table is const.
    for (auto [name, speed, settings] : cases)
    {
        LoneTrack fast (rate);
        fast.position = rate + 0.25;
        paintEveryKind (fast.track.getDefects());

        // Shows the live samples of the track. The plain tape is copied from it before the first
        // run, and the two are compared at the end.
        const auto tape = fast.track.getBuffer().getSamples();
        test::PlainTapeChannel plain (settings, fast.track.getDefects(), rate, seed);
        plain.tape.assign (tape.begin(), tape.end());
        auto outputError = 0.0, tapeError = 0.0;

        for (std::size_t start = 0; start < input.size(); start += 100)
        {
            // Recording starts and stops well inside the 24000 samples, so both fades of the gate
            // are heard, and the loop's wrap falls while it is open.
            settings.recordEnabled = start >= 2000 && start < 16000;
            fast.run (settings, speed, std::span (input).subspan (start, 100));

            for (std::size_t i = 0; i < 100; ++i)
            {
                const auto expected =
                    plain.process (input[start + i], fast.steps[i], fast.recordPoints[i], settings.recordEnabled);
                outputError = std::max (outputError, std::abs (expected - fast.output[i]));
            }
        }

        // Looks at the whole tape and not just the recorded stretch, so a stray write is found as
        // well.
        for (std::size_t i = 0; i < tape.size(); ++i)
            tapeError = std::max (tapeError, std::abs (plain.tape[i] - tape[i]));

        // std::max keeps its first argument when the second is not a number, so such a sample
        // would slip through the errors above.
        EXPECT_TRUE (test::allFinite (tape) && test::allFinite (fast.output)) << name;
        EXPECT_LT (outputError, 5.0e-4) << name;
        EXPECT_LT (tapeError, 3.0e-4) << name;
    }
}

TEST (PlaybackAmplifier, GivesTheSameSamplesBesideOthersAsAlone)
{
    constexpr double rate = 44100.0;
    constexpr auto numLanes = PlaybackAmplifier::numLanes;
    constexpr std::array formats { TapeFormat::quarterInchHome, TapeFormat::oneInchMaster, TapeFormat::cassette,
                                   TapeFormat::halfInchStudio };

    std::vector<PlaybackAmplifier> alone, beside;
    std::vector<std::vector<float>> aloneSamples, besideSamples;
    const auto shares = test::sine (3.0, 1.0, rate, 1.0f);

    for (std::size_t lane = 0; lane < numLanes; ++lane)
    {
        // Both amplifiers of a lane share seed, character and tone, while the lanes differ from
        // each other. Mixed up lanes would therefore show.
        for (auto* amplifiers : { &alone, &beside })
        {
            auto& amplifier = amplifiers->emplace_back (seed + lane);
            amplifier.prepare (rate);
            amplifier.beginBlock ({ formats[lane % formats.size()], Calibration::studio, 1.0f + (float) lane });
        }

        const auto tone = test::sine (200.0 + 300.0 * (double) lane, 1.0, rate, 0.5f);
        aloneSamples.push_back (tone);
        besideSamples.push_back (tone);
    }

    for (std::size_t start = 0; start < shares.size(); start += 128)
    {
        // 44100 samples make 344 blocks of 128 and a last one of 68, so a short block is tried
        // too.
        const auto length = std::min<std::size_t> (128, shares.size() - start);
        std::array<PlaybackAmplifier*, numLanes> amplifiers;
        std::array<float*, numLanes> samples;
        std::array<const float*, numLanes> hissShares;

        for (std::size_t lane = 0; lane < numLanes; ++lane)
        {
            alone[lane].process ({ aloneSamples[lane].data() + start, length }, shares.data() + start);
            amplifiers[lane] = &beside[lane];
            samples[lane] = besideSamples[lane].data() + start;
            hissShares[lane] = shares.data() + start;
        }

        // Processing side by side is meant for amplifiers that are steady, so this is checked
        // before each block.
        ASSERT_TRUE (std::ranges::all_of (beside, &PlaybackAmplifier::isSteady));
        PlaybackAmplifier::processSideBySide (amplifiers, samples, hissShares, length);
    }

    for (std::size_t lane = 0; lane < numLanes; ++lane)
        for (std::size_t i = 0; i < shares.size(); i += 97)
            ASSERT_FLOAT_EQ (besideSamples[lane][i], aloneSamples[lane][i]) << lane << " " << i;
}

/** The first track plays every stretch through, the second rests where it may, and the third coasts once it has
    rested, as it does while the whole machine stands still.
*/
TEST (TapeChannel, HissesAfterARestAsIfItHadPlayedThrough)
{
    constexpr double rate = 48000.0;
    constexpr std::size_t stretch = 100;
    // One seed for all three, as their random draws have to agree sample for sample.
    std::array<TapeTrack, 3> tracks { TapeTrack { seed }, TapeTrack { seed }, TapeTrack { seed } };
    TrackSettings settings;
    settings.character.noiseLevel = 1.0f;
    settings.character.noiseEnabled = true;
    settings.monitorTape = true;

    for (auto& track : tracks)
    {
        track.prepare (rate);
        EXPECT_TRUE (track.getBuffer().allocate ((int) (4.0 * rate)));
        track.getBuffer().write ((int) (2.0 * rate), test::sine (330.0, 1.0, rate, 0.4f));

        // Worn where the tone lies, so that the wander of the head is heard there too.
        for (auto cell = DefectMap::cellsUpTo (1.8); cell < DefectMap::cellsUpTo (2.6); ++cell)
            track.getDefects().set ((int) cell, 3, 0.8f);
    }

    // Still for a second on blank tape, then off into the tone.
    const auto stepsFor = [&] (int sample)
    {
        // The head stands at one second of tape for the first second. It then needs another second
        // to reach the tone at two, which leaves about half a second of tone.
        const auto speed = sample < (int) rate ? 0.0 : 1.0;
        return TapeStep { rate + std::max (0, sample - (int) rate) * speed, speed };
    };

    std::array<std::vector<float>, 3> heard;
    std::array<int, 3> rests {};
    const std::array<float, stretch> silence {};

    for (int start = 0; start < (int) (2.5 * rate); start += (int) stretch)
    {
        std::array<TapeStep, stretch> steps;

        for (std::size_t i = 0; i < stretch; ++i)
            steps[i] = stepsFor (start + (int) i);

        for (std::size_t t = 0; t < tracks.size(); ++t)
        {
            auto& track = tracks[t];
            // Coasting writes no output, so these zeros are what is kept for such a stretch.
            std::array<float, stretch> output {};
            // The first track is left out on purpose as the one to compare with. The others rest
            // only if the whole stretch is still and the track itself agrees.
            const auto mayRest = t > 0 && isStill (steps) && track.canRest (silence.data(), stretch);

            // Coasting needs an earlier rest and skips beginBlock(). The next branch calls
            // beginBlock() in its condition, so it comes before resting and before processing
            // alike.
            if (t == 2 && mayRest && rests[t] > 0 && track.staysAtRest())
            {
                const std::array coasting { &track };
                TapeTrack::coastSideBySide (coasting, stretch);
                ++rests[t];
            }
            else if (track.beginBlock (settings); mayRest)
            {
                track.rest (steps, output.data());
                ++rests[t];
            }
            else
            {
                // No writes are passed, as nothing is recorded here.
                track.process (steps, {}, silence.data(), output.data());
            }

            std::ranges::copy (output, std::back_inserter (heard[t]));
        }
    }

    // The still second has 480 stretches, and at least 192 must have been rested; otherwise the
    // comparison below would prove little.
    EXPECT_GT (rests[1], 0.4 * rate / stretch);
    EXPECT_EQ (rests[2], rests[1]);
    // The tone must really be heard, or three silent tracks would count as equal.
    EXPECT_GT (test::peakOf (heard[0]), 0.3f);
    EXPECT_TRUE (std::ranges::equal (heard[0], heard[1]));
    EXPECT_TRUE (std::ranges::equal (heard[0], heard[2]));
}

TEST (TapeChannel, WritingAtOneEndLeavesTheOtherAlone)
{
    constexpr double rate = 48000.0;
    const std::vector<float> input (128, 0.5f);

    for (const auto speed : { 1.0, -1.0 })
    {
        LoneTrack lone (rate);
        const auto tape = lone.track.getBuffer().getSamples();
        // These are views of the live tape, so what was there has to be copied before the run.
        const auto farEnd = speed > 0.0 ? tape.first (64) : tape.last (64);
        const auto nearEnd = speed > 0.0 ? tape.last (64) : tape.first (64);
        const std::vector farBefore (farEnd.begin(), farEnd.end()), nearBefore (nearEnd.begin(), nearEnd.end());

        // With 60.5 samples left and 128 to go, the head runs off the end. A write that came round
        // would land in the 64 samples at the far end. The fade of 48 samples opens the gate fully
        // before the end is reached.
        lone.position = speed > 0.0 ? (double) tape.size() - 60.5 : 60.5;
        lone.run ({ .recordEnabled = true, .recordFadeSeconds = 0.001f }, speed, input);

        EXPECT_TRUE (std::ranges::equal (farEnd, farBefore));
        EXPECT_FALSE (std::ranges::equal (nearEnd, nearBefore));
    }
}

TEST (TapeChannel, StaysStableAtLowRatesAndAfterABadInputSample)
{
    // At 8000 half the rate is 4000 Hz, below the 5000 asked of the equaliser, so filters must
    // cope with frequencies they cannot reach.
    for (const auto rate : { 8000.0, 22050.0 })
    {
        LoneTrack lone (rate);
        lone.position = 0.5 * rate;
        auto input = test::sine (500.0, 1.0, rate);
        // Falls in the eighth block of 100, which leaves 72 blocks to recover in.
        input[700] = std::numeric_limits<float>::quiet_NaN();

        const TrackSettings settings { .character = { TapeFormat::oneInchMaster, Calibration::vintage },
                                       .eq = { 2.0f, 2.0f, 5000.0f, 1.0f },
                                       .headGapMs = 10.0f,
                                       .monitorTape = true,
                                       .recordEnabled = true };

        for (std::size_t start = 0; start < 8000; start += 100)
            lone.run (settings, 1.0, std::span (input).subspan (start, 100));

        EXPECT_TRUE (test::allFinite (lone.track.getBuffer().getSamples())) << rate;
        // The output holds the last block alone, so this asks that sound has come back, and the
        // next line that it has not run away.
        EXPECT_GT (test::peakOf (lone.output), 0.1f) << rate;
        EXPECT_LT (test::peakOf (lone.output), 1.0f) << rate;
    }
}

TEST (TrackMeter, FallsTenfoldEachSecondAndHoldsItsPeakFirst)
{
    TrackMeter meter;
    meter.prepare (1000.0);
    // The peak goes by size without sign, so -2.0 counts as 2.0. It and 1.5 are the two clips.
    meter.measure (std::array { 0.5f, -2.0f, 1.5f });
    EXPECT_EQ (meter.getClipCount(), 2);

    const auto wait = [&meter] (int samples)
    {
        for (; samples > 0; samples -= 10)
            meter.measure (std::array<float, 10> {});
    };

    wait (1000);
    // One second takes 2.0 down to 0.2, while the held peak has not moved yet.
    EXPECT_NEAR (meter.getPeak(), 0.2f, 0.002f);
    EXPECT_EQ (meter.getPeakHold(), 2.0f);

    wait (1500);
    // After 2.5 seconds in all the held peak has fallen tenfold too, as 1.5 seconds of holding and
    // one of falling give.
    EXPECT_NEAR (meter.getPeakHold(), 0.2f, 0.01f);
}
} // namespace
} // namespace corvan
