/*
 * Plays synthetic signals through the built-in effects and measures level, pitch, decay and
 * roughness of the result. Tests get an effect from prepared, set its controls, then send sound in
 * with through, which feeds the same input to both channels, processes it in place block by block
 * and returns the left one. An effect keeps its state from one call of through to the next, so a
 * test either makes a new effect, resets it, or relies on that continuity. The EveryEffect tests
 * run on type numbers 1 to 10, the others hold one or two effects to exact figures. The tuner's
 * reading arrives through the message loop, so its tests must run messages before they look at it.
 */
#include "harness/Allocations.h"
#include "harness/Messages.h"
#include "harness/Signals.h"
#include "instruments/Catalogue.h"
#include "instruments/effects/BasicTuner.h"
#include "instruments/effects/Compressors.h"
#include "instruments/effects/EqualizerEngine.h"

#include <gtest/gtest.h>

#include <complex>

namespace corvan
{
namespace
{
using namespace test;

constexpr double rate = 48000.0;
constexpr int blockSize = 256;

// The block size promised to prepare is the one processInBlocks cuts to. Both take it from
// blockSize, so no block is ever longer than what the effect has made room for.
std::unique_ptr<Effect> prepared (EffectType type, double sampleRate = rate)
{
    auto effect = makeEffect (type);
    effect->prepare (sampleRate, blockSize);
    return effect;
}

juce::AudioBuffer<float> onBothChannels (Samples input)
{
    juce::AudioBuffer<float> audio (2, (int) input.size());

    for (int channel = 0; channel < 2; ++channel)
        audio.copyFrom (channel, 0, input.data(), (int) input.size());

    return audio;
}

void processInBlocks (Effect& effect, juce::AudioBuffer<float>& audio, double tempoBpm = 120.0)
{
    const juce::ScopedNoDenormals noDenormals;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // The last block may be short: 2,400 samples make nine blocks of 256 and one of 96.
        const auto count = std::min (blockSize, audio.getNumSamples() - start);
        // This buffer only refers to the samples of audio, so the effect's output replaces the
        // input in place. With two channels it needs no heap memory either, which the allocation
        // test depends on.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, start, count);
        effect.process (block, tempoBpm);
    }
}

/** The left channel of what the effect makes of the input. */
std::vector<float> through (Effect& effect, Samples input, double tempoBpm = 120.0)
{
    // The effect is not reset here. A second call carries on from the state, tails included, that
    // the first one left, as the resting and mode change tests need.
    auto audio = onBothChannels (input);
    processInBlocks (effect, audio, tempoBpm);
    return { channelOf (audio).begin(), channelOf (audio).end() };
}

// The seed is fixed, so each call with the same arguments gives the same noise, spread evenly
// between minus and plus amplitude.
std::vector<float> noiseBurst (double seconds, double totalSeconds, float amplitude, double sampleRate = rate)
{
    juce::Random random (7);
    std::vector<float> samples ((std::size_t) (seconds * sampleRate));
    std::ranges::generate (samples, [&] { return amplitude * (2.0f * random.nextFloat() - 1.0f); });
    // Growing the vector appends zeros: 0.5 s of noise in a total of 6 s is 24,000 random samples
    // followed by 264,000 silent ones. A total shorter than the burst would cut it.
    samples.resize ((std::size_t) (totalSeconds * sampleRate));
    return samples;
}

// The gain in decibels, 0 for unchanged, of a sine that has settled: one second is played and only
// its second half is measured, so attacks and glides are over. Callers set controls beforehand and
// count on reset leaving them as they are.
double steadyGainDb (Effect& effect, double hz, double levelDb = -20.0)
{
    const auto amplitude = juce::Decibels::decibelsToGain ((float) levelDb);
    effect.reset();
    return decibels (amplitudeAt (between (through (effect, sine (hz, 1.0, rate, amplitude)), 0.5, 1.0, rate), hz, rate)
                     / amplitude);
}

// Only the length of a is looked at, so b must hold at least as many samples. Two empty signals
// differ by 0.
double largestDifference (Samples a, Samples b)
{
    return std::transform_reduce (a.begin(), a.end(), b.begin(), 0.0f, std::ranges::max,
                                  [] (float x, float y) { return std::abs (x - y); });
}

struct EveryEffect : testing::TestWithParam<int>
{
    const EffectType type = (EffectType) GetParam();
};

// The end of the range is excluded, so this covers types 1 to 10. An effect with a higher number
// is not tested until the end is raised.
INSTANTIATE_TEST_SUITE_P (BuiltIn, EveryEffect, testing::Range (1, 11));

TEST_P (EveryEffect, StaysFiniteAndBoundedAtItsExtremes)
{
    // Seeding with the type gives each effect its own sequence, which is the same on each run, so
    // a failure can be repeated.
    juce::Random random (GetParam());

    for (const auto sampleRate : { 22050.0, 48000.0, 192000.0 })
    {
        const auto effect = prepared (type, sampleRate);
        const auto input = noiseBurst (0.15, 0.15, 1.0f, sampleRate);

        for (int round = 0; round < 16; ++round)
        {
            // Controls without choices are thrown a million up or down, to see that such values do
            // no harm. Those with choices step through them instead: with three, the rounds take
            // 0, 1, 2, 0 and so on, and sixteen rounds reach every entry of a list of up to
            // sixteen.
            for (auto* control : effect->getControls())
                control->set (control->spec.choices.isEmpty() ? (random.nextBool() ? 1.0e6f : -1.0e6f)
                                                              : (float) (round % control->spec.choices.size()));

            // The same effect serves all rounds at one sample rate, so it also has to survive the
            // jump from one extreme to the next with its old state still inside, while the tempo
            // swings between 20 and 300 bpm.
            const auto output = through (*effect, input, round % 2 == 0 ? 20.0 : 300.0);
            ASSERT_TRUE (allFinite (output)) << sampleRate;

            // Five equalizer bands stacked at full boost honestly give 90 dB.
            ASSERT_LT (decibels (peakOf (output)), type == EffectType::equalizer ? 100.0 : 50.0) << sampleRate;
        }
    }
}

TEST_P (EveryEffect, KeepsTheLevelAndFallsSilentAtItsDefaults)
{
    const auto output = through (*prepared (type), noiseBurst (0.5, 6.0, 0.15f));

    // Even noise between -a and a has an RMS of a divided by the square root of 3, here about
    // 0.087. The ratio to that is the effect's change of level, which may be 5 dB either way.
    EXPECT_NEAR (decibels (rmsOf (between (output, 0.0, 0.5, rate)) / (0.15 / std::sqrt (3.0))), 0.0, 5.0);
    // The burst ends at 0.5 s, so each effect has had five seconds to die away before this window
    // opens.
    EXPECT_LT (decibels (peakOf (between (output, 5.5, 6.0, rate))), -90.0);
}

TEST_P (EveryEffect, DoesNotAllocateWhileItsControlsMove)
{
    const auto effect = prepared (type);
    const auto controls = effect->getControls();
    auto audio = onBothChannels (noiseBurst (0.05, 0.05, 0.2f));
    // Counting starts here, after the effect, the list of controls and the buffer have been made,
    // since those may allocate. For the same reason the loop calls processInBlocks and not
    // through, which builds vectors.
    const AllocationCounter allocations;

    for (int step = 0; step <= 6; ++step)
    {
        // The positions run from 0.001 to 1.001, so the last step lies just past the top of the
        // control's travel.
        for (auto* control : controls)
            control->setFromLearned ((float) step / 6.0f + 0.001f);

        processInBlocks (*effect, audio);
    }

    EXPECT_EQ (allocations.getAllocations() + allocations.getFrees(), 0);
}

TEST_P (EveryEffect, AnswersToEachOfItsControls)
{
    // The tuner's mode, reference and spelling change what it reads, while the tone passes
    // unaltered, so comparing outputs could not show them.
    if (type == EffectType::tuner)
        return;

    const auto input = noiseBurst (0.3, 1.7, 0.6f);
    auto probe = input;
    // The probe is 0.3 s of loud noise, 0.1 s of quiet noise and then silence, which gives
    // controls that depend on level and those that shape a tail something to act on.
    std::ranges::copy (noiseBurst (0.1, 0.1, 0.05f), probe.begin() + (int) (0.3 * rate));

    const auto renderWith = [&] (std::size_t index, float proportion)
    {
        // Each render has its own effect, so two renders differ by the one control and not by what
        // an earlier render left behind.
        const auto effect = prepared (type);

        // The other controls stand at 0.7 of their range, or on their first choice. At zero, a mix
        // or a depth could hide the control under test.
        for (auto* control : effect->getControls())
            control->set (control->spec.range.convertFrom0to1 (control->spec.choices.isEmpty() ? 0.7f : 0.0f));

        effect->getControls()[index]->setFromLearned (proportion);
        return through (*effect, probe);
    };

    // This one only supplies the number and names of the controls. The index is good for the
    // effects made in renderWith because each instance of a type lists its controls in the same
    // order.
    const auto effect = makeEffect (type);

    for (std::size_t index = 0; index < effect->getControls().size(); ++index)
        EXPECT_GT (largestDifference (renderWith (index, 0.2f), renderWith (index, 1.0f)), 0.002)
            << effect->getControls()[index]->spec.attribute;
}

TEST (Equalizer, GivesEachBandItsGainAndLeavesTheRestAlone)
{
    struct Case
    {
        std::size_t band;
        float gainDb;
        double hz, expectedDb;
    };

    // A shelf stands at half its gain on its corner.
    for (const auto& c : { Case { 0, 12, 60, 6 },
                           { 0, 12, 2000, 0 },
                           { 1, -9, 250, -9 },
                           { 2, 6, 1000, 6 },
                           { 2, 6, 40, 0 },
                           { 3, 18, 4000, 18 },
                           { 4, -12, 12000, -6 },
                           { 4, -12, 22000, -12 } })
    {
        const auto equalizer = prepared (EffectType::equalizer);
        // Only one band is moved on a new effect. The rows that expect 0 dB far from that band
        // therefore also require the other four to be flat by default.
        equalizer->settings.eqBands[c.band].eqGain.set (c.gainDb);
        EXPECT_NEAR (steadyGainDb (*equalizer, c.hz), c.expectedDb, 0.1) << c.band << " at " << c.hz;
        // The calculated response must agree with the gain measured on real audio just above, so
        // that neither can change without the other.
        EXPECT_NEAR (dynamic_cast<EqualizerEngine&> (*equalizer).responseDbAt ({ &c.hz, 1 }, rate)[0], c.expectedDb,
                     0.1);
    }
}

TEST (LineAmp, GivesItsGainAndIsSilentAtTheBottom)
{
    const auto amp = prepared (EffectType::lineAmp);

    amp->settings.gainLevel.set (7.5f);
    EXPECT_NEAR (steadyGainDb (*amp, 1000.0), 7.5, 0.01);

    amp->settings.gainLevel.set (-100.0f);
    // The first 0.1 s is left out because the gain may still be gliding down from 7.5 dB. After
    // that the output has to be exactly zero, not merely faint.
    EXPECT_EQ (peakOf (between (through (*amp, sine (1000.0, 0.2, rate)), 0.1, 0.2, rate)), 0.0f);
}

TEST (Compressors, HoldTheirRatiosAndShowTheirReduction)
{
    using enum EffectType;

    for (auto [type, choice, ratio] : { std::tuple { optoComp, 0, 3.0 },
                                        { optoComp, 1, 10.0 },
                                        { fetComp, 0, 4.0 },
                                        { fetComp, 1, 8.0 },
                                        { fetComp, 2, 12.0 },
                                        { fetComp, 3, 20.0 } })
    {
        const auto effect = prepared (type);
        // The settings of both compressors can be set on either effect, so one body serves both:
        // the same choice goes to laMode and fetRatio, and the effect under test follows its own.
        effect->settings.laReduction.set (60.0f);
        effect->settings.laMode.set ((float) choice);
        effect->settings.fetRatio.set ((float) choice);

        // A tone at -40 dB lies below where compression starts and must pass at its own level,
        // with no make-up gain.
        EXPECT_NEAR (steadyGainDb (*effect, 1000.0, -40.0), 0.0, 0.01);

        const auto softerDb = steadyGainDb (*effect, 1000.0, -10.0), louderDb = steadyGainDb (*effect, 1000.0, 0.0);
        // The input rises by 10 dB between the two runs, and the output by 10 plus the change in
        // gain. At 4 to 1 the gain falls by 7.5 dB, the output rises by 2.5 dB, and 10 / 2.5 gives
        // 4.
        EXPECT_NEAR (10.0 / (10.0 + louderDb - softerDb), ratio, 0.05 * ratio);
        // The meter shows the state after the latest run, so the louder tone has to be measured
        // last. It went in at 0 dB, which makes the reduction the negative of its gain.
        EXPECT_NEAR (dynamic_cast<Compressor&> (*effect).getGainReductionDb(), -louderDb, 0.2);
    }
}

TEST (TapeEcho, RepeatsAtItsTimeOrOnTheNearestNoteValue)
{
    // With sync on, the time moves to a note value: at 120 bpm a beat lasts 500 ms, which is
    // nearest to 470, and at 100 bpm three quarters of a 600 ms beat give 450 for 440.
    for (auto [ms, sync, bpm, expectedMs] : { std::tuple { 50.0f, false, 120.0, 50.0 },
                                              { 730.0f, false, 120.0, 730.0 },
                                              { 470.0f, true, 120.0, 500.0 },
                                              { 440.0f, true, 100.0, 450.0 } })
    {
        const auto echo = prepared (EffectType::tapeEcho);
        echo->settings.echoTime.set (ms);
        echo->settings.echoSync.set (sync);
        echo->settings.echoAge.set (0);
        // The mix is all echo, so the loudest sample is the first repeat and not the click itself.
        echo->settings.echoMix.set (1);

        std::vector<float> impulse ((std::size_t) rate);
        impulse[0] = 0.5f;

        const auto output = through (*echo, impulse, bpm);
        EXPECT_NEAR (1000.0 * (double) (std::ranges::max_element (output) - output.begin()) / rate, expectedMs, 0.15);
    }
}

TEST (TapeEcho, RunsAwayAboveFullFeedbackButOnlyToTheTapesCeiling)
{
    const auto echo = prepared (EffectType::tapeEcho);
    echo->settings.echoTime.set (50);
    // Each pass comes back 1.2 times as loud. Five seconds hold about a hundred passes of 50 ms,
    // which unchecked would mean a growth of some 80 million times, so the peak limit below really
    // tests the ceiling.
    echo->settings.echoFb.set (1.2f);
    echo->settings.echoMix.set (1);

    const auto output = through (*echo, noiseBurst (0.05, 5.0, 0.1f));
    EXPECT_GT (rmsOf (between (output, 4.0, 5.0, rate)), 0.2);
    EXPECT_LT (peakOf (output), 1.2f);
}

TEST (Reverb, DiesAwayInItsDecayTime)
{
    for (auto [type, decay, expectedSeconds] : { std::tuple { 0, 0.0f, 0.8 },
                                                 { 0, 1.0f, 4.5 },
                                                 { 1, 0.0f, 0.6 },
                                                 { 1, 1.0f, 6.0 },
                                                 { 2, 0.5f, 2.85 },
                                                 { 3, 0.5f, 8.66 } })
    {
        const auto reverb = prepared (EffectType::reverb);
        reverb->settings.revType.set ((float) type);
        reverb->settings.revDecay.set (decay);
        reverb->settings.revDamp.set (0);

        // Measured on the middle of the spectrum, where damping does not shorten it.
        auto input = noiseBurst (0.1, 0.3 + expectedSeconds, 0.5f);
        juce::IIRFilter lowPass;
        lowPass.setCoefficients (juce::IIRCoefficients::makeLowPass (rate, 800.0));
        lowPass.processSamples (input.data(), (int) input.size());

        const auto output = through (*reverb, input);
        const auto levelAt = [&] (double share)
        {
            return decibels (
                rmsOf (between (output, 0.3 + share * expectedSeconds, 0.3 + (share + 0.2) * expectedSeconds, rate)));
        };

        // The decay time is that of a 60 dB fall, so half of it must bring 30 dB. For 4.5 s the
        // two windows are 0.3 to 1.2 s and 2.55 to 3.45 s, the first opening 0.2 s after the burst
        // has ended.
        EXPECT_NEAR (levelAt (0.0) - levelAt (0.5), 30.0, 4.0) << type << " at " << decay;
    }
}

TEST (ReverbAndEcho, SoundTheSameAfterRestingAsIfTheyHadRunOn)
{
    // A click, a rest in which the controls move, and a second click.
    const auto renderOver = [] (EffectType type, float floor)
    {
        const auto effect = prepared (type);
        effect->settings.revDecay.set (0);
        effect->settings.echoTime.set (1000);
        effect->settings.echoFb.set (0.02f);

        // With a floor of zero the effect may stop working once its tail is gone. With the faint
        // offset it runs on, and both must sound alike.
        std::vector<float> click ((std::size_t) (8.0 * rate), floor);
        click[300] = 0.5f;
        auto output = through (*effect, click);

        // The controls move while the effect may be at rest. One that runs on glides to the new
        // values during the silent second ahead of the next click, and a rested one has to arrive
        // at the same place.
        effect->settings.revType.set (3);
        effect->settings.revMix.set (1);
        effect->settings.echoTime.set (200);
        // The last second of the signal moves to the front, which shifts the click from sample 300
        // to 48,300. The second passage thus begins with one more second of rest.
        std::ranges::rotate (click, click.end() - (int) rate);
        std::ranges::copy (through (*effect, Samples (click).first ((std::size_t) (2.0 * rate))),
                           std::back_inserter (output));
        return output;
    };

    // The faint offset keeps them at work.
    for (const auto type : { EffectType::reverb, EffectType::tapeEcho })
        EXPECT_LT (largestDifference (renderOver (type, 0.0f), renderOver (type, 1.0e-7f)), 1.0e-5) << (int) type;
}

TEST (MultiModulator, HasSevenDifferentModesAndChangesBetweenThemWithoutAClick)
{
    const auto modulator = prepared (EffectType::multiModulator);
    // A quarter of a second holds exactly 50 cycles of 200 Hz, so the seven passes join into one
    // unbroken tone and the joins add no step of their own.
    const auto tone = sine (200.0, 0.25, rate, 0.05f);
    std::vector<std::vector<float>> modes;
    std::vector<float> whole;

    for (int mode = 0; mode < 7; ++mode)
    {
        modulator->settings.mfxType.set ((float) mode);
        const auto output = through (*modulator, tone);

        // The first 0.1 s is skipped, as the sound of the previous mode may still be fading there.
        for (const auto& other : modes)
            EXPECT_GT (largestDifference (between (output, 0.1, 0.25, rate), between (other, 0.1, 0.25, rate)), 0.005)
                << mode;

        modes.push_back (output);
        whole.insert (whole.end(), output.begin(), output.end());
    }

    // The tone itself moves by at most about 0.0013 between samples, so a step of 0.02 can only
    // come from the effect.
    EXPECT_LT (largestStepOf (whole), 0.02f);
}

TEST (MultiModulator, SyncedTremoloPulsesOnANoteValue)
{
    const auto modulator = prepared (EffectType::multiModulator);
    modulator->settings.mfxType.set (6);
    modulator->settings.mfxSync.set (1);

    // A constant input turns the output into the shape of the tremolo itself, whose rate pitchOf
    // can then find. Two pulses per beat at 126 bpm are 4.2 Hz.
    const auto output = through (*modulator, std::vector<float> ((std::size_t) (4.0 * rate), 0.5f), 126.0);
    EXPECT_NEAR (pitchOf (output, rate, 2.0, 20.0), 2.0 * 126.0 / 60.0, 0.01);
}

TEST (GuitarAmps, AddHarmonicsWithDriveAndDoNotAlias)
{
    for (const auto type : { EffectType::harlowAmp, EffectType::penmarAmp })
    {
        const auto playAt = [type] (float drive, double hz)
        {
            const auto amp = prepared (type);
            amp->settings.ampDrive.set (drive);
            amp->settings.ampReverb.set (0);
            return through (*amp, sine (hz, 0.5, rate, 0.1f));
        };

        const auto belowFundamental = [] (Samples output, double hz, double fundamentalHz)
        { return decibels (amplitudeAt (output, hz, rate) / amplitudeAt (output, fundamentalHz, rate)); };

        // 660 Hz is the third harmonic of 220 Hz: nearly absent without drive, and strong with all
        // of it.
        EXPECT_LT (belowFundamental (playAt (0.0f, 220.0), 660.0, 220.0), -40.0);
        EXPECT_GT (belowFundamental (playAt (1.0f, 220.0), 660.0, 220.0), -20.0);

        // The 37th harmonic of 1,250 Hz would fold down to 1,750 Hz.
        EXPECT_LT (belowFundamental (playAt (1.0f, 1250.0), 1750.0, 1250.0), -70.0);
    }
}

TEST (EffectState, CarriesEverySettingButTakesTheAmpModelFromTheType)
{
    const auto original = makeEffect (EffectType::tuner);
    dynamic_cast<BasicTuner&> (*original).params.tunRefA4.set (432);
    // An equalizer band is set on a tuner on purpose: a state holds the settings of all effects,
    // whichever type writes it.
    original->settings.eqBands[3].eqQ.set (2.3f);

    juce::XmlElement element ("BUILTIN_TRACK_PLUGIN");
    original->writeState (element);
    // The pattern also fixes the order of the attributes and that zero is written as 0, without
    // decimals.
    EXPECT_TRUE (element.toString (juce::XmlElement::TextFormat().singleLine())
                     .matchesWildcard ("*ampBoost=\"0\" tunMode=*tunFlats=\"0\" mfxType=*", false));

    // 9 lies beyond the last mode, and reading has to bring it back to 2.
    element.setAttribute ("tunMode", 9);
    BasicTuner tuner;
    tuner.readState (element);
    EXPECT_EQ (tuner.params.tunRefA4.get(), 432.0f);
    EXPECT_EQ (tuner.params.tunMode.getStored(), 2.0f);

    const auto amp = makeEffect (EffectType::penmarAmp);
    amp->readState (element);
    EXPECT_EQ (amp->settings.eqBands[3].eqQ.get(), 2.3f);
    // The state comes from a tuner, so the 1 has to follow from the type of the amp that reads it.
    EXPECT_EQ (amp->settings.ampMode.getInt(), 1);
}

/** Plays the tone into the tuner until it shows a reading. */
std::optional<BasicTuner::Reading> tune (BasicTuner& tuner, Samples tone, double sampleRate = rate)
{
    // The whole tone goes in as a single block, which is why prepare is given its full length. If
    // no reading comes, the expectation fails and the empty result makes the caller's value()
    // throw, which ends that test.
    auto audio = onBothChannels (tone);
    tuner.prepare (sampleRate, audio.getNumSamples());
    tuner.process (audio, 120.0);
    EXPECT_TRUE (runMessagesUntil ([&] { return tuner.getReading().has_value(); }));
    return tuner.getReading();
}

/** A note whose second harmonic is stronger than its fundamental, as on a bass. */
std::optional<BasicTuner::Reading> tune (BasicTuner& tuner, double hz, double sampleRate = rate)
{
    auto note = sine (hz, 1.0, sampleRate, 0.1f);

    for (auto [harmonic, amplitude] : { std::pair { 2, 0.2f }, { 3, 0.1f }, { 5, 0.04f } })
        std::ranges::transform (note, sine (hz * harmonic, 1.0, sampleRate, amplitude), note.begin(), std::plus());

    return tune (tuner, note, sampleRate);
}

TEST (Tuner, ReadsWithinACentFromLowBassToHighGuitar)
{
    for (const auto sampleRate : { 44100.0, 96000.0 })
    {
        for (const auto hz : { 41.0, 55.3, 82.41, 146.0, 329.1, 617.0, 871.3, 1000.0 })
        {
            // A new tuner for each tone makes sure that the reading waited for is not one left
            // from the tone before.
            BasicTuner tuner;
            EXPECT_NEAR (centsBetween (tune (tuner, hz, sampleRate).value().hz, hz), 0.0, 1.0) << hz;
        }
    }
}

enum class Waveform
{
    sine,
    saw,
    pulse
};

/** Every harmonic up to 20 kHz, or to what the rate can carry, as loud as in the ideal waveform. */
std::vector<float> toneOf (Waveform waveform, double hz, double seconds, double sampleRate)
{
    constexpr double pulseDuty = 0.25;
    const auto amplitudeOf = [waveform] (int harmonic)
    {
        switch (waveform)
        {
            case Waveform::saw: return 1.0 / harmonic;
            // With a quarter duty every fourth harmonic vanishes, as the sine of a multiple of pi
            // is zero.
            case Waveform::pulse: return std::sin (juce::MathConstants<double>::pi * harmonic * pulseDuty) / harmonic;
            default: return harmonic == 1 ? 1.0 : 0.0;
        }
    };

    std::vector<double> sum ((std::size_t) (seconds * sampleRate));

    for (int harmonic = 1; harmonic * hz < std::min (20000.0, 0.5 * sampleRate); ++harmonic)
    {
        // Turning a phasor by a fixed angle per sample gives the sine as its imaginary part
        // without a call to sin each time. For 27.5 Hz that matters, as 727 harmonics fit below 20
        // kHz.
        const auto step = std::polar (1.0, juce::MathConstants<double>::twoPi * harmonic * hz / sampleRate);
        auto phasor = std::complex (amplitudeOf (harmonic), 0.0);

        for (auto& sample : sum)
            sample += (phasor *= step).imag();
    }

    // The projection finds the element of largest magnitude but returns it with its sign, hence
    // the outer abs. The tone is then scaled to a peak of 0.3.
    const auto peak = std::abs (std::ranges::max (sum, {}, [] (double sample) { return std::abs (sample); }));
    std::vector<float> tone (sum.size());
    std::ranges::transform (sum, tone.begin(), [peak] (double sample) { return float (0.3 * sample / peak); });
    return tone;
}

TEST (Tuner, ReadsEveryNoteOfThePianoAtItsOwnOctave)
{
    for (const auto sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        for (const auto waveform : { Waveform::sine, Waveform::saw, Waveform::pulse })
        {
            for (const auto hz : { 27.5, 41.2, 55.0, 110.0, 220.0, 440.0, 880.0, 1760.0, 2093.0, 2637.0, 3150.0, 3520.0,
                                   3951.1, 4186.01 })
            {
                SCOPED_TRACE (testing::Message() << hz << " Hz, shape " << (int) waveform << ", " << sampleRate);
                BasicTuner tuner;
                const auto reading = tune (tuner, toneOf (waveform, hz, 0.6, sampleRate), sampleRate).value();

                // Twelve semitones per octave around A4 as 69: 27.5 Hz is four octaves lower and
                // gives 21. A reading an octave off would miss by 12.
                EXPECT_EQ (reading.midiNote, juce::roundToInt (69.0 + 12.0 * std::log2 (hz / 440.0)));
                EXPECT_NEAR (centsBetween (reading.hz, hz), 0.0, 1.0);
            }
        }
    }
}

TEST (Tuner, NamesTheNoteByItsModeReferenceAndSpelling)
{
    BasicTuner tuner;
    EXPECT_EQ (tune (tuner, 77.78).value().noteName, "D#2");

    tuner.params.tunFlats.set (1);
    // No new sound is played. The name and the cents are worked out from the controls whenever the
    // reading is asked for.
    EXPECT_EQ (tuner.getReading().value().noteName, "Eb2");

    tuner.params.tunMode.set (1);
    EXPECT_EQ (tuner.getReading().value().noteName, "E2");
    // The note is a semitone below E2, the string it is now compared with.
    EXPECT_NEAR (tuner.getReading().value().cents, -100.0, 1.0);

    tuner.params.tunGuitar.set (2);
    tuner.params.tunRefA4.set (435);
    // The target is again the note played, but lowered with the reference from 440 to 435 Hz,
    // which puts the note about 19.8 cents away from it.
    EXPECT_NEAR (tuner.getReading().value().cents, centsBetween (440.0, 435.0), 1.0);

    const auto tone = sine (440.0, 0.1, rate);
    // The output must equal the input bit for bit, so the tuner may not even scale it.
    EXPECT_EQ (through (tuner, tone), tone);

    tuner.params.mute.set (1);
    EXPECT_EQ (peakOf (through (tuner, tone)), 0.0f);
}
} // namespace
} // namespace corvan
