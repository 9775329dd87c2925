/*
 * Drives the pad sampler from outside: keys, pad triggers, looper requests and tape moves go in,
 * and the recorded audio, clicks and files on disk are compared with figures worked out
 * beforehand. A `Sampler` collects everything it plays from its first sample on, so times given to
 * `between` count from the start of the test, not from the last `play`. The kit tests use the
 * settings folder as shared state: one engine saves into it, and a second one, usually named
 * `later`, loads from it to show what really reached the disk. Their exact listings need that
 * folder to hold no kits when a test begins.
 */
#include "Player.h"
#include "harness/FullDisk.h"
#include "harness/ScratchHome.h"
#include "instruments/FactoryKits.h"
#include "instruments/presets/PresetStore.h"
#include "instruments/rhythm/RhythmMachineEngine.h"
#include "instruments/sampler/KitLibrary.h"
#include "instruments/sampler/PadCapture.h"
#include "instruments/sampler/SamplerKit.h"
#include "platform/DurableFiles.h"
#include "platform/UserFolders.h"
#include "support/Archives.h"

#include <gmock/gmock.h>
#include <thread>

namespace corvan
{
namespace
{
using namespace test;
using enum PadLooper::Request;
using testing::ElementsAre;

// One mono channel, so a test that finds sound on both sides has it from the engine and not from
// the sample.
Sample tone (double hz, double seconds, double sampleRate = 48000.0)
{
    const auto frames = sine (hz, seconds, sampleRate);
    Sample sample { .sampleRate = sampleRate, .name = "TONE" };
    sample.audio.setSize (1, (int) frames.size());
    sample.audio.copyFrom (0, 0, frames.data(), sample.getLength());
    return sample;
}

/** Where a sound follows silence. Pads and clicks both begin with a zero, so that is one sample before. */
std::vector<int> onsetsOf (Samples samples)
{
    std::vector<int> found;

    // `lastSound` moves on at every sample that isn't zero, because the exchange runs only after
    // the first condition holds. A sound counts as new after more than 100 samples without one, so
    // the zero crossings inside a tone don't count. The start value of -1000 lets a sound at the
    // very beginning through. With its leading zero at 105600, a tone is first heard at 105601 and
    // reported as 105600.
    for (int i = 0, lastSound = -1000; i < (int) samples.size(); ++i)
        if (samples[(size_t) i] != 0.0f && i - std::exchange (lastSound, i) > 100)
            found.push_back (i - 1);

    return found;
}

// The references are bound in the order they are declared, after the base class has built the
// instrument, so `engine` has to stay above `pads` and `looper`.
struct Sampler : Player
{
    explicit Sampler (int size = 256) : Player (InstrumentType::padSampler, {}, 48000.0, size) {}

