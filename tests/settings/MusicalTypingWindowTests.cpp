/*
 * Types into the musical typing window and listens on the rack's keyboard state for the notes that
 * result. The fixture attaches its listener before it opens the window and detaches it after
 * closing, so note-offs sent on closing are heard too. Octave, velocity and the open flag are read
 * from the shared view state, and the list of instruments follows the rack through the message
 * loop.
 */
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"
#include "settings/typing/MusicalTypingWindow.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
struct MusicalTyping : testing::Test
{
    MusicalTyping()
    {
        keyboard.addListener (&heard);
        window = openToolWindow<MusicalTypingWindow> (machine.processor);
    }

    ~MusicalTyping() override
    {
        // A test may have closed the window already, in which case the safe pointer is null. The
        // listener goes last because closing releases held notes, and it must go before heard is
        // destroyed or the keyboard would keep a dangling pointer.
        if (window != nullptr)
            window->closeToolWindow();

        keyboard.removeListener (&heard);
    }

    bool type (juce::juce_wchar character, juce::ModifierKeys modifiers = {})
    {
        return window->keyPressed (juce::KeyPress (character, modifiers, character));
    }

    // Returns the text itself if some label shows it and an empty string otherwise, so callers
    // test for isNotEmpty.
    juce::String labelShowing (const juce::String& text) const
    {
        for (auto* label : descendantsOf<juce::Label> (*window))
            if (label->getText() == text)
                return text;

        return {};
    }

    struct Heard : juce::MidiKeyboardState::Listener
    {
        void handleNoteOn (juce::MidiKeyboardState*, int, int note, float) override { ons.push_back (note); }
        void handleNoteOff (juce::MidiKeyboardState*, int, int note, float) override { offs.push_back (note); }
        std::vector<int> ons, offs;
    };

    Machine machine;
    ViewState& view = machine.processor.view;
    juce::MidiKeyboardState& keyboard = machine.engine.rack.instruments.keyboardState;
    Heard heard;
    juce::Component::SafePointer<MusicalTypingWindow> window;
};

TEST_F (MusicalTyping, PlaysEachHeldKeyOnceAndLetsItGoWhenTheWindowCloses)
{
    EXPECT_TRUE (view.typingWindowOpen);

    // 'a' and 'A' are the same key to the window. The second is taken, hence true, but the note is
    // already held and must not start again: four keys, three note-ons.
    for (auto [character, note] : { std::pair { 'a', 60 }, { 'A', 60 }, { '\'', 77 }, { ';', 76 } })
        EXPECT_TRUE (type ((juce::juce_wchar) character)) << character;

    EXPECT_EQ (heard.ons, (std::vector { 60, 77, 76 }));

    window->closeToolWindow();
    EXPECT_FALSE (view.typingWindowOpen);
    // Compared as sets, because neither the order of the note-offs nor a repeated one matters
    // here.
    EXPECT_EQ (std::set (heard.offs.begin(), heard.offs.end()), (std::set { 60, 76, 77 }));
}

TEST_F (MusicalTyping, AKeyTypedOnTheOnScreenKeyboardPlaysTheWindowsNote)
{
    // As the desktop delivers a key: to the focused component, then up through its parents until one takes it.
    const auto typeInto = [] (juce::Component* focused, const juce::KeyPress& key)
    {
        for (auto* component = focused; component != nullptr; component = component->getParentComponent())
            if (component->keyPressed (key))
                return true;

        return false;
    };

    // JUCE's keyboard component has a key mapping of its own and could take the key before the
    // window sees it. One note, 60, shows that the window's mapping decided.
    auto* keyboard = descendantsOf<juce::MidiKeyboardComponent> (*window).front();
    EXPECT_TRUE (typeInto (keyboard, juce::KeyPress ('a', {}, 'a')));
    EXPECT_EQ (heard.ons, std::vector { 60 });
}

TEST_F (MusicalTyping, StepsOctaveAndVelocityWithinTheirRangesAndShowsThem)
{
    // The label shows velocity on the MIDI scale: 0.8 * 127 = 101.6 gives 102, and the lower limit
    // 0.1 * 127 = 12.7 gives 13 below.
    EXPECT_TRUE (labelShowing ("102").isNotEmpty());

    // The key ' plays 77 at first and 125 at octave 8, which is 48 semitones or four octaves. The
    // last two of the six presses are therefore still taken but change nothing.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE (type ('x'));

    EXPECT_EQ (view.typingOctave, 8);
    EXPECT_TRUE (type ('\''));
    EXPECT_EQ (heard.ons.back(), 125);

    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE (type ('c'));

    EXPECT_FLOAT_EQ (view.typingVelocity, 0.1f);
    EXPECT_TRUE (labelShowing ("13").isNotEmpty());
    EXPECT_TRUE (labelShowing ("8").isNotEmpty());
}

TEST_F (MusicalTyping, HandsShortcutsAndOtherKeysOn)
{
    std::vector<juce::KeyPress> forwarded;
    // Whatever the handler returns becomes the result of keyPressed, so true here makes both calls
    // below succeed.
    window->onUnhandledKey = [&] (const juce::KeyPress& key)
    {
        forwarded.push_back (key);
        return true;
    };

    // 'a' is a note key, but with Ctrl held it is a shortcut and must not sound.
    EXPECT_TRUE (type ('a', juce::ModifierKeys::ctrlModifier));
    EXPECT_TRUE (type ('q'));
    EXPECT_TRUE (heard.ons.empty());
    EXPECT_EQ (forwarded.size(), 2u);
}

TEST_F (MusicalTyping, ListsTheRackAndFallsBackWhenTheChosenSlotIsGone)
{
    auto& output = *descendantsOf<juce::ComboBox> (*window).front();
    EXPECT_EQ (output.getText(), "All Instruments (Omni)");

    machine.engine.rack.instruments.instrumentSlots.push_back (
        std::make_shared<InstrumentPlugin> (InstrumentType::monoSynth));
    machine.engine.rack.instruments.instrumentSlots.push_back (
        std::make_shared<InstrumentPlugin> (InstrumentType::monoSynth));
    ASSERT_TRUE (runMessagesUntil ([&] { return output.getNumItems() == 3; }));

    // Id 1 is the Omni entry and the slots follow from id 2, so id 3 means slot 1.
    output.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (machine.engine.rack.instruments.noteTargetSlot, 1);

    machine.engine.rack.instruments.instrumentSlots.pop_back();
    ASSERT_TRUE (runMessagesUntil ([&] { return output.getNumItems() == 2; }));
    // With slot 1 gone, the box shows the last slot left, id 2 for slot 0, while the stored target
    // stays at 1.
    EXPECT_EQ (output.getSelectedId(), 2);
    EXPECT_EQ (machine.engine.rack.instruments.noteTargetSlot, 1) << "only the user's choice moves the target";
}
} // namespace
} // namespace corvan::test
