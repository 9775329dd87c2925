#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace corvan
{
/** In the order in which the settings list them. */
enum class ShortcutAction
{
    playStop,
    recordArm,
    rewind,
    fastForward,
    returnToZero,
    saveReel,
    saveState2,
    saveState3,
    loadAutoSave,
    loadState2,
    loadState3,
    directMonitor,
    enableClick,
    showWaveforms,
    pageTracks,
    musicalKeyboard,
    fullMixer,
    spliceBench,
    loopBench,
    toggleFullScreen
};

inline constexpr int numShortcutActions = (int) ShortcutAction::toggleFullScreen + 1;

/** As the settings show it and the file stores it. */
juce::String nameOf (ShortcutAction);

/** Which key runs which action, kept in "shortcuts.xml". A failed write leaves the keys in force for this run.
    Message thread.
*/
class ShortcutBindings
{
public:
    /** Reads the file; a missing or foreign one is replaced by the defaults. */
    ShortcutBindings();

    /** An invalid key for an action that has none. */
    juce::KeyPress getKeyOf (ShortcutAction) const;

    /** Of two actions that share the key, the one whose name sorts first. */
    std::optional<ShortcutAction> findAction (const juce::KeyPress&) const;

    void setDefaultShortcuts();

    /** The next key that reaches the face becomes the action's. A later request replaces this one. */
    void startLearning (ShortcutAction, std::function<void()> onLearned);
    void cancelLearning();

    /** False, and no change, unless an action is waiting for a key. */
    bool learn (const juce::KeyPress&);

private:
    void loadShortcuts();
    void saveShortcuts() const;

    /** By name, so that the actions of another version survive in the file. */
    std::map<juce::String, juce::KeyPress> keys;

    std::optional<ShortcutAction> shortcutActionToLearn;
    std::function<void()> onShortcutLearned;
};
} // namespace corvan
