#include "settings/ShortcutBindings.h"

#include "platform/KeyCodes.h"
#include "platform/UserFolders.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr auto rootTag = "SHORTCUTS";

constexpr std::array<const char*, numShortcutActions> actionNames { "Play / Stop",
                                                                    "Record Arm",
                                                                    "Rewind",
                                                                    "Fast Forward",
                                                                    "RTZ",
                                                                    "Save Reel",
                                                                    "Save State 2",
                                                                    "Save State 3",
                                                                    "Load Auto-Save (Slot 1)",
                                                                    "Load State 2",
                                                                    "Load State 3",
                                                                    "Direct Monitor",
                                                                    "Enable Click",
                                                                    "Show Waveforms",
                                                                    "Page Tracks",
                                                                    "Musical Keyboard",
                                                                    "Full Mixer",
                                                                    "Splice Bench",
                                                                    "Tape Loop Bench",
                                                                    "Toggle Full Screen" };

juce::File shortcutsFile()
{
    return settingsFolder().getChildFile ("shortcuts.xml");
}
} // namespace

juce::String nameOf (ShortcutAction action)
{
    return actionNames[(std::size_t) action];
}

ShortcutBindings::ShortcutBindings()
{
    loadShortcuts();
}

juce::KeyPress ShortcutBindings::getKeyOf (ShortcutAction action) const
{
    const auto found = keys.find (nameOf (action));
    return found != keys.end() ? found->second : juce::KeyPress();
}

std::optional<ShortcutAction> ShortcutBindings::findAction (const juce::KeyPress& pressed) const
{
    for (const auto& [name, key] : keys)
        if (key.isValid() && key == pressed)
            for (int i = 0; i < numShortcutActions; ++i)
                if (name == nameOf ((ShortcutAction) i))
                    return (ShortcutAction) i;

    return {};
}

void ShortcutBindings::setDefaultShortcuts()
{
    keys = { { nameOf (ShortcutAction::playStop), juce::KeyPress (juce::KeyPress::spaceKey) },
             { nameOf (ShortcutAction::recordArm), juce::KeyPress ('r') },
             { nameOf (ShortcutAction::toggleFullScreen), juce::KeyPress (juce::KeyPress::F11Key) } };

    saveShortcuts();
}

void ShortcutBindings::startLearning (ShortcutAction action, std::function<void()> onLearned)
{
    shortcutActionToLearn = action;
    onShortcutLearned = std::move (onLearned);
}

void ShortcutBindings::cancelLearning()
{
    shortcutActionToLearn.reset();
    onShortcutLearned = nullptr;
}

bool ShortcutBindings::learn (const juce::KeyPress& key)
{
    if (! shortcutActionToLearn)
        return false;

    // Without its character, which Caps Lock would change.
    keys[nameOf (*shortcutActionToLearn)] = { key.getKeyCode(), key.getModifiers().withoutMouseButtons(), 0 };
    saveShortcuts();

    const auto onLearned = onShortcutLearned;
    cancelLearning();

    if (onLearned)
        onLearned();

    return true;
}

void ShortcutBindings::loadShortcuts()
{
    const auto root = readXmlFile (shortcutsFile());

    if (root == nullptr || ! root->getTagName().equalsIgnoreCase (rootTag))
        return setDefaultShortcuts();

    for (const auto* binding : root->getChildIterator())
        if (const auto name = binding->getStringAttribute ("action"); name.isNotEmpty())
            keys[name] = { fromStoredKeyCode (binding->getIntAttribute ("code")), binding->getIntAttribute ("mods"),
                           0 };
}

void ShortcutBindings::saveShortcuts() const
{
    juce::XmlElement root (rootTag);

    for (const auto& [name, key] : keys)
    {
        auto* binding = root.createNewChildElement ("BINDING");
        binding->setAttribute ("action", name);
        binding->setAttribute ("code", toStoredKeyCode (key.getKeyCode()));
        binding->setAttribute ("mods", key.getModifiers().getRawFlags());
    }

    std::ignore = writeXmlFile (shortcutsFile(), root);
}
} // namespace corvan
