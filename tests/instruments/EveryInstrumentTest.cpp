/*
 * Plays every instrument through Player and checks what all of them must keep to: bounded output,
 * no heap use while playing, silence after release, even loudness, exact timing, no clicks, and
 * controls that can be heard. EveryInstrument runs on the plain type numbers, while EverySound and
 * EveryControl run on Subjects, which add settings and a note to a type. A Player gathers its
 * output in left and right across calls to play, so a test can press, turn and lift between calls
 * and then examine the whole recording.
 */
#include "Player.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;
using enum InstrumentType;

struct Subject
{
    const char* name;
    InstrumentType type;
    Player::Settings settings;
    int note = 60;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter in its messages.
// Without it, the struct would appear as raw bytes.
void PrintTo (const Subject& subject, std::ostream* stream)
{
    *stream << subject.name;
}

// GoogleTest builds test names from this, so within a list each name must be unique and use only
// letters, digits and underscores.
const auto nameOf = [] (const auto& info) { return info.param.name; };

const std::vector<Subject> sounds {
    { "MonoSynth", monoSynth },
    { "PolySynth", polySynth },
    { "SlideSynth", slideSynth },
    { "StageTine", stageKeyboard },
    { "StageReed", stageKeyboard, { { "model", 1 } } },
    { "StageTack", stageKeyboard, { { "model", 2 } } },
    { "StageFm", stageKeyboard, { { "model", 3 } } },
    { "StageTonewheel", stageKeyboard, { { "model", 4 } } },
    { "StageTransistor", stageKeyboard, { { "model", 5 } } },
    { "StrumHarp", strumPlate, { { "spStrumOnly", 0 }, { "spPreset", 1 } } },
    { "StrumGuitar", strumPlate, { { "spStrumOnly", 0 }, { "spPreset", 2 } } },
    { "StrumStrings", strumPlate, { { "spStrumOnly", 0 }, { "spPreset", 3 } } },
    { "StrumVibes", strumPlate, { { "spStrumOnly", 0 } } },
    { "BassDrum", rhythmMachine, {}, 36 },
    { "ReedPiano", reedPiano },
    { "TinePiano", tinePiano },
};

class EveryInstrument : public testing::TestWithParam<int>
{
};

TEST_P (EveryInstrument, StaysBoundedAndOffTheHeapWithItsControlsAtAndBeyondTheirEnds)
{
    juce::Random random (GetParam());

    for (const auto sampleRate : { 22050.0, 44100.0, 192000.0 })
    {
        // One player lasts through all 24 rounds, so each new setting meets the voices and tails
        // of the round before.
        Player player ((InstrumentType) GetParam(), {}, sampleRate);

        for (int round = 0; round < 24; ++round)
        {
            // All down, all up, then mixtures; every other round goes as far out as a damaged file could.
            for (auto* control : player.instrument->getControls())
            {
                const auto isUp = round < 4 ? round >= 2 : random.nextBool();
                const auto beyond = round % 2 == 0 ? 0.0f : 1.0e6f;
                control->set (isUp ? control->spec.range.end + beyond : control->spec.range.start - beyond);
            }

            // The notes include both ends of the MIDI range, and each third round plays them at
            // velocity 1, the softest that still counts as a note on.
            for (const auto note : { 0, 36, 64, 127 })
                player.press (note, round % 3 == 2 ? 1 : 127);

            player.play (0.01);
            player.send (juce::MidiMessage::pitchWheel (1, random.nextBool() ? 16383 : 0));
            // At 32 bytes plus its frame the message is too long for a MidiMessage to hold within
            // itself, so an instrument that copied it while playing would show up in heapCalls.
            player.send (juce::MidiMessage::createSysExMessage ("a long message of another device", 32));
            player.play (0.06);
            player.instrument->allNotesOff();
        }

        for (const auto& channel : { player.left, player.right })
        {
            ASSERT_TRUE (allFinite (channel)) << sampleRate;
            EXPECT_LT (peakOf (channel), 16.0f) << sampleRate;
        }

        EXPECT_EQ (player.heapCalls, 0);
    }
}

TEST_P (EveryInstrument, FallsSilentAfterReleaseAndAfterPanic)
{
    for (const auto panics : { false, true })
    {
        Player player ((InstrumentType) GetParam());
        // In the panic case the sustain pedal is down and stays down, so allNotesOff has to
        // silence even notes that the pedal would hold.
        player.turn (64, panics ? 127 : 0);

        for (int note = 30; note < 100; ++note)
            player.press (note);

        player.play (0.05);
        player.send (juce::MidiMessage::pitchWheel (1, 9000));
        player.play (0.2);

        if (panics)
            player.instrument->allNotesOff();
        else
            for (int note = 30; note < 100; ++note)
                player.lift (note);

        player.play (3.0);
        EXPECT_LT (peakOf (player.play (0.1)), 1.0e-4f) << panics;

        const auto count = [&] (auto is)
        { return std::ranges::count_if (player.sent, is, &Player::SentMessage::message); };
        // Each note on that the instrument sends must have its note off, or whatever listens to it
        // would be left with a hanging note.
        EXPECT_EQ (count ([] (auto& m) { return m.isNoteOn(); }), count ([] (auto& m) { return m.isNoteOff(); }));
    }
}

// The range covers all numbers from monoSynth to tinePiano, with 1 added as the end is excluded. A
// type placed outside these two would not be tested.
INSTANTIATE_TEST_SUITE_P (Catalogue, EveryInstrument, testing::Range ((int) monoSynth, (int) tinePiano + 1));

class EverySound : public testing::TestWithParam<Subject>
{
protected:
    static Player make (double sampleRate = 48000.0, int blockSize = 256)
    {
        return Player (GetParam().type, GetParam().settings, sampleRate, blockSize);
    }
};

TEST_P (EverySound, PeaksNearMinus12DecibelsAtAnyRate)
{
    for (const auto sampleRate : { 44100.0, 96000.0 })
    {
        auto player = make (sampleRate);
        player.press (GetParam().note);
        // The tolerance allows peaks from about 0.19 to 0.33.
        EXPECT_NEAR (decibels (peakOf (player.play (1.0))), -12.0, 2.5) << sampleRate;
    }
}

TEST_P (EverySound, StartsOnItsOwnSampleWhateverTheBlockSize)
{
    // Sample 700 lies inside the first block of 1,024 and is no multiple of 37, so a start rounded
    // to a block boundary would show in either player.
    constexpr int onset = 700;
    const auto note = juce::MidiMessage::noteOn (1, GetParam().note, (juce::uint8) 100);

    auto large = make (48000.0, 1024);
    large.send (note, onset);
    large.play (0.1);

    auto small = make (48000.0, 37);
    // This player gets the note only after 700 samples have been played, where the other was sent
    // it ahead with an offset. Both recordings should therefore line up sample by sample.
    small.play (onset / 48000.0);
    small.send (note);
    small.play (0.1);

    EXPECT_EQ (peakOf (Samples (large.left).first (onset)), 0.0f);

    for (std::size_t i = 0; i < large.left.size(); ++i)
        ASSERT_NEAR (large.left[i], small.left[i], 1.0e-3f) << i;
}

TEST_P (EverySound, BeginsAndEndsWithoutAClick)
{
    for (const auto panics : { false, true })
    {
        auto player = make();
        player.press (GetParam().note);
        const auto held = player.play (0.45);
        // The first four samples must stay below a tenth of the peak, which rules out a start at
        // full level.
        EXPECT_LT (peakOf (Samples (held).first (4)), 0.1f * peakOf (held));

        panics ? player.instrument->allNotesOff() : player.lift (GetParam().note);
        player.play (1.5);

        // The end may be no rougher than the tone just before it, but for the noise of a damper.
        const auto before = largestStepOf (between (player.left, 0.35, 0.45, player.sampleRate));
        // The note is let go at 0.45 s. The window opens 1 ms earlier so that a jump at that very
        // moment is included.
        EXPECT_LT (largestStepOf (between (player.left, 0.449, 1.9, player.sampleRate)), 1.5f * before + 0.002f);
    }
}

INSTANTIATE_TEST_SUITE_P (Catalogue, EverySound, testing::ValuesIn (sounds), nameOf);

/** Each subject's settings are those under which all its controls have something to act on. */
class EveryControl : public testing::TestWithParam<Subject>
{
protected:
    static std::vector<float> phraseWith (std::ptrdiff_t index, bool isUp)
    {
        Player player (GetParam().type, GetParam().settings, 22050.0);
        auto& control = **(player.instrument->getControls().begin() + index);

        // The control moves 10 ms into the first note, so the phrase shows its effect on a
        // sounding note as well as on a later one, on a bend and on two releases.
        player.press (43, 70);
        player.play (0.01);
        control.set (isUp ? control.spec.range.end : control.spec.range.start);
        player.play (0.1);
        player.press (67, 70);
        player.play (0.1);
        player.send (juce::MidiMessage::pitchWheel (1, 12000));
        player.play (0.2);
        player.lift (43);
        player.lift (67);
        player.play (0.2);
        return player.right;
    }
};

TEST_P (EveryControl, ChangesTheSound)
{
    const auto instrument = makeInstrument (GetParam().type);
    std::ptrdiff_t index = -1;

    for (const auto* control : instrument->getControls())
    {
        // Counting comes before the check below, so that the index still matches the list when a
        // control is passed over.
        ++index;

        // What no reel keeps is a switch of the editor's.
        if (control->spec.attribute.isEmpty())
            continue;

        auto difference = phraseWith (index, true);
        std::ranges::transform (difference, phraseWith (index, false), difference.begin(), std::minus());
        EXPECT_GT (peakOf (difference), 0.002f) << control->spec.attribute;
    }
}

// A control that depends on another is silent while that one is at zero: the speed of a tremolo,
// for instance, needs tremDepth raised.
const std::vector<Subject> panels {
    { "MonoSynth", monoSynth, { { "lfoAmt", 0.3f }, { "aEnvS", 0.5f } } },
    { "PolySynth", polySynth, { { "lfoAmt", 0.3f }, { "aEnvS", 0.5f }, { "osc1Wave", 1 }, { "osc2Fine", 40 } } },
    { "SlideSynth",
      slideSynth,
      { { "lfoAmt", 0.3f }, { "aEnvA", 5 }, { "aEnvS", 0.5f }, { "fEnvS", 0.5f }, { "synthEnvMod", 3000 } } },
    { "StageKeyboard", stageKeyboard, { { "tremDepth", 0.5f } } },
    { "StrumPlate", strumPlate },
    { "ReedPiano", reedPiano, { { "brindleVibDepth", 0.5f } } },
    { "TinePiano", tinePiano, { { "tessitTremDepth", 0.5f } } },
};

INSTANTIATE_TEST_SUITE_P (Catalogue, EveryControl, testing::ValuesIn (panels), nameOf);
} // namespace
} // namespace corvan
