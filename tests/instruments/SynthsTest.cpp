/*
 * Tests the synths by measuring what they play: pitch in cents, the strength of single partials,
 * the largest step between samples, and the messages they send. The oscillator and the ladder
 * filter are run on their own, sample by sample; the instruments go through a `Player`, where keys
 * and controllers wait for the next `play`. A test therefore often plays a stretch that it
 * ignores, to let an attack, glide or release pass, and measures the next one.
 */
#include "Player.h"

#include "instruments/synths/PolySynthEngine.h"
#include "instruments/synths/SlideSynthEngine.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;
using enum InstrumentType;

constexpr double rate = 48000.0;

// Takes fractions of a note as well, which the detuned cases need: 69 gives 440 Hz and 57 gives
// 220.
double hzOf (double note)
{
    return 440.0 * std::pow (2.0, (note - 69.0) / 12.0);
}

double centsOff (Samples samples, double note, double sampleRate = rate)
{
    // The search stays within a tenth of the expected pitch, so a strong octave or other overtone
    // isn't taken for the note.
    return centsBetween (pitchOf (samples, sampleRate, 0.9 * hzOf (note), 1.1 * hzOf (note)), hzOf (note));
}

/** Oscillator A alone, as a sine through an open filter. */
const Player::Settings plainSine { { "osc1Wave", 3 }, { "osc2Mix", 0 },     { "synthCutoff", 20000 },
                                   { "synthRes", 0 }, { "synthEnvMod", 0 }, { "filterKeyTrack", 0 } };

// The last number of each case is the shift that its settings add up to, in semitones: an octave
// up, five down and 30 cents up is 12 - 5 + 0.3 = 7.3, and an octave less 40 cents is 11.6.
TEST (Synths, PlayInTuneAcrossTheKeyboard)
{
    const std::tuple<InstrumentType, Player::Settings, double> cases[] {
        { monoSynth, { { "osc2Mix", 0 } }, 0.0 },
        { monoSynth, { { "osc1Mix", 0 }, { "globalOctave", 1 }, { "osc2Tune", -5 }, { "globalTune", 30 } }, 7.3 },
        { polySynth, {}, 0.0 },
        { polySynth, { { "osc1Mix", 0 }, { "osc2Octave", 1 }, { "osc2Fine", -40 } }, 11.6 },
    };

    for (const auto& [type, settings, shift] : cases)
    {
        for (const auto& [note, sampleRate] : { std::pair { 33, 192000.0 }, { 60, 44100.0 }, { 93, 22050.0 } })
        {
            Player player (type, settings, sampleRate);
            player.press (note);
            player.play (0.5);
            EXPECT_NEAR (centsOff (player.play (0.7), note + shift, sampleRate), 0.0, 1.0) << note << " " << shift;
        }
    }
}

// Harmonics above 24000 Hz would fold back to their distance from 48000. The 11th, at 29007, would
// land on 18993 and the 18th on 534. A synced oscillator restarts with each cycle of its master,
// so its harmonics are multiples of the same pitch and the same places are checked.
TEST (Oscillator, FoldsNothingBackIntoTheAudibleBand)
{
    constexpr double hz = 2637.0;

    for (const auto wave : { Waveform::sawtooth, Waveform::pulse, Waveform::triangle, Waveform::sine })
    {
        for (const auto isSynced : { false, true })
        {
            Oscillator master, oscillator;
            std::vector<float> samples (24000);

            for (auto& sample : samples)
            {
                master.next (Waveform::sine, (float) (hz / rate), 0.5f);
                sample = isSynced ? oscillator.next (wave, (float) (1.63 * hz / rate), 0.3f, master.getCycleStart())
                                  : oscillator.next (wave, (float) (hz / rate), 0.3f);
            }

            EXPECT_GT (amplitudeAt (samples, hz, rate), 0.1);

            for (int harmonic = 11; harmonic <= 25; ++harmonic)
                EXPECT_LT (decibels (amplitudeAt (samples, std::abs (rate - harmonic * hz), rate)), -65.0)
                    << (int) wave << " " << isSynced << " " << harmonic;
        }
    }
}

