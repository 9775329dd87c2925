/*
 * Drives the preset menu's functions with a plain button and a single number, level, as the whole
 * state of the instrument. Saving turns level into XML and applying reads it back, so level shows
 * which preset took effect. Presets are also written and read through the store directly, and
 * questions are answered by the caption of their buttons.
 */
#include "appearance/widgets/PresetMenu.h"
#include "harness/FullDisk.h"
#include "harness/Views.h"
#include "instruments/presets/PresetStore.h"
#include "support/SafeNames.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;

struct PresetMenu : testing::Test
{
    PresetMenu()
    {
        options.save = [this]
        {
            juce::XmlElement preset (PresetStore::rootTag);
            preset.setAttribute ("level", level);
            return preset;
        };

        options.apply = [this] (const juce::XmlElement& preset) { level = preset.getIntAttribute ("level", 0); };
    }

    // A test may end with a question open, and closing one may bring up another, hence the loop.
    // An alert with one button has no Cancel.
    ~PresetMenu() override
    {
        while (openAlert() != nullptr)
            answerAlert (openAlert()->getNumButtons() > 1 ? "Cancel" : "OK");
    }

    // Writes past the menu, so the current name and level stay as they were.
    void keep (const juce::String& name, int value) const
    {
        juce::XmlElement preset (PresetStore::rootTag);
        preset.setAttribute ("level", value);
        ASSERT_TRUE (store.write (name, preset).wasOk());
    }

    void saveAs (const juce::String& typed)
    {
        askToSavePreset (button, currentName, options);
        ASSERT_NE (openAlert(), nullptr);
        openAlert()->getTextEditor ("text")->setText (typed);
        answerAlert ("Save");
    }

    PresetMenuOptions options { .folderKey = "MonoBass" };
    // Built from the options' key, so the options must be declared first. Both then work on the
    // same folder.
    PresetStore store { options.folderKey };
    juce::TextButton button;
    juce::String currentName = PresetStore::defaultName;
    int level = 0;
};

TEST_F (PresetMenu, StepsRoundTheListAndAppliesEachPreset)
{
    loadPresetByName (button, currentName, options, 1);
    EXPECT_EQ (currentName, "Default") << "a list of only Default changes nothing";

    keep ("Bright", 3);
    keep ("Alpha", 7);
    // No preset holds 99, so a step that applies nothing cannot pass.
    level = 99;

    // The list runs Default, Alpha, Bright, although Bright was saved first. A step past the end
    // returns to Default, and a step back from there goes to Bright.
    for (auto [step, name, expected] :
         { std::tuple { 1, "Alpha", 7 }, { 1, "Bright", 3 }, { 1, "Default", 0 }, { -1, "Bright", 3 } })
    {
        loadPresetByName (button, currentName, options, step);
        EXPECT_EQ (currentName, name);
        EXPECT_EQ (button.getButtonText(), name);
        EXPECT_EQ (level, expected) << name;
    }
}

TEST_F (PresetMenu, AFileThatCannotBeReadChangesNothing)
{
    keep ("Broken", 1);
    ASSERT_TRUE (store.fileOf ("Broken")->replaceWithText ("<PRESET level="));
    // Neither the 1 of the file before it was broken nor the 0 of a preset without a level, so
    // either would show.
    level = 5;

    loadPresetByName (button, currentName, options, 1);
    EXPECT_EQ (currentName, "Default");
    EXPECT_EQ (level, 5);
}

TEST_F (PresetMenu, SavesUnderACleanNameInsideItsFolder)
{
    auto renamed = 0;
    options.onNameChanged = [&] { ++renamed; };
    level = 4;
    // The typed path would climb out of the folder. The name must lose that, and the file must
    // land beside the other presets.
    saveAs ("../../Deep Bass");
    EXPECT_EQ (renamed, 1) << "the reel keeps the name";

    EXPECT_EQ (currentName, button.getButtonText());
    EXPECT_TRUE (isSafeName (currentName));
    ASSERT_TRUE (store.fileOf (currentName).has_value());
    EXPECT_EQ (store.fileOf (currentName)->getParentDirectory(), store.getFolder());
    EXPECT_EQ (store.read (currentName)->getIntAttribute ("level"), 4);
    EXPECT_FALSE (store.getFolder().getSiblingFile ("Deep Bass.xml").exists());
}

TEST_F (PresetMenu, SaysSoWhenASaveFails)
{
    {
        // The disk is full just for this block, so the checks below run after it has been
        // restored.
        const FullDisk disk;
        saveAs ("Lost");
    }

    EXPECT_EQ (currentName, "Default");
    // The fixture's destructor answers this alert.
    ASSERT_NE (openAlert(), nullptr) << "a failed save must be reported";
    EXPECT_TRUE (openAlert()->getProperties()["bodyText"].toString().contains ("not saved"));
}
} // namespace
} // namespace corvan
