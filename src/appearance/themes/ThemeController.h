#pragma once

#include "appearance/DeferredWrite.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/widgets/Choosers.h"

namespace corvan
{
/** The command ids of the "Minimal UI Theme" menu. */
namespace themeMenu
{
inline constexpr int editColours = 32, analogVu = 34, savePreset = 35, exportTheme = 36, importTheme = 37;
inline constexpr int darkMode = 38, lightMode = 39;

/** Preset n has these ids plus n, so the menu lists no more presets than a range holds. */
inline constexpr int firstApplyPreset = 30500, firstDeletePreset = 30600, maxPresets = 100;
} // namespace themeMenu

/** Changes the colours of the main minimal look and keeps the theme file in step. It broadcasts whenever the look has
    changed; the editor then redraws, and shows the scan lines exactly while `isWireframeMode`.

    Whatever changes or stores the colours first ends the CRT display mode, whose palette is never written anywhere.
*/
class ThemeController : public juce::ChangeBroadcaster
{
public:
    /** The engine's analog VU meters setting, which travels with a theme. `set` also saves it. */
    struct AnalogVuSetting
    {
        std::function<bool()> get;
        std::function<void (bool)> set;
    };

    ThemeController (ModernLookAndFeel&, AnalogVuSetting);

    ModernLookAndFeel& getLook() const noexcept { return look; }

    /** At start-up: the saved colours over the built-in ones of their mode. On the very first start it writes the dark
        palette into a new file, so ask `readThemeFile` beforehand whether this is one.
    */
    void restoreSavedPalette();

    /** Loads the built-in palette of that mode. */
    void setDarkMode (bool dark);

    bool isWireframeMode() const noexcept { return look.wireframeMode; }
    void setWireframeMode (bool on);

    /** The preset's colours and VU setting; the dark flag stays as it is. */
    void applyThemePreset (int number);
    void deleteThemePreset (int number);

    /** Each asks for a name or a file, does what its namesake below does, and reports a failure. */
    void saveThemePreset();
    void exportTheme();
    void importTheme();

    void writeThemePreset (const juce::String& name);
    [[nodiscard]] juce::Result exportThemeFile (const juce::File&);

    /** Takes the file's first preset, or else its root, applies it and keeps it as a preset. */
    [[nodiscard]] juce::Result importThemeFile (const juce::File&);

    /** Makes the theme a custom one. The change shows at once and is written when the edits pause. */
    void editPalette (const std::function<void (ThemePalette&)>& edit);

    void buildThemeMenu (juce::PopupMenu&);

private:
    void settle();
    void show();
    void storeAs (const juce::String& activeTheme) const;
    void describeTheme (juce::XmlElement&) const;
    void takeAnalogVuFrom (const juce::XmlElement&);

    ModernLookAndFeel& look;
    const AnalogVuSetting analogVu;
    ThemePalette beforeWireframe;
    FilePicker picker;
    DeferredWrite customWrite { [this] { storeAs ("custom"); } };

    JUCE_DECLARE_WEAK_REFERENCEABLE (ThemeController)
};
} // namespace corvan