// Four equal poles divide by (1 + r^2)^2, where r is the frequency over the cutoff. At the cutoff
// that is 4, so the low and high outputs are down to a quarter, and the band output, with 4 * r^2
// on top, is at full level.
TEST (LadderFilter, HasFourPolesAtItsCutoff)
{
    for (const auto hz : { 250.0, 1000.0, 4000.0 })
    {
        LadderFilter filter;
        std::vector<float> low, high, band;

        for (const auto sample : sine (hz, 0.5, rate, 1.0f))
        {
            const auto outputs = filter.process (sample, (float) (1000.0 / rate), 0.0f, 0.0f);
            low.push_back (outputs.lowPass);
            high.push_back (outputs.highPass);
            band.push_back (outputs.bandPass);
        }

        const auto ratio = hz / 1000.0, poles = juce::square (1.0 + ratio * ratio);
        EXPECT_NEAR (decibels (amplitudeAt (low, hz, rate)), decibels (1.0 / poles), 1.0);
        EXPECT_NEAR (decibels (amplitudeAt (high, hz, rate)), decibels (std::pow (ratio, 4.0) / poles), 1.0);
        EXPECT_NEAR (decibels (amplitudeAt (band, hz, rate)), decibels (4.0 * ratio * ratio / poles), 1.0);
    }
}

// The first stretch after the release is ignored, to give the pitch time to return to 57.
TEST (MonoSynth, PlaysTheNewestKeyAndReturnsToTheOneStillHeld)
{
    Player player (monoSynth, { { "osc2Mix", 0 } });
    player.press (57);
    player.press (58);
    player.play (0.2);
    EXPECT_NEAR (centsOff (player.play (0.3), 58), 0.0, 2.0);

    player.lift (58);
    player.play (0.8);
    const auto held = player.play (0.3);
    EXPECT_NEAR (centsOff (held, 57), 0.0, 2.0);
    EXPECT_GT (peakOf (held), 0.05f);
}

// Notes 60 to 84 are 25, one more than the voices, and the pedal holds them all after their keys
// are lifted. The 25th has to take the place of 60, the oldest, and leave the other 24 sounding.
TEST (PolySynth, Holds24NotesAndGivesUpTheOldestForAnotherWithoutAClick)
{
    Player player (polySynth, plainSine);
    player.turn (64, 127);

    for (int note = 60; note <= 84; ++note)
    {
        player.press (note);
        player.lift (note);
        player.play (0.03);
    }

    const auto chord = player.play (1.0);
    EXPECT_LT (amplitudeAt (chord, hzOf (60), rate), 0.005);

    for (int note = 61; note <= 84; ++note)
        EXPECT_GT (amplitudeAt (chord, hzOf (note), rate), 0.08) << note;

    // Twice differenced, low sines all but vanish and a cut would stand out at its full height.
    auto roughness = player.left;

    // Differencing twice shrinks a sine by about (2 * pi * f / rate)^2, to under a fiftieth even
    // for the highest note here.
    for (int pass = 0; pass < 2; ++pass)
        std::adjacent_difference (roughness.begin(), roughness.end(), roughness.begin());

    EXPECT_LT (peakOf (roughness), 0.025f);

    player.turn (64, 0);
    player.play (0.6);
    EXPECT_EQ (peakOf (player.play (0.1)), 0.0f);
}

// Each setting jumps while a low note sounds. The largest step between samples may grow by a fifth
// at most over that of the steady note, which a sudden change of level would exceed.
TEST (PolySynth, KnobsGlideToTheirNewValues)
{
    for (const auto& jump :
         Player::Settings { { "masterVol", 0 }, { "osc1Mix", 0 }, { "synthCutoff", 20 }, { "aEnvS", 0 } })
    {
        Player player (polySynth, plainSine);
        player.press (45);
        player.play (0.102);
        const auto steady = largestStepOf (between (player.left, 0.05, 0.1, rate));

        player.set ({ jump });
        player.play (0.1);
        EXPECT_LT (largestStepOf (between (player.left, 0.1, 0.2, rate)), 1.2f * steady) << jump.first;
    }
}

// The four cases fit three times x with the fraction dropped: 0.3 gives 0, 0.4 gives 1, 0.7 gives
// 2 and 1.0 gives 3. Odd results are slow, and the lower two follow the keys.
TEST (PolySynth, LearnsTheModeOfOscillatorBAsTwoFlags)
{
    PolySynthEngine synth;

    for (const auto& [x, isSlow, followsKeys] :
         { std::tuple { 0.4f, true, true }, { 0.7f, false, false }, { 1.0f, true, false }, { 0.3f, false, true } })
    {
        synth.applyLearnedValue ("O2MODE", x);
        EXPECT_EQ (synth.params.osc2LfoMode.isOn(), isSlow) << x;
        EXPECT_EQ (synth.params.osc2KeyTrack.isOn(), followsKeys) << x;
    }
}

