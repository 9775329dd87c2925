#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** How a preset bar reaches its store and its device. Message thread. */
struct PresetMenuOptions
{
    /** The folder inside "Presets". */
    juce::String folderKey;

    /** A new element to keep under the name the user gives. */
    std::function<juce::XmlElement()> save;

    /** Gets the file's root, whatever its tag, or an empty "PRESET" element for "Default". */
    std::function<void (const juce::XmlElement&)> apply;

    /** After the current name has changed, which a reel may keep. */
    std::function<void()> onNameChanged;

    /** Each adds its item when given. */
    std::function<void()> share, import;

    /** When named, the list falls into "KITS" and "PRESETS" and a submenu deletes any saved preset. The kits are the
        factory presets, of which `kitsDefault` takes only the sounds; the device's own kit, under this name, is
        `kitsDefault` given nothing.
    */
    juce::String kitsLabel;
    std::function<void (const juce::XmlElement*)> kitsDefault;

    bool confirmDelete = false;

    /** What one preset is called, such as "Preset" or "Loop", and what a save of it holds, if anything. */
    juce::String noun = "Preset", saveSubtitle;
};

/** Steps through "Default" and the presets of the folder, by -1 or +1 and round at the ends. `currentName` and the
    button's caption follow. A list of only "Default" and a file that cannot be read change nothing.
*/
void loadPresetByName (juce::Button&, juce::String& currentName, const PresetMenuOptions&, int step);

/** The menu's save item: asks for a name, and keeps the preset under the file name that it makes of it. */
void askToSavePreset (juce::Button&, juce::String& currentName, const PresetMenuOptions&);

/** The shared menu under a preset button: save, delete, share and import, then the presets with the current one
    ticked. `currentName` must outlive the button, which all answers check for first. A save or delete that fails is
    reported.
*/
void showPresetMenu (juce::Button&, juce::String& currentName, PresetMenuOptions);

/** The menu that `showPresetMenu` shows. */
juce::PopupMenu makePresetMenu (juce::Button&, juce::String& currentName, PresetMenuOptions);
} // namespace corvan