    PadSamplerEngine& engine = as<PadSamplerEngine>();
    SamplerPads& pads = engine.pads;
    PadLooper& looper = engine.looper;
};

// Seven semitones above 440 Hz is 440 * 2^(7/12) = 659.255 Hz. The sample is at 32000 Hz and the
// player at 48000, so the pitch comes out right only if both rates are taken into account.
TEST (PadSampler, PlaysAtThePitchLevelAndPlaceOfItsPad)
{
    Sampler sampler;
    sampler.pads[0].assign (tone (440.0, 1.0, 32000.0));
    sampler.pads[0].pitch.set (7);
    sampler.pads[0].gain.set (1.5f);
    sampler.pads[0].pan.set (-1);
    sampler.press (36, 127);

    EXPECT_NEAR (centsBetween (pitchOf (sampler.play (0.3), 48000.0), 659.255), 0.0, 0.5);
    EXPECT_NEAR (sampler.pads[0].outputLevel, 0.375f, 0.005f);
    // The pad is panned hard left, yet both sides agree as long as `monoOut` is on.
    EXPECT_EQ (sampler.left, sampler.right);

    sampler.engine.params.monoOut.set (false);
    EXPECT_NEAR (peakOf (sampler.play (0.1)), 0.375f, 0.005f);
    // The switch to stereo happens at 0.3 seconds. Listening from 0.35 leaves it 50 ms to settle,
    // and the one-second tone, shortened to about 0.67 by its pitch, is still sounding at 0.4.
    EXPECT_EQ (peakOf (between (sampler.right, 0.35, 0.4, 48000.0)), 0.0f);
    EXPECT_EQ (sampler.heapCalls, 0);
}

// The trims keep 0.2 seconds of a one-second tone. At 100 Hz they fall 50.25 and 70.25 cycles in,
// both on a crest, where a bare cut would jump by the full height of the wave. A steady sine of
// this pitch moves by at most 0.0131 of its height per sample, so the step limit leaves no room
// for such a jump.
TEST (PadSampler, EndsWithoutAClickWhereItsModeAndTrimSay)
{
    // The cases in turn: a held pad let go early fades within 6 ms, a held pad stops at its trim
    // end though the key stays down, a one-shot ignores the early release, and a loop runs on past
    // the trim end until it is released.
    for (auto [oneShot, loop, heldSeconds, endSeconds] : { std::tuple { false, false, 0.0525, 0.0585 },
                                                           { false, false, 0.5, 0.2 },
                                                           { true, false, 0.05, 0.2 },
                                                           { false, true, 0.5, 0.506 } })
    {
        Sampler sampler;
        auto& pad = sampler.pads[1];
        pad.assign (tone (100.0, 1.0));
        pad.trimStart.set (0.5025f);
        pad.trimEnd.set (0.7025f);
        pad.oneShot.set (oneShot);
        pad.loop.set (loop);

        sampler.engine.triggerPad (1);
        sampler.play (heldSeconds);
        sampler.engine.releasePad (1);
        sampler.play (0.3);

        EXPECT_GT (peakOf (between (sampler.left, endSeconds - 0.012, endSeconds, 48000.0)), 0.2f) << endSeconds;
        EXPECT_LT (peakOf (between (sampler.left, endSeconds + 0.001, endSeconds + 0.04, 48000.0)), 0.003f);
        EXPECT_LT (largestStepOf (sampler.left), 0.007f);
        EXPECT_EQ (pad.playPosition, -1.0);
    }
}

// Pads start on the notes from 36 up. When pad 2 learns 37, which was pad 1's, pad 1 takes over
// 38, so no two pads share a note. Note 65, which no pad owns, is the fourth white key of its
// octave and plays pad 3. The black key 61 plays nothing, and the search then ends at 8, one past
// the last pad.
TEST (PadSampler, LearnsANoteBySwappingAndFallsBackOnTheWhiteKeys)
{
    Sampler sampler;

    for (auto& pad : sampler.pads)
        pad.assign (tone (440.0, 1.0));

    sampler.engine.learnPad = 2;
    sampler.press (37);
    // The key that teaches the note must not sound a pad as well.
    EXPECT_EQ (peakOf (sampler.play (0.01)), 0.0f);
    EXPECT_EQ (sampler.engine.learnPad, -1);

    for (const auto& [note, expected] : { std::pair { 37, 2 }, { 38, 1 }, { 43, 7 }, { 65, 3 }, { 61, 8 } })
    {
        sampler.press (note);
        sampler.play (0.01);
        // This finds the lowest pad that is playing, so the pads struck in earlier rounds must
        // have stopped by the end of these 10 ms.
        const auto playing = std::ranges::find_if (sampler.pads, [] (const auto& pad) { return pad.playing.get(); });
        EXPECT_EQ (playing - sampler.pads.begin(), expected) << note;
        sampler.lift (note);
    }
}

// One thread assigns samples of 1 to 7 ms in turn while this one keeps triggering the same pad.
// The block limit ends the loop even if the loader is slow.
TEST (PadSampler, TakesNewAudioWhileItPlaysAndNeverFreesOnTheAudioThread)
{
    Sampler sampler (64);
    std::atomic<bool> finished { false };

    const auto keepReplacing = [&]
    {
        for (auto round = 0; round < 2000; ++round)
            sampler.pads[0].assign (tone (440.0, 0.001 * (1 + round % 7)));

        finished = true;
    };

    // Declared after `sampler` and `finished`, so it is destroyed first. Its destructor joins the
    // thread, also when the assertion below leaves the test early, and the loader never outlives
    // what it refers to.
    std::jthread loader (keepReplacing);

    for (auto block = 0; block < 20000 && ! finished; ++block)
    {
        sampler.engine.triggerPad (0);
        ASSERT_LT (peakOf (sampler.play (0.002)), 0.6f);
    }

    EXPECT_EQ (sampler.heapCalls, 0);
}

// The four clicks of the count-in are 24000 samples apart, and the loop runs from 96000 for 192000
// samples. The keys come at 2.2 and 2.8 seconds, 0.4 and 1.6 beats into it, and round to beats 0
// and 2. They sound live at 105600 and 134400, then repeat at 288000 and 336000. The tempo doubles
// at 10 seconds, just as the next pass starts, so its third beat comes after 24000 samples instead
// of 48000.
TEST (PadLooper, CountsInAndRepeatsQuantisedHitsAtAnyTempoAndBlockSize)
{
    for (const auto blockSize : { 37, 4096 })
    {
        Sampler sampler (blockSize);
        sampler.pads[0].assign (tone (1000.0, 0.02));
        sampler.engine.params.looperQuantise.set (1);
        sampler.engine.params.looperClick.set (false);

        sampler.looper.request (record);
        sampler.play (1.9);
        EXPECT_TRUE (sampler.looper.isCountingIn());

        // The loop begins at 2 seconds and lasts 4. These belong on its first and its third beat.
        sampler.play (0.3);
        sampler.press (36);
        sampler.play (0.6);
        sampler.press (36);
        sampler.play (3.2);

        sampler.looper.request (stopRecording);
        sampler.play (4.0);
        sampler.engine.params.looperTempo.set (240);
        sampler.play (0.75);

        // The second hit is moved later, to sample 144000, which isn't in the list: a hit must not
        // sound again in the pass that recorded it.
        EXPECT_THAT (onsetsOf (sampler.left), ElementsAre (105600, 134400, 288000, 336000, 480000, 504000));
        EXPECT_THAT (onsetsOf (sampler.click), ElementsAre (0, 24000, 48000, 72000));
        // The first click of the bar is higher than the rest, 1500 Hz against 1000.
        EXPECT_NEAR (pitchOf (between (sampler.click, 0.0, 0.1, 48000.0), 48000.0), 1500.0, 5.0);
        EXPECT_NEAR (pitchOf (between (sampler.click, 0.5, 0.6, 48000.0), 48000.0), 1000.0, 5.0);
        EXPECT_EQ (sampler.heapCalls, 0);
    }
}

// The tape stands at 1.5 seconds when recording is requested. The looper is still counting in at
// 3.9, and the key goes down on the bar line at 4.0. No click is heard while the tape gives the
// time.
TEST (PadLooper, WhenSyncedWaitsForTheBarLineAndIsLaunchedAndStoppedByTheTape)
{
    Sampler sampler;
    sampler.pads[0].assign (tone (1000.0, 0.02));
    sampler.pads[0].loop.set (true);
    sampler.engine.params.looperDawSync.set (true);
    sampler.time = { .syncSeconds = 1.5, .rolling = true, .recording = true, .tapeLocked = true };

    sampler.looper.request (record);
    sampler.play (2.4);
    EXPECT_TRUE (sampler.looper.isCountingIn());
    sampler.play (0.1);
    sampler.press (36);
    sampler.play (0.1);
    sampler.lift (36);
    sampler.play (0.1);
    EXPECT_EQ (peakOf (sampler.click), 0.0f);

    sampler.looper.request (stopRecording);
    sampler.engine.followTransport ({ .armed = true });
    sampler.play (0.1);
    EXPECT_FALSE (sampler.looper.isPlaying());

    // Four milliseconds past a bar line: a hit recorded on that line has to sound even though the
    // launch comes slightly late.
    sampler.time.syncSeconds = 8.004;
    sampler.engine.followTransport ({ .launched = true });
    EXPECT_GT (peakOf (sampler.play (0.01)), 0.1f);

    // The recorded key is held for 0.1 seconds on a looping pad. The silence is expected before
    // that has passed, so it has to come from the tape stopping and not from the recorded release.
    sampler.time.rolling = sampler.time.tapeLocked = false;
    sampler.play (0.05);
    EXPECT_EQ (peakOf (sampler.play (0.1)), 0.0f);
}

// A take of 31 samples finishes without an error but leaves the pad empty. In the longer one, only
// the 500 loud samples in the first block survive the trim. They are negative, so loudness has to
// be judged by magnitude.
TEST (PadCapture, TrimsATakeOntoItsPadAndKeepsItInTheKit)
{
    Sampler sampler, later;
    PadCapture capture;
    std::vector<float> input (3000, 0.01f);
    std::fill_n (input.begin() + 1000, 500, -0.5f);

    ASSERT_TRUE (capture.start (3, 8000.0));
    EXPECT_FALSE (capture.start (4, 8000.0));
    capture.append (input.data(), 31);
    ASSERT_TRUE (capture.finish (&sampler.engine).wasOk());
    EXPECT_FALSE (sampler.pads[3].holdsSample());

    ASSERT_TRUE (capture.start (3, 8000.0));

    for (auto block = 0; block < 40; ++block)
        capture.append (input.data(), block == 0 ? 3000 : 999);

    ASSERT_TRUE (capture.finish (&sampler.engine).wasOk());

    // A second engine reads the kit back, which shows that `finish` stored the take on disk and
    // not only in the pad. The name counts pads from one, the file from zero.
    loadSamplerKit (later.engine);
    ASSERT_EQ (later.pads[3].sample.getName(), "REC 4");
    EXPECT_EQ (later.pads[3].sample.get()->getLength(), 500);
    EXPECT_EQ (later.pads[3].sample.get()->file, settingsFolder().getChildFile ("SamplerKit/pad3_rec.wav"));

    // At 250 samples a second, the 2500 kept out of 3000 are ten seconds. Reaching that limit ends
    // the capture by itself.
    ASSERT_TRUE (capture.start (0, 250.0));
    capture.append (input.data(), 3000);
    EXPECT_FALSE (capture.isActive());
    EXPECT_EQ (capture.getCapturedCount(), 2500);
}

// The 31-second file is cut to 30 on import. Pasting takes over the sound and the pitch but leaves
// the target pad its own note, here 90.
TEST (SamplerKits, KeepImportedAndPastedPadsInFilesOfTheirOwn)
{
    Sampler sampler, later;
    const auto source = scratchFile ("Long take.wav");
    ASSERT_TRUE (tone (100.0, 31.0, 8000.0).writeTo (source).wasOk());

    EXPECT_FALSE (importFileIntoPad (sampler.engine, 0, scratchFile ("missing.wav")));
    ASSERT_TRUE (importFileIntoPad (sampler.engine, 0, source));
    sampler.pads[0].pitch.set (-5);
    sampler.pads[6].note = 90;
    ASSERT_TRUE (pasteIntoPad (sampler.engine, 6, copyOf (sampler.pads[0])).wasOk());

    // With the source and pad 0's file gone, pad 6 can only load if the paste wrote a file of its
    // own.
    source.deleteFile();
    ASSERT_TRUE (settingsFolder().getChildFile ("SamplerKit/pad0_Long take.wav").deleteFile());
    later.engine.readState (juce::XmlElement ("BUILTIN_INSTRUMENT"));

    EXPECT_FALSE (later.pads[0].holdsSample());
    ASSERT_EQ (later.pads[6].sample.getName(), "LONG TAKE");
    EXPECT_EQ (later.pads[6].sample.get()->getLength(), 30 * 8000);
    EXPECT_EQ (later.pads[6].pitch.get(), -5.0f);
    EXPECT_EQ (later.pads[6].note, 90);
}

// Five awkward names give only two kits, because those with nothing usable in them share the name
// "Kit". That kit is the one the rest of the test overwrites, loads and deletes.
TEST (SamplerKits, AreSavedOnlyInsideTheLibraryAndSurviveAFailedSave)
{
    Sampler sampler;
    sampler.pads[2].assign (tone (440.0, 1.0));
    const auto bystander = samplerPresetsFolder().getChildFile ("bystander");
    bystander.create();

    for (const auto* name : { "..", ".", "~", " ?* ", "../Up" })
        EXPECT_TRUE (saveSamplerPresetAs (sampler.engine, name).wasOk()) << name;

    EXPECT_TRUE (bystander.exists());
    EXPECT_EQ (listSamplerPresets().size(), 2);

    sampler.pads[2].assign (tone (440.0, 2.0));
    // The failed save held 96000 samples. Loading 48000 afterwards shows that the earlier kit is
    // still whole.
    EXPECT_TRUE (onFullDisk (5000, [&] { return saveSamplerPresetAs (sampler.engine, "Kit"); }).failed());
    ASSERT_TRUE (loadSamplerPreset (sampler.engine, samplerPresetFolder ("Kit")).wasOk());
    EXPECT_EQ (sampler.pads[2].sample.get()->getLength(), 48000);

    EXPECT_TRUE (deleteSamplerPreset ("..").failed());
    EXPECT_TRUE (deleteSamplerPreset ("Kit").wasOk());
    EXPECT_EQ (listSamplerPresets().size(), 1);
}

TEST (SamplerKits, SurviveASaveThatACrashCutShortBetweenItsTwoRenames)
{
    Sampler sampler;
    sampler.pads[2].assign (tone (440.0, 1.0));
    ASSERT_TRUE (saveSamplerPresetAs (sampler.engine, "Kit").wasOk());

    // As a file system without an exchange in one step leaves it: the kit set aside, and its next contents beside.
    const auto kits = samplerPresetsFolder(), crashed = scratchFile ("Crashed");
    const auto next = kits.getChildFile (".unfinished-" + juce::String::repeatedString ("e", 32));
    ASSERT_TRUE (next.createDirectory());
    // The callback runs between the two renames and copies the whole presets folder at that
    // moment. The exchange then completes as usual, and the copy is put in place of its result, as
    // if the program had stopped halfway.
    ASSERT_TRUE (exchangeFoldersInSteps (next, samplerPresetFolder ("Kit"),
                                         [&] { ASSERT_TRUE (kits.copyDirectoryTo (crashed)); }));
    ASSERT_TRUE (kits.deleteRecursively() && crashed.moveFileTo (kits));

    EXPECT_TRUE (listSamplerPresets().contains ("Kit"));
    ASSERT_TRUE (loadSamplerPreset (sampler.engine, samplerPresetFolder ("Kit")).wasOk());
    EXPECT_EQ (sampler.pads[2].sample.get()->getLength(), 48000);
}

// An archive without a preset.xml is turned down with an empty file. A version mark packed inside
// doesn't make the kit a factory one, numbers outside their range are limited, pad indexes outside
// the kit are skipped, and a second pad asking for note 37 keeps its usual 38.
TEST (SamplerKits, AreImportedWithoutTrustingThem)
{
    const auto folder = scratchFile ("packed"), archive = scratchFile ("Found.qxkit");
    ASSERT_TRUE (tone (440.0, 0.1).writeTo (folder.getChildFile ("hit.wav")).wasOk());
    // This file really exists where "../private.wav" points, so pad 1 stays empty because the path
    // is refused and not because nothing is there.
    ASSERT_TRUE (tone (440.0, 0.1).writeTo (samplerPresetsFolder().getChildFile ("private.wav")).wasOk());
    folder.getChildFile (".factory_version").create();

    ASSERT_TRUE (packArchive (archive, entriesOfFolder (folder)).wasOk());
    EXPECT_EQ (importKitFile (archive), juce::File());

    folder.getChildFile ("preset.xml").replaceWithText (R"(<SAMPLER_PRESET>
        <PAD idx="0" file="hit.wav" gain="1000" ts="-4" te="9" note="37"/> <PAD idx="1" file="../private.wav"/>
        <PAD idx="2" file="hit.wav" note="37"/> <PAD idx="8" file="hit.wav"/> <PAD idx="-1" file="hit.wav"/>
        </SAMPLER_PRESET>)");
    ASSERT_TRUE (packArchive (archive, entriesOfFolder (folder, "Wrapped/")).wasOk());

    EXPECT_EQ (importKitFile (archive).getFileName(), "Found");
    // Importing the same archive again adds a number to the name and leaves the first kit in
    // place.
    const auto kit = importKitFile (archive);
    EXPECT_EQ (kit.getFileName(), "Found 2");
    EXPECT_FALSE (isFactorySamplerPreset ("Found"));
    EXPECT_EQ (PresetStore ("VelloranRhythm").list(), juce::StringArray ("Default", "Found", "Found 2"));

    Sampler sampler;
    RhythmMachineEngine machine;
    EXPECT_TRUE (loadKitInto (sampler.engine, kit) && loadKitInto (machine, kit));
    EXPECT_FALSE (loadKitInto (*makeInstrument (InstrumentType::arpSeq), kit));
    EXPECT_EQ (machine.samples[2].getName(), "HIT");
    EXPECT_FALSE (sampler.pads[1].holdsSample());
    EXPECT_EQ (sampler.pads[2].note, 38);

    sampler.press (37, 127);
    // Pad 0 asks for a gain of 1000 and trims of -4 and 9. The level shows that the gain was
    // limited, and that the trims still leave audio to play.
    EXPECT_NEAR (peakOf (sampler.play (0.2)), 0.5f, 0.01f);

    // Saved over, the kit's files get other names, and the working kit has to follow them.
    Sampler later;
    ASSERT_TRUE (saveSamplerPresetAs (sampler.engine, "Found 2").wasOk());
    loadSamplerKit (later.engine);
    EXPECT_TRUE (later.pads[2].holdsSample());
}

// A new sampler with no saved kit of its own comes up with every pad filled, and the same kits are
// open to the rhythm machine under its own preset names. Factory kits can't be deleted.
TEST (FactoryKits, PlayFromANewSamplerAndFromTheRhythmMachinesPresets)
{
    installFactoryKits();
    EXPECT_EQ (listSamplerPresets(), juce::StringArray ("808 Drums", "Acetone"));
    EXPECT_TRUE (deleteSamplerPreset ("Acetone").failed());

    Sampler sampler;
    loadSamplerKit (sampler.engine);
    EXPECT_TRUE (std::ranges::all_of (sampler.pads, &SamplerPad::holdsSample));
    sampler.press (36, 127);
    EXPECT_NEAR (decibels (peakOf (sampler.play (0.2))), -9.0, 1.0);

    for (const auto* name : { "808", "Acetone" })
    {
        Player player (InstrumentType::rhythmMachine);
        auto& machine = player.as<RhythmMachineEngine>();
        machine.readPreset (*PresetStore ("VelloranRhythm").read (name));
        machine.setRunning (true, false);

        EXPECT_NE (machine.samples[7].get(), nullptr);
        EXPECT_NEAR (decibels (peakOf (player.play (2.0))), -9.0, 2.0) << name;
    }
}

// Installing again leaves an edited kit alone while its version mark is current, and replaces it
// once the mark says 2, an older version. A user's save over "Acetone" takes the factory mark
// away, so later installs pass that kit by.
TEST (FactoryKits, ReplaceOnlyTheirOwnOlderVersions)
{
    installFactoryKits();
    const auto description = samplerPresetFolder ("808 Drums").getChildFile ("preset.xml");
    description.replaceWithText ("<SAMPLER_PRESET/>");
    ASSERT_TRUE (saveSamplerPresetAs (Sampler().engine, "Acetone").wasOk());

    installFactoryKits();
    EXPECT_EQ (description.loadFileAsString(), "<SAMPLER_PRESET/>");
    EXPECT_FALSE (isFactorySamplerPreset ("Acetone"));

    description.getSiblingFile (".factory_version").replaceWithText ("2");
    installFactoryKits();
    EXPECT_TRUE (description.loadFileAsString().contains ("KICK"));
}
} // namespace
} // namespace corvan
