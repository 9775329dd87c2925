/*
 * Changes the palette of the look and keeps the theme file in step with it. Operations that
 * replace, save or carry a theme out first call settle, which writes pending edits and leaves
 * wireframe mode, so that they work on the user's own colours. They then change the palette or the
 * file, and show passes new colours on to the widgets and listeners. Wireframe mode only borrows
 * the palette: the user's colours wait in beforeWireframe and come back when it ends.
 */
#include "appearance/themes/ThemeController.h"

#include "appearance/themes/ThemeFile.h"
#include "appearance/widgets/Alerts.h"
#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr juce::int64 maxThemeFileBytes = 16 << 20;

juce::String importedName (const juce::XmlElement& theme, const juce::File& file)
{
    // Cuts at the last dot only, so "Warm.v2.xml" gives "Warm.v2".
    const auto stem = file.getFileName().upToLastOccurrenceOf (".", false, false);
    // The file's name stands in only when the attribute is missing. One that is there but blank
    // ends up as "Imported Theme".
    const auto name = theme.getStringAttribute ("name", stem).trim();
    return name.isNotEmpty() ? name : "Imported Theme";
}
} // namespace

ThemeController::ThemeController (ModernLookAndFeel& mainLook, AnalogVuSetting setting)
    : look (mainLook),
      analogVu (std::move (setting))
{
}

/** Leaves the look with the user's own colours, and the file with all that was still to be written. */
void ThemeController::settle()
{
    // Written first, while the look still holds the edited colours.
    customWrite.flush();
    setWireframeMode (false);
}

void ThemeController::show()
{
    // The colour ids are updated before the broadcast, so listeners that repaint already find the
    // new colours.
    look.applyPaletteToColourIds();
    sendChangeMessage();
}

void ThemeController::storeAs (const juce::String& activeTheme) const
{
    // Captures locals by reference, so it may only be used before storeAs returns.
    const auto store = [&] (juce::XmlElement& root)
    {
        writeThemeColours (root, look.palette);
        root.setAttribute ("activeTheme", activeTheme);
    };

    changeThemeFile (store);
}

void ThemeController::describeTheme (juce::XmlElement& theme) const
{
    writeThemeColours (theme, look.palette);
    theme.setAttribute ("analogVu", analogVu.get());
}

void ThemeController::takeAnalogVuFrom (const juce::XmlElement& theme)
{
    // A theme that says nothing about the meters leaves the setting as it is.
    analogVu.set (theme.getBoolAttribute ("analogVu", analogVu.get()));
}

void ThemeController::restoreSavedPalette()
{
    const auto root = readThemeFile();
    // The built-in palette is the base, dark unless the file says otherwise, and the stored
    // colours are laid over it.
    look.palette = ThemePalette::builtIn (root.getBoolAttribute ("isDark", true));
    look.palette.readColours (root);

    // A root without attributes has no theme stored yet, so the palette just built is written as a
    // starting point.
    if (root.getNumAttributes() == 0)
        changeThemeFile ([this] (auto& fresh) { writeThemeColours (fresh, look.palette); });

    show();
}

void ThemeController::setDarkMode (bool dark)
{
    // Has to come before the new palette is set: leaving wireframe mode afterwards would put the
    // old colours back over it.
    settle();
    look.palette = ThemePalette::builtIn (dark);
    storeAs (dark ? "dark" : "light");
    show();
}

void ThemeController::setWireframeMode (bool on)
{
    // Without this return, switching on twice would save the phosphor palette as the user's own
    // and lose the real one.
    if (on == look.wireframeMode)
        return;

    // Pending edits are written before the swap, while the look still has the user's palette.
    customWrite.flush();

    if (on)
        beforeWireframe = look.palette;

    look.palette = on ? ThemePalette::phosphor() : beforeWireframe;
    look.wireframeMode = on;
    show();
}

void ThemeController::applyThemePreset (int number)
{
    settle();
    // Read after settle, which may have written to the file. The preset found below points into
    // this root, so the root has to stay alive while it is used.
    const auto root = readThemeFile();

    if (const auto* preset = findThemePreset (root, number))
    {
        look.palette.readColours (*preset);
        takeAnalogVuFrom (*preset);
        storeAs (preset->getStringAttribute ("name"));
        show();
    }
}

void ThemeController::deleteThemePreset (int number)
{
    // The number is checked first because the edit removes whatever findThemePreset returns. The
    // palette in use is left alone.
    if (juce::isPositiveAndBelow (number, listThemePresetNames().size()))
        changeThemeFile ([=] (auto& root) { root.removeChildElement (findThemePreset (root, number), true); });
}

void ThemeController::saveThemePreset()
{
    // The dialog may answer after the controller is gone, so the callback holds a weak reference
    // and then does nothing.
    const auto save = [self = juce::WeakReference (this)] (const juce::String& name)
    {
        if (self != nullptr)
            self->writeThemePreset (name);
    };

    settle();
    askForText ({ "Save Theme Preset", "Name this Minimal UI theme:", "Name:", "My Theme", "Save" }, save);
}

