/*
 * Sends key presses straight to a KeyboardHandler and checks the transport, the sounding notes and
 * the commands that follow. The fixture keeps its own set of held keys, which the handler consults
 * through a callback, so a test decides when a key counts as released. A press puts its key in
 * that set, and releaseAll empties it and lets the handler notice.
 */
#include "app/Studio.h"
#include "app/commands/KeyboardHandler.h"

namespace corvan::test
{
namespace
{
using Key = juce::KeyPress;

class Keyboard : public Studio
{
protected:
    bool press (int code, int modifiers = 0)
    {
        // Entered before the handler is called, which may ask at once whether the key is down.
        down.insert (code);
        return keys.keyPressed (Key (code, modifiers, 0));
    }

    void releaseAll()
    {
        down.clear();
        keys.dropReleasedKeys();
    }

    void bind (ShortcutAction action, int code, int modifiers = 0)
    {
        shortcuts.startLearning (action, {});
        press (code, modifiers);
        press (code, modifiers);
        releaseAll();
    }

    TransportState state() const { return engine.status.transportState; }
    bool sounds (int note) const { return engine.rack.instruments.keyboardState.isNoteOn (1, note); }

    std::set<int> down;
    CommandTable table;
    OverlayPanels panels { services };
    ShortcutBindings shortcuts;
    KeyboardHandler keys { { processor, services, table, panels }, shortcuts, [this] (int code) {
                              return down.contains (code);
                          } };
};

TEST_F (Keyboard, AHeldKeyActsOnce)
{
    press (Key::spaceKey);
    // The key is still down, so this must forget nothing, and the next press counts as a repeat.
    // Had it acted, play would have gone back to stop.
    keys.dropReleasedKeys();
    press (Key::spaceKey);
    EXPECT_EQ (state(), TransportState::play);

    releaseAll();
    press (Key::spaceKey);
    EXPECT_EQ (state(), TransportState::stop);
    EXPECT_FALSE (press ('q'));
}

TEST_F (Keyboard, AWindEndsWithItsKeyOnlyWhenItIsMomentary)
{
    bind (ShortcutAction::fastForward, 'f');
    EXPECT_EQ (state(), TransportState::stop);

    // Latched, the first press winds on after its release and the second stops it.
    for (const auto expected : { TransportState::fastForward, TransportState::stop })
    {
        press ('f');
        releaseAll();
        EXPECT_EQ (state(), expected);
    }

    parameters.momentaryTransport.setOn (true);
    press ('f');
    EXPECT_EQ (state(), TransportState::fastForward);

    // The binding changes while its key is held, and the release must still end the wind that the
    // key began.
    shortcuts.setDefaultShortcuts();
    releaseAll();
    EXPECT_EQ (state(), TransportState::stop);
}

TEST_F (Keyboard, GlobalTypingPlaysNotesAndLeavesOtherKeysToTheShortcuts)
{
    EXPECT_FALSE (press ('a'));
    processor.view.globalTyping = true;
    EXPECT_FALSE (press ('a', juce::ModifierKeys::ctrlModifier));

    press ('a');
    press ('x');
    press ('w');
    press ('r');
    // Here 'a' sounds note 60 and 'x' note 73, while 'r' goes on to its shortcut and readies the
    // recording.
    EXPECT_TRUE (sounds (60) && sounds (73) && engine.status.recordReady);

    releaseAll();
    EXPECT_FALSE (sounds (60) || sounds (73));
}

TEST_F (Keyboard, CtrlSSavesUnlessAShortcutTakesIt)
{
    auto saves = 0;
    table.add (command::saveReel, [&] { ++saves; });

    press ('s', juce::ModifierKeys::ctrlModifier);
    releaseAll();
    bind (ShortcutAction::playStop, 's', juce::ModifierKeys::ctrlModifier);
    press ('s', juce::ModifierKeys::ctrlModifier);

    // Only the first press saves: those that teach the shortcut do not, nor does the last, which
    // plays.
    EXPECT_EQ (saves, 1);
    EXPECT_EQ (state(), TransportState::play);
}
} // namespace
} // namespace corvan::test
