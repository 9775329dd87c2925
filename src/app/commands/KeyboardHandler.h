#pragma once

#include "app/commands/CommandFamily.h"
#include "settings/ShortcutBindings.h"

namespace corvan
{
/** The computer keyboard on the face. A key is learned, or plays a note, or runs a shortcut, in that order. */
class KeyboardHandler : public CommandFamily, private juce::Timer
{
public:
    /** Says whether the key with that code is held. */
    using KeyQuery = std::function<bool (int keyCode)>;

    KeyboardHandler (const CommandContext&, ShortcutBindings&, KeyQuery = isKeyDownInProgram);
    ~KeyboardHandler() override;

    /** False for a key that means nothing here. */
    bool keyPressed (const juce::KeyPress&);

    /** Ends the notes and momentary winds of the keys that are up, and lets those keys act again. */
    void dropReleasedKeys();

    /** The program does not see a key go up once it has lost the focus, so then none counts as down. */
    static bool isKeyDownInProgram (int keyCode);

private:
    using Release = std::function<void()>;

    bool play (const juce::KeyPress&);
    bool runFixedKey (const juce::KeyPress&);
    Release perform (ShortcutAction);
    Release wind (TransportState direction);

    /** Runs `press` unless the key is repeating, and what that returns when the key goes up. */
    void hold (const juce::KeyPress&, const std::function<Release()>& press);

    void timerCallback() override { dropReleasedKeys(); }

    ShortcutBindings& shortcuts;
    const KeyQuery isKeyDown;
    std::map<int, Release> heldKeys;
};

/** The key that the menu shows for a command, and that runs it unless a shortcut takes the key; else an invalid one. */
juce::KeyPress fixedKeyOf (int commandId);

/** The shortcut action that does nothing but run the command, if there is one. */
std::optional<ShortcutAction> shortcutActionOf (int commandId);
} // namespace corvan
