/*
 * Tests the theme controller together with the one theme file that palettes, presets and other
 * settings share. A test changes the theme through the controller, the editor window or the file
 * itself, then checks the look's palette, the stored XML and the ticked menu items. The fixture
 * stands in for the host's meter setting with a plain flag, which presets can read and switch
 * through two callbacks.
 */
#include "appearance/designer/ThemeEditorWindow.h"
#include "appearance/themes/ThemeFile.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "harness/Views.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>
#include <juce_gui_extra/juce_gui_extra.h>

namespace corvan::test
{
namespace
{
const juce::StringArray stockNames { "Dunstan", "Super Corvan", "Corvan Entertainment", "Orlin" };

class Themes : public testing::Test
{
protected:
    // Gives ticked items as text and ID joined by "=", so one comparison covers both what the user
    // sees and what the menu returns. Submenus aren't searched.
    juce::StringArray tickedItems()
    {
        juce::PopupMenu menu;
        themes.buildThemeMenu (menu);
        juce::StringArray ticked;

        for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
            if (items.getItem().isTicked)
                ticked.add (items.getItem().text + "=" + juce::String (items.getItem().itemID));

        return ticked;
    }

    static void store (const juce::String& xml) { ASSERT_TRUE (writeTextFile (themeFilePath(), xml).wasOk()); }

