/*
 * Tests the rhythm machine's timing, its drum voices and the saving of its settings. For timing, a
 * short steady sample is put on voice 0 and `onsets` reads from the recorded audio the exact
 * samples where it begins. For sound, `strokeOf` plays one voice alone on a fresh machine and its
 * pitch and level are measured. For saving, `preset` turns the settings into text, so that two
 * machines can be compared as a whole.
 */
#include "Player.h"
#include "harness/ScratchHome.h"
#include "instruments/rhythm/RhythmMachineEngine.h"
#include "platform/UserFolders.h"
#include "support/AudioFiles.h"

#include <gmock/gmock.h>

namespace corvan
{
namespace
{
using namespace test;
using testing::ElementsAre;

/** A steady level, on which the very sample that a stroke begins shows. */
juce::File writeBlip (const juce::File& file, int numFrames = 200, double sampleRate = 48000.0)
{
    juce::AudioBuffer<float> audio (1, numFrames);
    std::fill_n (audio.getWritePointer (0), numFrames, 0.5f);
    EXPECT_TRUE (writeWavFile (file, audio, sampleRate).wasOk());
    return file;
}

// `engine` has to be declared before `params`, which is bound through it.
struct Machine : Player
{
    explicit Machine (const Settings& settings = {}, int size = 256, double rate = 48000.0)
        : Player (InstrumentType::rhythmMachine, settings, rate, size)
    {
    }

    // Puts the blip on voice 0 and clears the steps first, so that only the given ones sound.
    void blipOn (std::initializer_list<int> steps)
    {
        engine.loadPadSample (0, writeBlip (scratchFile ("blip.wav")).getFullPathName());
        params.clearSteps();

        for (const auto step : steps)
            params.setStep (0, step, true);
    }

    std::vector<int> onsets() const
    {
        std::vector<int> found;

        // Only a rise of more than 0.05 from one sample to the next counts. The blip jumps up by
        // its full level at its first sample, and the drop at its end is negative.
        for (size_t i = 0; i < left.size(); ++i)
            if (left[i] - (i > 0 ? left[i - 1] : 0.0f) > 0.05f)
                found.push_back ((int) i);

        return found;
    }

    juce::String preset() const
    {
        juce::XmlElement element ("PRESET");
        engine.writePreset (element);
        return element.toString();
    }