void ThemeController::writeThemePreset (const juce::String& typedName)
{
    const auto name = typedName.trim();

    // Reads the palette only when it is called, which is after the settle below.
    const auto store = [&] (juce::XmlElement& root)
    {
        auto& preset = themePresetNamed (root, name);
        look.palette.writeColours (preset);
        preset.setAttribute ("analogVu", analogVu.get());
        root.setAttribute ("activeTheme", name);
    };

    // Settles again, since wireframe mode or an edit may have come in while the name was being
    // typed.
    settle();

    if (name.isNotEmpty())
        changeThemeFile (store);
}

void ThemeController::exportTheme()
{
    settle();
    picker.chooseToSave ("Export Theme", desktopFolder().getChildFile ("My QVZ Theme.qvztheme"),
                         [this] (const auto& file) { reportFailure ("Export Theme", exportThemeFile (file)); });
}

juce::Result ThemeController::exportThemeFile (const juce::File& file)
{
    settle();
    juce::XmlElement theme ("QVZTHEME");
    describeTheme (theme);
    // The name travels inside the file: one saved as "Sunset.qvztheme" is imported as "Sunset"
    // even if the file is renamed later.
    theme.setAttribute ("name", file.getFileNameWithoutExtension());
    return writeXmlFile (file, theme);
}

void ThemeController::importTheme()
{
    settle();
    picker.chooseToOpen ("Import Theme", desktopFolder(), "*.qvztheme;*.xml",
                         [this] (const auto& file) { reportFailure ("Import Theme", importThemeFile (file)); });
}

juce::Result ThemeController::importThemeFile (const juce::File& file)
{
    // Read and checked before anything is touched, so a file that cannot be read leaves the
    // present theme as it was.
    const auto root = readXmlFile (file, {}, maxThemeFileBytes);

    if (root == nullptr)
        return juce::Result::fail ("That doesn't look like a theme file.");

    const auto* firstPreset = findThemePreset (*root, 0);
    // A file with presets gives its first one; otherwise the root itself is taken as the theme.
    const auto& theme = firstPreset != nullptr ? *firstPreset : *root;
    const auto name = importedName (theme, file);

    settle();
    // The palette and the meter setting are taken over before the preset is stored, because
    // describeTheme writes what is live and not what the file held.
    readThemeElement (theme, look.palette);
    takeAnalogVuFrom (theme);
    changeThemeFile ([&] (auto& saved) { describeTheme (themePresetNamed (saved, name)); });
    storeAs (name);
    show();
    return juce::Result::ok();
}

void ThemeController::editPalette (const std::function<void (ThemePalette&)>& edit)
{
    // Wireframe mode ends first so that the edit lands on the user's palette; made on the phosphor
    // one, it would be lost on leaving. With the mode off already, this returns at once and the
    // pending write stays delayed.
    setWireframeMode (false);
    edit (look.palette);
    customWrite.request();
    show();
}

void ThemeController::buildThemeMenu (juce::PopupMenu& menu)
{
    // The active theme is read from the file below, so a delayed write has to reach it first.
    customWrite.flush();
    const auto active = readThemeFile().getStringAttribute ("activeTheme");
    // Without a stored name the palette decides between dark and light. With a preset's name,
    // neither of those two is ticked.
    const auto mode = active.isNotEmpty() ? active : juce::String (look.palette.isDark ? "dark" : "light");
    const auto names = listThemePresetNames();
    juce::PopupMenu deletions;

    menu.addItem (themeMenu::darkMode, "Dark Mode", true, mode == "dark");
    menu.addItem (themeMenu::lightMode, "Light Mode", true, mode == "light");
    menu.addSeparator();

    // Takes the last id of the apply range; being disabled, the item cannot be chosen.
    if (names.isEmpty())
        menu.addItem (themeMenu::firstApplyPreset + themeMenu::maxPresets - 1, "(no saved presets)", false);

    for (int n = 0; n < juce::jmin (names.size(), themeMenu::maxPresets); ++n)
    {
        // The id carries the preset's index: the third preset is firstApplyPreset + 2 here and
        // firstDeletePreset + 2 among the deletions. Presets beyond maxPresets are not listed,
        // which keeps the ids within their range.
        menu.addItem (themeMenu::firstApplyPreset + n, names[n], true, names[n] == active);
        deletions.addItem (themeMenu::firstDeletePreset + n, names[n]);
    }

    menu.addSeparator();
    menu.addItem (themeMenu::editColours, "Edit Colors...");
    menu.addItem (themeMenu::savePreset, "Save Current as Preset...");
    menu.addItem (themeMenu::exportTheme, "Export Theme...");
    menu.addItem (themeMenu::importTheme, "Import Theme...");

    if (! names.isEmpty())
        menu.addSubMenu ("Delete Preset", deletions);

    menu.addSeparator();
    menu.addItem (themeMenu::analogVu, "Analog VU Meters", true, analogVu.get());
}
} // namespace corvan