// The slide at 50.5 sounds an octave higher, at 62.5, and key 30 only opens the gate. The wheel at
// its lowest takes off two semitones.
TEST (SlideSynth, TakesItsPitchFromTheSlideAndTheWheelButNotFromKeys)
{
    Player player (slideSynth, { { "slidePitch", 50.5f } });
    player.press (30);
    player.play (0.5);
    EXPECT_NEAR (centsOff (player.play (0.3), 62.5), 0.0, 1.0);

    player.send (juce::MidiMessage::pitchWheel (1, 0));
    player.play (0.2);
    EXPECT_NEAR (centsOff (player.play (0.3), 60.5), 0.0, 1.0);
}

TEST (SlideSynth, GateFollowsKeysPedalAndPanelUnlessLatched)
{
    Player player (slideSynth, { { "aEnvA", 2 }, { "aEnvR", 10 } });
    auto& synth = player.as<SlideSynthEngine>();
    // Each call plays another 60 ms, which also delivers the waiting messages. Only the last 20 ms
    // are judged, after the short attack or release has passed.
    const auto isOpen = [&] { return peakOf (between (player.play (0.06), 0.04, 0.06, rate)) > 0.0f; };

    player.press (60);
    player.press (62);
    player.lift (60);
    EXPECT_TRUE (isOpen());
    player.turn (64, 127);
    player.lift (62);
    EXPECT_TRUE (isOpen());
    player.turn (64, 0);
    EXPECT_FALSE (isOpen());

    // Once opened from the panel, the gate stays open through a volume change. With the latch on,
    // neither a lifted key nor an all-notes-off closes it and a new key doesn't open it; only the
    // panel does.
    synth.gateOn();
    player.turn (7, 100);
    EXPECT_TRUE (isOpen());
    player.set ({ { "gateLatch", 1 } });
    player.lift (60);
    player.turn (123, 0);
    EXPECT_TRUE (isOpen());
    synth.gateOff();
    player.press (60);
    EXPECT_FALSE (isOpen());
}

std::vector<int> notesStartedBy (const Player& player)
{
    std::vector<int> notes;

    for (const auto& [sample, message] : player.sent)
        if (message.isNoteOn())
            notes.push_back (message.getNoteNumber());

    return notes;
}

// The keys alone start nothing, only a move of the plate does. The chord is laid out from 48 to
// 67, and a sweep leaves out the note it starts from: 48 is missing on the way up, and 67 isn't
// repeated on the way down. The plate sends notes and makes no sound itself.
TEST (StrumPlate, SweepsTheChordUpAndDownWithNotesOfTheSetLength)
{
    Player player (strumPlate, { { "spOctave", 2 }, { "spPreset", 0 } }, rate, 100);
    player.turn (1, 0);

    for (const auto note : { 60, 64, 67 })
        player.press (note);

    player.play (0.05);
    EXPECT_TRUE (player.sent.empty());

    player.send (juce::MidiMessage::pitchWheel (1, 16383));
    player.play (0.1);
    player.set ({ { "spPlate", 0 } });
    player.play (0.1);

    EXPECT_EQ (notesStartedBy (player), (std::vector { 52, 55, 60, 64, 67, 64, 60, 55, 52, 48 }));
    EXPECT_EQ (peakOf (player.left), 0.0f);

    const auto firstEnd = std::ranges::find_if (player.sent, [] (auto& sent) { return sent.message.isNoteOff(); });
    ASSERT_NE (firstEnd, player.sent.end());
    // 20 ms is 960 samples, which is no multiple of the block of 100, so the end of a note has to
    // be placed inside a block.
    EXPECT_NEAR (firstEnd->sample - player.sent.front().sample, 0.020 * rate, 1.0);
}

// Switched off, the instrument sounds the key itself and ignores the wheel. The note is sent just
// once although the power comes on while it is held, and it still gets its note-off, so it can't
// hang.
TEST (StrumPlate, PassesTheChordThroughUnstrummedWhenSwitchedOff)
{
    Player player (strumPlate, { { "spPower", 0 } });
    player.press (60);
    player.send (juce::MidiMessage::pitchWheel (1, 16383), 10);
    EXPECT_GT (peakOf (player.play (0.1)), 0.1f);

    player.set ({ { "spPower", 1 } });
    player.play (0.1);
    player.lift (60);
    player.play (0.1);

    EXPECT_EQ (notesStartedBy (player), std::vector { 60 });
    EXPECT_TRUE (player.sent.back().message.isNoteOff());
}
} // namespace
} // namespace corvan