    ModernLookAndFeel look;
    bool analogVu = false;
    // Declared last because it refers to the look and, through its callbacks, to the flag.
    ThemeController themes { look, { [this] { return analogVu; }, [this] (bool on) { analogVu = on; } } };
};
} // namespace

TEST_F (Themes, TheFirstStartIsDarkAndLaterOnesKeepTheSavedColours)
{
    themes.restoreSavedPalette();
    EXPECT_EQ (look.palette.cBg, juce::Colour (0xff181818));
    EXPECT_EQ (ModernLookAndFeel().palette, look.palette);
    EXPECT_EQ (tickedItems(), juce::StringArray ("Dark Mode=38"));

    // A stored "0" is a real colour, transparent black, and not a missing one. cTape is missing
    // and gets a default, while the missing button text colour follows cDark.
    store ("<THEME isDark='0' cBg='0' cDark='ff102030'/>");
    themes.restoreSavedPalette();

    EXPECT_EQ (look.palette.cBg, juce::Colours::transparentBlack);
    EXPECT_EQ (look.palette.cTape, juce::Colour (0xffebf0f3));
    EXPECT_EQ (look.palette.cButtonText, juce::Colour (0xff102030));
}

TEST_F (Themes, WritersKeepWhatOthersStoreInTheFile)
{
    installStockThemePresets();
    storeThemeSetting ("useModernUI", true);
    storeThemeSetting ("mainUiZoom", 1.15);
    // Writes the whole palette after the others have stored their values, so it would erase them
    // if it replaced the file instead of updating it.
    themes.setDarkMode (false);

    const auto root = readThemeFile();
    EXPECT_EQ (root.getStringAttribute ("useModernUI"), "1");
    EXPECT_EQ (root.getDoubleAttribute ("mainUiZoom"), 1.15);
    EXPECT_EQ (root.getStringAttribute ("cBg"), "ffe2e5e7");
    EXPECT_EQ (listThemePresetNames(), stockNames);
    EXPECT_EQ (tickedItems(), juce::StringArray ("Light Mode=39"));
}

TEST_F (Themes, StockPresetsReplaceAnOlderSetOnce)
{
    store ("<THEME stockThemesVersion='3'><preset name='Pellam'/><preset name='Orlin'/><preset name='Mine'/></THEME>");
    installStockThemePresets();
    // Of the old set, "Pellam" is dropped and "Orlin" keeps its place, as does the user's own
    // "Mine". The stock presets that were lacking are added at the end.
    EXPECT_EQ (listThemePresetNames().joinIntoString (","), "Orlin,Mine,Dunstan,Super Corvan,Corvan Entertainment");

    themes.applyThemePreset (0);
    // The stored "Orlin" had no colours, so this one proves that the entry was refreshed and not
    // merely kept.
    EXPECT_EQ (look.palette.cBg, juce::Colour (0xff008080));
    EXPECT_EQ (tickedItems(), juce::StringArray ("Orlin=30500", "Analog VU Meters=34"));

    themes.deleteThemePreset (0);
    // Only four presets are left after the first deletion, at 0 to 3, so index 4 must do nothing.
    // Installing again mustn't bring the deleted "Orlin" back, as the set is already up to date.
    themes.deleteThemePreset (4);
    installStockThemePresets();
    EXPECT_EQ (listThemePresetNames().size(), 4);
    EXPECT_EQ (tickedItems(), juce::StringArray ("Analog VU Meters=34"));
}

TEST_F (Themes, APresetIsUpdatedInPlaceAndLeavesTheDarkFlagAlone)
{
    installStockThemePresets();
    themes.setDarkMode (true);
    themes.saveThemePreset();
    // The spaces are trimmed, so the name matches the stock preset at index 1 and overwrites it in
    // place.
    descendantsOf<juce::TextEditor> (*openAlert()).front()->setText (" Super Corvan ");
    answerAlert ("Save");
    themes.setDarkMode (false);
    analogVu = true;

    themes.applyThemePreset (1);

    EXPECT_EQ (listThemePresetNames(), stockNames);
    EXPECT_EQ (look.palette.cBg, juce::Colour (0xff181818));
    EXPECT_EQ (look.findColour (juce::Label::textColourId), juce::Colour (0xffe0e0e0));
    // The preset was saved in dark mode and brings back the dark colours, but the mode flag stays
    // as the user last set it. The meter setting does follow the preset.
    EXPECT_FALSE (look.palette.isDark);
    EXPECT_FALSE (analogVu);
}

TEST_F (Themes, AnExportedThemeComesBackAsAPreset)
{
    const auto file = scratchFile ("Night.qvztheme");
    themes.setDarkMode (true);
    themes.editPalette ([] (auto& palette) { palette.cSolo = juce::Colour (0x40123456); });
    analogVu = true;
    const auto exported = look.palette;
    ASSERT_TRUE (themes.exportThemeFile (file).wasOk());
    // Both settings are changed after the export, so the checks below can pass only if the import
    // restores them, including the colour's alpha of 0x40.
    themes.setDarkMode (false);
    analogVu = false;

    ASSERT_TRUE (themes.importThemeFile (file).wasOk());

    EXPECT_EQ (look.palette, exported);
    EXPECT_EQ (ModernLookAndFeel().palette, exported);
    EXPECT_EQ (tickedItems(), juce::StringArray ("Night=30500", "Analog VU Meters=34"));
}

TEST_F (Themes, ImportTakesTheFirstPresetAndRefusesWhatIsNotXml)
{
    // A name that is only an extension leaves nothing to call the preset, so "Imported Theme" is
    // used.
    const auto file = scratchFile (".qvztheme");
    ASSERT_TRUE (writeTextFile (file, "<THEME cBg='ff000001'><preset cBg='ff000002'/></THEME>").wasOk());
    ASSERT_TRUE (themes.importThemeFile (file).wasOk());
    ASSERT_TRUE (writeTextFile (file, "<THEME cBg='ff000003'").wasOk());

    EXPECT_TRUE (themes.importThemeFile (file).failed());
    // The colour comes from the preset inside the file and not from the root element. The refused
    // third file changes neither the palette nor the list.
    EXPECT_EQ (look.palette.cBg, juce::Colour (0xff000002));
    EXPECT_EQ (listThemePresetNames(), juce::StringArray ("Imported Theme"));
}

TEST_F (Themes, TheCrtPaletteIsNeverStored)
{
    // The order matters: the second operation creates the preset that the third applies at index
    // 0.
    const std::function<void()> operations[] {
        [this] { themes.editPalette ([] (auto&) {}); },
        [this] { themes.writeThemePreset ("Mine"); },
        [this] { themes.applyThemePreset (0); },
        [this] { EXPECT_TRUE (themes.exportThemeFile (scratchFile ("out.qvztheme")).wasOk()); },
    };

    themes.setDarkMode (false);

    for (const auto& operation : operations)
    {
        themes.setWireframeMode (true);
        EXPECT_EQ (look.palette.cDark, juce::Colour (0xff35ff8a));
        operation();

        EXPECT_FALSE (themes.isWireframeMode());
        // The operation has to leave the CRT mode first and work on the palette from before it, or
        // the green would end up in the file.
        EXPECT_EQ (look.palette, ThemePalette::builtIn (false));
        EXPECT_FALSE (themeFilePath().loadFileAsString().contains ("35ff8a"));
    }
}

TEST_F (Themes, TheMenuKeepsApplyingAndDeletingApart)
{
    store ("<THEME activeTheme='x'>" + juce::String::repeatedString ("<preset name='x'/>", 105) + "</THEME>");
    // IDs for applying start at 30500 and stop after 100 presets, so the last tick is 30599
    // although 105 presets match the active name.
    EXPECT_EQ (tickedItems().strings.getLast(), "x=30599");
}

TEST_F (Themes, TheEditorsPickerRecoloursAtOnceAndOutlivesItsWindowSafely)
{
    ToolWindowSlot<ThemeEditorWindow> slot;
    auto& window = slot.raise (themes);
    EXPECT_EQ (window.getContentComponent()->getLocalBounds(), juce::Rectangle (612, 572));

    const auto dragAndClose = [&]
    {
        auto& picker = controlNamed<juce::ColourSelector> (*juce::Component::getCurrentlyModalComponent(), "Knobs");
        picker.setCurrentColour (juce::Colour (0x80ff0000));
        // Delivers the picker's change message now, so the palette can be checked without
        // returning to the message loop. The file is written later.
        picker.dispatchPendingMessages();
        EXPECT_EQ (look.palette.cKnob, juce::Colour (0x80ff0000));
        EXPECT_FALSE (themeFilePath().exists());

        slot.close();
        // The window is closed but the picker still exists. Its change must not reach the closed
        // window, and the stored colour checked below stays the earlier red.
        picker.setCurrentColour (juce::Colours::blue);
    };

    // Queued right behind the click, since a call-out goes away as soon as another program takes the focus.
    controlNamed<juce::Button> (window, "Knobs").triggerClick();
    juce::MessageManager::callAsync (dragAndClose);

    ASSERT_TRUE (runMessagesUntil ([] { return themeFilePath().exists(); }));
    // Waits until the call-out has gone, so that it doesn't outlive the test's local objects.
    ASSERT_TRUE (runMessagesUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
    EXPECT_EQ (readThemeFile().getStringAttribute ("cKnob"), "80ff0000");
    EXPECT_EQ (readThemeFile().getStringAttribute ("activeTheme"), "custom");
}

TEST_F (Themes, TheEditorResetsToTheDefaultsOfItsModeAndCloses)
{
    ToolWindowSlot<ThemeEditorWindow> slot;
    auto& window = slot.raise (themes);

    click (window, "Mode");
    EXPECT_TRUE (look.palette.isDark);
    // Switching the mode changes the flag alone; the colours stay light until the reset, which
    // then picks the dark defaults.
    EXPECT_EQ (look.palette.cBg, juce::Colour (0xffe2e5e7));
    EXPECT_EQ (controlNamed<juce::Button> (window, "Mode").getButtonText(), "Mode: Dark  (switch to Light)");

    click (window, "Reset to Defaults");
    // The reset also closes the window, so the reference to it is no longer valid and the slot is
    // asked instead.
    EXPECT_EQ (slot.get(), nullptr);
    EXPECT_EQ (look.palette, ThemePalette::builtIn (true));
}
} // namespace corvan::test