    RhythmMachineEngine& engine = as<RhythmMachineEngine>();
    RhythmMachineParams& params = engine.params;
};

std::vector<float> strokeOf (int voice, const Player::Settings& settings = {}, double sampleRate = 48000.0)
{
    Machine machine (settings, 256, sampleRate);
    machine.press (drums[(size_t) voice].midiNote, 127);
    return machine.play (2.0);
}

// Step 1 is due at 4800 and comes 1200 later, at 6000. Step 4 is set but lies beyond the length of
// four, so it never sounds; the pattern starts over at 19200 instead. After 33600 samples the
// swung last step is still to come, which leaves `currentStep` at 2.
TEST (RhythmMachine, PutsSwungStepsOnTheirSamplesWhateverTheBlockSize)
{
    for (const auto blockSize : { 1, 37, 512, 16384 })
    {
        // A step is 4,800 samples, and the odd ones come a quarter of that late.
        Machine machine ({ { "rmBpm", 150 }, { "rmSwing", 0.5f }, { "rmSeqLen", 4 } }, blockSize);
        machine.blipOn ({ 0, 1, 2, 4 });
        machine.engine.setRunning (true, true);
        machine.play (0.7);

        EXPECT_THAT (machine.onsets(), ElementsAre (0, 6000, 9600, 19200, 25200, 28800)) << blockSize;
        EXPECT_EQ (machine.engine.currentStep, 2);
        EXPECT_EQ (machine.heapCalls, 0);
    }
}

// At tempo 100 a step lasts 0.15 seconds of tape, and at double speed half of that in real time.
// The tape starts at -0.3, so time zero is reached after 0.15 seconds, at sample 7200. The step
// before zero has to wrap round to 15.
TEST (RhythmMachine, FollowsTheTapesGridAtItsSpeed)
{
    for (const auto blockSize : { 37, 1024 })
    {
        Machine machine ({ { "rmSync", 1 } }, blockSize);
        machine.time = { .tempoBpm = 100, .syncSeconds = -0.3, .varispeed = 2, .rolling = true, .tapeLocked = true };
        machine.blipOn ({ 0, 4, 15 });
        machine.engine.setRunning (true, false);
        machine.play (0.5);

        // Tape times of -0.15, 0 and 0.6 seconds.
        EXPECT_THAT (machine.onsets(), ElementsAre (3600, 7200, 21600)) << blockSize;
        // The machine's own tempo takes on that of the tape.
        EXPECT_EQ (machine.params.bpm.get(), 100.0f);
    }
}

// The machine is silent until launched, at a tape time of 2.005. The downbeat at 2.0 was missed by
// 5 ms, so it sounds at once, at 4800. The next is due 1.995 seconds later, at 4800 + 95760 =
// 100560.
TEST (RhythmMachine, PlaysTheDownbeatOnceWhenLaunchedJustAfterItOrWhenALoopWraps)
{
    Machine machine ({ { "rmSync", 1 } }, 480);
    machine.blipOn ({ 0 });
    machine.time.syncSeconds = 1.905;
    machine.engine.setRunning (true, true);
    EXPECT_EQ (peakOf (machine.play (0.1)), 0.0f);

    ASSERT_TRUE (machine.engine.startOnBarLine());
    machine.play (2.0);

    // The jump lands 5 ms past the bar line again, but this downbeat has just been heard at the
    // end of the loop and must not repeat. Once armed, the machine stays silent even across a bar
    // line.
    machine.time.syncSeconds -= 2.0;
    machine.engine.followTransport ({ .resynced = true });
    machine.play (0.1);

    machine.engine.followTransport ({ .armed = true });
    machine.play (2.5);

    EXPECT_THAT (machine.onsets(), ElementsAre (4800, 100560));
}

// The set keeps each loudness once, so fifteen entries mean that no two patterns sound alike.
TEST (RhythmMachine, HasFifteenDifferentPatternsAtARecordingLevel)
{
    std::set<double> levels;

    for (auto pattern = 0; pattern < numFactoryPatterns; ++pattern)
    {
        Machine machine;
        machine.params.selectPattern (pattern);
        machine.engine.setRunning (true, false);

        EXPECT_NEAR (decibels (peakOf (machine.play (2.0))), -9.0, pattern == 0 ? 1.0 : 4.0) << pattern;
        levels.insert (rmsOf (machine.left));
    }

    EXPECT_EQ (levels.size(), 15u);
}

TEST (RhythmMachine, GivesEachDrumItsOwnRegisterAtAnyRate)
{
    const std::pair<double, double> strongestHz[] = { { 45, 70 },      { 170, 210 },    { 230, 3500 },  { 440, 1750 },
                                                      { 6000, 15000 }, { 6000, 15000 }, { 2400, 2500 }, { 800, 860 },
                                                      { 160, 190 },    { 100, 120 } };

    for (auto voice = 0; voice < numDrums; ++voice)
    {
        const auto stroke = strokeOf (voice);
        const auto [lowest, highest] = strongestHz[voice];

        // The middle of the range plus or minus half its width: the first drum has to lie at 57.5
        // +- 12.5 Hz, which is 45 to 70.
        EXPECT_NEAR (pitchOf (between (stroke, 0, 0.2, 48000), 48000), (lowest + highest) / 2, (highest - lowest) / 2)
            << voice;
        EXPECT_NEAR (decibels (peakOf (stroke)), -16.0, 6.5) << voice;
        // The same stroke at 192000 Hz must be about as loud, which fails if a decay is counted in
        // samples instead of seconds.
        EXPECT_NEAR (decibels (rmsOf (strokeOf (voice, {}, 192000.0)) / rmsOf (stroke)), 0.0, 2.0) << voice;
        EXPECT_EQ (peakOf (between (stroke, 1.5, 2.0, 48000)), 0.0f) << voice;
    }
}

TEST (RhythmMachine, LetsEachVoiceBeLevelledTunedAndShortened)
{
    for (auto voice = 0; voice < numDrums; ++voice)
    {
        // The prefix joined to the drum's key names the control: "v" for level, "l" for length,
        // "t" for tuning. `attribute` is a local because the settings hold only a pointer to its
        // text, which must last until the stroke has been played.
        const auto with = [voice] (const char* prefix, float value)
        {
            const auto attribute = juce::String (prefix) + drums[(size_t) voice].key;
            return strokeOf (voice, { { attribute.toRawUTF8(), value } });
        };

        EXPECT_NEAR (rmsOf (with ("v", 0.5f)) / rmsOf (with ("v", 1)), 0.5, 0.001) << voice;
        EXPECT_GT (rmsOf (with ("l", 1)), 1.5 * rmsOf (with ("l", 0))) << voice;
        EXPECT_GT (pitchOf (between (with ("t", 6), 0, 0.2, 48000), 48000),
                   1.3 * pitchOf (between (with ("t", -12), 0, 0.2, 48000), 48000))
            << voice;
    }
}

// The closing hat is struck at the lowest velocity, so its own sound stays under the limit and
// only a ringing open hat could break it.
TEST (RhythmMachine, ClosesTheOpenHat)
{
    Machine machine;
    machine.press (46, 127);
    machine.play (0.02);
    machine.press (42, 1);
    machine.play (0.02);

    EXPECT_LT (peakOf (machine.play (0.1)), 0.001f);
}

// A missing or impossible pattern number leaves the steps as they are, while other missing values
// return to their defaults. A valid number replaces the steps. The list of tunes may end in a
// comma.
TEST (RhythmMachine, KeepsTheUsersStepsThroughARestartAndABadPatternNumber)
{
    Machine machine;
    machine.params.setStep (9, 3, true);
    const auto before = machine.preset();

    machine.engine.prepare (96000.0, 64);
    EXPECT_EQ (machine.preset(), before);

    for (const auto* text : { "<PRESET/>", "<PRESET selectedPattern='-1'/>", "<PRESET selectedPattern='16'/>" })
    {
        machine.engine.readPreset (*juce::parseXML (text));
        EXPECT_TRUE (machine.params.customSteps[9][3]) << text;
        EXPECT_EQ (machine.params.volume.get(), 1.0f);
    }

    machine.engine.readPreset (*juce::parseXML ("<PRESET selectedPattern='0' tunes='3,-4,'/>"));
    EXPECT_FALSE (machine.params.customSteps[9][3]);
    EXPECT_EQ (machine.params.tunes[1].get(), -4.0f);
}

TEST (RhythmMachine, ComesBackWholeFromTheRackStateAndFromAPreset)
{
    Machine original ({ { "rmSwing", 0.25f }, { "tCb", -3.5f }, { "lOh", 0.125f }, { "rmSeqLen", 12 } });
    original.blipOn ({ 0, 4, 8, 12 });

    juce::XmlElement state ("BUILTIN_INSTRUMENT");
    original.engine.writeState (state);
    // Step n is bit n of the row: 1 + 16 + 256 + 4096 = 4369 for steps 0, 4, 8 and 12. Step 12 is
    // kept although the pattern is only 12 steps long.
    EXPECT_EQ (state.getIntAttribute ("rmSeqRow0"), 4369);
    EXPECT_FALSE (state.hasAttribute ("rmSamplePath1"));

    Machine fromState, fromPreset;
    fromState.engine.readState (state);
    fromPreset.engine.readPreset (*juce::parseXML (original.preset()));

    EXPECT_EQ (fromState.preset(), original.preset());
    EXPECT_EQ (fromPreset.preset(), original.preset());
    EXPECT_EQ (fromPreset.engine.samples[0].getName(), "BLIP");
}

// A path from another computer is found again by its file name among the imported samples. A file
// that isn't audio or lasts 31 seconds is refused and the old sample stays, whereas a file that
// can't be found empties the voice.
TEST (RhythmMachine, FindsAMovedSampleRefusesABadOneAndClearsAMissingOne)
{
    Machine machine;
    writeBlip (settingsFolder().getChildFile ("ImportedSamples/moved.wav"));
    EXPECT_TRUE (machine.engine.loadPadSample (2, "D:\\Drums\\moved.wav"));

    const auto text = scratchFile ("text.wav");
    text.replaceWithText ("not audio");

    for (const auto& file : { text, writeBlip (scratchFile ("long.wav"), 31 * 8000, 8000.0) })
        EXPECT_FALSE (machine.engine.loadPadSample (2, file.getFullPathName()));

    EXPECT_EQ (machine.engine.samples[2].getName(), "MOVED");

    EXPECT_FALSE (machine.engine.loadPadSample (2, "/nowhere/gone.wav"));
    EXPECT_EQ (machine.engine.samples[2].get(), nullptr);
}
} // namespace
} // namespace corvan
