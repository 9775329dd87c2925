/*
 * Turns key presses into notes, shortcuts and fixed commands, and ends what a key began when it
 * goes up. Whatever acts on a press goes through `hold`, which ignores repeats and keeps a Release
 * under the key's code in `heldKeys`; the octave and velocity keys alone bypass it.
 * `dropReleasedKeys` runs those releases, called from outside or by a timer that runs while keys
 * are held.
 */
#include "app/commands/KeyboardHandler.h"

#include "appearance/widgets/TypingKeyboard.h"
#include "platform/WindowStates.h"

namespace corvan
{
namespace
{
constexpr int ctrl = juce::ModifierKeys::ctrlModifier, shift = juce::ModifierKeys::shiftModifier;

// The text character 0 makes KeyPress compare only the key code and the modifiers.
const std::map<int, juce::KeyPress> fixedKeys { { command::openReel, { 'o', ctrl, 0 } },
                                                { command::saveReel, { 's', ctrl, 0 } },
                                                { command::saveReelAs, { 's', ctrl | shift, 0 } } };

// Read both ways: `perform` looks up the command for an action, and `shortcutActionOf` the action
// for a command. An action without a case of its own in `perform` needs a row here, or `at`
// throws.
const std::map<ShortcutAction, int> actionCommands { { ShortcutAction::saveReel, command::saveReel },
                                                     { ShortcutAction::saveState2, command::saveSlot2 },
                                                     { ShortcutAction::saveState3, command::saveSlot3 },
                                                     { ShortcutAction::loadAutoSave, command::loadAutoSave },
                                                     { ShortcutAction::loadState2, command::loadSlot2 },
                                                     { ShortcutAction::loadState3, command::loadSlot3 },
                                                     { ShortcutAction::musicalKeyboard, command::musicalKeyboard },
                                                     { ShortcutAction::fullMixer, command::fullMixer },
                                                     { ShortcutAction::spliceBench, command::spliceBench },
                                                     { ShortcutAction::loopBench, command::loopBench } };

/** Shift may go down or up while a letter is held. */
int caselessCodeOf (const juce::KeyPress& key)
{
    // 'S' (83) and 's' (115) both give 115, so a change of Shift neither starts a held key again
    // nor loses its release.
    const auto code = key.getKeyCode();
    return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}
} // namespace

KeyboardHandler::KeyboardHandler (const CommandContext& context, ShortcutBindings& bindings, KeyQuery query)
    : CommandFamily (context),
      shortcuts (bindings),
      isKeyDown (std::move (query))
{
}

KeyboardHandler::~KeyboardHandler()
{
    // Stopped here because the members, `heldKeys` among them, are destroyed before the Timer
    // base.
    stopTimer();
}

bool KeyboardHandler::keyPressed (const juce::KeyPress& key)
{
    if (shortcuts.learn (key))
    {
        // Or the key's own repeat would run the action that it has just been given.
        hold (key, [] { return Release(); });
        return true;
    }

    // Notes come before shortcuts, so while typing plays notes, a plain letter that has a note
    // cannot run its shortcut.
    if (play (key))
        return true;

    if (const auto action = shortcuts.findAction (key))
    {
        // `hold` calls the press before it returns, so capturing the local action by reference is
        // enough.
        hold (key, [&] { return perform (*action); });
        return true;
    }

    return runFixedKey (key);
}

bool KeyboardHandler::runFixedKey (const juce::KeyPress& key)
{
    const auto isPressed = [&key] (const auto& fixed) { return fixed.second == key; };
    const auto found = std::find_if (fixedKeys.begin(), fixedKeys.end(), isPressed);

    if (found == fixedKeys.end())
        return false;

    const auto run = [&]
    {
        commands.run (found->first);
        return Release();
    };

    // A repeat is still reported as used, though `hold` does not run the command again.
    hold (key, run);
    return true;
}

void KeyboardHandler::dropReleasedKeys()
{
    // Goes through a copy, since entries are erased on the way. Each is erased before its release
    // runs, so a release that led back here could not run twice.
    for (const auto& [keyCode, release] : std::map (heldKeys))
    {
        if (isKeyDown (keyCode))
            continue;

        heldKeys.erase (keyCode);

        if (release)
            release();
    }

    if (heldKeys.empty())
        stopTimer();
}

bool KeyboardHandler::isKeyDownInProgram (int keyCode)
{
    // When another program comes to the front, every held key counts as up, and the next poll ends
    // its note or wind.
    return juce::Process::isForegroundProcess() && juce::KeyPress::isKeyCurrentlyDown (keyCode);
}

bool KeyboardHandler::play (const juce::KeyPress& key)
{
    auto& view = processor.view;

    // Ctrl and Alt combinations are left to the shortcuts and fixed keys, so Ctrl+S can save while
    // the letters play notes.
    if (! view.globalTyping || key.getModifiers().isCtrlDown() || key.getModifiers().isAltDown())
        return false;

    const auto note = noteForTypingKey (key, view.typingOctave);

    // A key without a note may still change the typing settings in `view`; the result says whether
    // it did.
    if (! note)
        return adjustTyping (view, key);

    auto& keyboard = engine.rack.instruments.keyboardState;

    const auto sound = [&]
    {
        keyboard.noteOn (typingChannel, *note, view.typingVelocity);
        // The note is kept by value, so changing the octave while the key is down still ends the
        // note that was started.
        return [&keyboard, note] { keyboard.noteOff (typingChannel, *note, 0.0f); };
    };

    hold (key, sound);
    return true;
}

KeyboardHandler::Release KeyboardHandler::perform (ShortcutAction action)
{
    using enum ShortcutAction;
    const auto isStopped = engine.status.is (TransportState::stop);

    switch (action)
    {
        case playStop:
            // Any state but stop leads to stop, so this key also ends a rewind rather than
            // starting to play.
            engine.transport.setTransportState (isStopped ? TransportState::play : TransportState::stop);
            break;
        case recordArm: engine.transport.recordButtonPressed(); break;
        case rewind: return wind (TransportState::rewind);
        case fastForward: return wind (TransportState::fastForward);
        case returnToZero: engine.transport.returnToZero(); break;
        case directMonitor: engine.parameters.directMonitor.toggle(); break;
        case enableClick: engine.metronome.toggleClickTrack(); break;
        case showWaveforms: engine.parameters.showWave.toggle(); break;
        case pageTracks: editor.pressKey (FaceKey::trackBank); break;
        case toggleFullScreen: toggleMaximised (*editor.getEditor().getTopLevelComponent()); break;
        default: commands.run (actionCommands.at (action));
    }

    // An empty Release means that nothing is left to do when the key goes up; the key still counts
    // as held.
    return {};
}

KeyboardHandler::Release KeyboardHandler::wind (TransportState direction)
{
    // Without momentary transport the key is a switch: a second press in the same direction stops
    // the tape, and letting go does nothing.
    if (! engine.parameters.momentaryTransport.isOn())
    {
        engine.transport.setTransportState (engine.status.is (direction) ? TransportState::stop : direction);
        return {};
    }

    engine.transport.setTransportState (direction);

    return [this, direction]
    {
        // Stops only a wind that is still going. If play was pressed while rewind was held,
        // letting rewind go leaves the tape playing.
        if (engine.status.is (direction))
            engine.transport.setTransportState (TransportState::stop);
    };
}

void KeyboardHandler::hold (const juce::KeyPress& key, const std::function<Release()>& press)
{
    // The key may go up over a window that does not pass it on.
    constexpr int pollMs = 41;

    // The system repeats a held key as new presses; all but the first end here. Only the code is
    // compared, so letting go of Ctrl first does not end the hold.
    if (heldKeys.contains (caselessCodeOf (key)))
        return;

    auto release = press();
    heldKeys[caselessCodeOf (key)] = std::move (release);
    startTimer (pollMs);
}

juce::KeyPress fixedKeyOf (int commandId)
{
    // A default KeyPress is invalid, which tells the caller that the command has no fixed key.
    return fixedKeys.contains (commandId) ? fixedKeys.at (commandId) : juce::KeyPress();
}

std::optional<ShortcutAction> shortcutActionOf (int commandId)
{
    // The map is sorted by action, so finding one by its command means looking through the rows.
    for (const auto& [action, id] : actionCommands)
        if (id == commandId)
            return action;

    return {};
}
} // namespace corvan
