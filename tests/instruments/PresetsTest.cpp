/*
 * Checks how presets are stored, which sounds the factory banks hold, and which controls a preset
 * or a saved rack state may change. The store tests work on files in the settings folder, which
 * must start out without presets. The settings tests need no files: they pass XML elements
 * straight to an instrument and read its controls or what it writes back.
 */
#include "Player.h"

#include "instruments/presets/FactoryBanks.h"
#include "instruments/presets/PresetStore.h"
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;
using enum InstrumentType;

juce::XmlElement presetWith (const char* attribute, int value)
{
    juce::XmlElement preset ("PRESET");
    preset.setAttribute (attribute, value);
    return preset;
}

// "Default" is listed without a file and reads as an element with no attributes. The dot in "Take
// 1.5" must not be taken for the start of a file extension. A factory preset keeps its version in
// a file beside it and can't be removed.
TEST (PresetStore, ListsReadsAndDeletesWhatWasSaved)
{
    const PresetStore store ("MonoBass");
    EXPECT_EQ (store.list(), juce::StringArray ("Default"));
    EXPECT_EQ (store.read ("Default")->getNumAttributes(), 0);

    ASSERT_TRUE (store.write ("Take 1.5", presetWith ("a", 1)).wasOk());
    ASSERT_TRUE (store.writeFactory ("brass", presetWith ("a", 2), 4).wasOk());
    EXPECT_TRUE (settingsFolder().getChildFile ("Presets/MonoBass/brass.seedver").existsAsFile());
    EXPECT_EQ (store.list(), juce::StringArray ("Default", "brass", "Take 1.5"));
    EXPECT_EQ (store.read ("Take 1.5")->getIntAttribute ("a"), 1);
    EXPECT_EQ (store.factoryVersionOf ("brass"), 4);

    EXPECT_TRUE (store.remove ("brass").failed());
    EXPECT_TRUE (store.remove ("Take 1.5").wasOk());
    EXPECT_EQ (store.list(), juce::StringArray ("Default", "brass"));
    EXPECT_EQ (store.read ("Take 1.5"), nullptr);
}

TEST (PresetStore, RefusesNamesThatLeaveItsFolderOrCouldNeverBeReadBack)
{
    for (const auto* name : { "", "..", "../Other", "~/x", "/tmp/x", "Default" })
        EXPECT_TRUE (PresetStore ("MonoBass").write (name, presetWith ("a", 1)).failed()) << name;

    // A refused name must not even create the folder.
    EXPECT_FALSE (settingsFolder().getChildFile ("Presets").exists());
}

// Each sound plays for 1.5 seconds and has to peak between -17 and -7 dB.
TEST (FactoryBanks, HoldPlayableSoundsAndReplaceOnlyWhatIsMissing)
{
    const std::tuple<void (*)(), const char*, InstrumentType> banks[] {
        { writeMonoBassPresets, "MonoBass", monoSynth },
        { writePolySynthPresets, "PolySynth", polySynth },
        { writeSlideSynthPresets, "Tannerin", slideSynth },
        { writeStageKeyboardPresets, "StageKeyboard", stageKeyboard },
    };

    for (const auto& [writeBank, key, type] : banks)
    {
        writeBank();
        const PresetStore store (key);
        const auto names = store.list();
        ASSERT_GT (names.size(), 5);

        for (const auto& name : names)
        {
            Player player (type);
            player.instrument->readPreset (*store.read (name));
            player.press (60);
            EXPECT_NEAR (decibels (peakOf (player.play (1.5))), -12.0, 5.0) << key << " " << name;
        }

        // Entry 0 is "Default", so these two are sounds from the bank. One is replaced by a user's
        // preset and the other deleted; writing the bank again has to keep the first and bring
        // back the second.
        ASSERT_TRUE (store.write (names[1], presetWith ("mine", 1)).wasOk());
        ASSERT_TRUE (store.fileOf (names[2])->deleteFile());
        writeBank();
        EXPECT_TRUE (store.read (names[1])->hasAttribute ("mine"));
        EXPECT_EQ (store.list(), names);
    }
}

// The elements read here are empty, so every control falls back on the default for that source.
// For "spNoteLen" that is 1056 when new, 200 after a rack state and 1056 again after a preset. The
// state is read before the preset, though the columns list them the other way round.
TEST (InstrumentSettings, KeepTheirThreeKindsOfDefaultApart)
{
    const std::tuple<InstrumentType, const char*, float, float, float> cases[] {
        { polySynth, "osc2Wave", 1, 0, 0 },           { reedPiano, "brindleVel", 0.5f, 1, 1 },
        { strumPlate, "spNoteLen", 1056, 1056, 200 }, { strumPlate, "spStrumOnly", 1, 1, 0 },
        { strumPlate, "spPreset", 4, 4, 1 },
    };

    for (const auto& [type, attribute, whenNew, inPreset, inReel] : cases)
    {
        const auto instrument = makeInstrument (type);
        const auto& control = *instrument->getControls().findByAttribute (attribute);

        EXPECT_EQ (control.get(), whenNew) << attribute;
        instrument->readState (juce::XmlElement ("BUILTIN_INSTRUMENT"));
        EXPECT_EQ (control.get(), inReel) << attribute;
        instrument->readPreset (juce::XmlElement ("PRESET"));
        EXPECT_EQ (control.get(), inPreset) << attribute;
    }
}

// The preset asks for a slide at 40, but the 71 set by the player stays. The slide is written only
// to the rack state, and "autoGate" only to the preset.
TEST (InstrumentSettings, ASlidePresetLeavesTheSlideAndTheLatchAlone)
{
    Player player (slideSynth, { { "slidePitch", 71 }, { "gateLatch", 1 } });
    player.instrument->readPreset (presetWith ("slidePitch", 40));

    juce::XmlElement state ("BUILTIN_INSTRUMENT"), preset ("PRESET");
    player.instrument->writeState (state);
    player.instrument->writePreset (preset);

    EXPECT_EQ (state.getIntAttribute ("slidePitch"), 71);
    EXPECT_TRUE (state.getBoolAttribute ("gateLatch"));
    EXPECT_FALSE (state.hasAttribute ("autoGate"));
    EXPECT_TRUE (preset.hasAttribute ("autoGate"));
    EXPECT_FALSE (preset.hasAttribute ("slidePitch"));
}
} // namespace
} // namespace corvan
