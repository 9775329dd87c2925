/*
 * Opens the strum plate's editor in its window and checks that controls, mouse sweeps, the MIDI
 * OUT list and the computer keyboard reach the engine, and that the editor follows changes made
 * there. Engine and editor are joined through shared parameters: tests set a field and run
 * messages until the view shows it, or work the view and read the field. Several tests clear
 * engine.changes first, since whether an action marks the reel as changed is part of what they
 * check.
 */
#include "editors/EditorChecks.h"
#include "editors/instruments/InternalInstrumentWindow.h"
#include "editors/strum/BuiltInStrumPlateEditor.h"
#include "harness/DesktopTools.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"
#include "instruments/synths/StrumPlateEngine.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;

struct StrumPlateEditor : testing::Test, Machine
{
    StrumPlateEditor()
    {
        entry = engine.rack.createBuiltInInstrument (InstrumentType::strumPlate);
        auto* window = dynamic_cast<InternalInstrumentWindow*> (InternalInstrumentWindow::show (processor, entry));

        // A fatal gtest assertion cannot be used in a constructor, so an exception is what fails
        // the test before editor is used.
        if (window == nullptr)
            throw std::runtime_error ("No editor opened");

        editor = dynamic_cast<BuiltInStrumPlateEditor*> (&window->getEditor());
    }

    ~StrumPlateEditor() override { closeAllToolWindows(); }

    StrumPlateParams& params() const { return dynamic_cast<StrumPlateEngine&> (*entry->engine).params; }

    // Moves along the middle height of the plate. Positions may lie outside it, and the release is
    // reported back at fromX, so a plate that took its value from the release would end up wrong.
    void sweep (float fromX, std::initializer_list<float> toX)
    {
        const auto y = (float) editor->getPlateArea().getCentreY();
        editor->mouseDown (mouseEventOn (*editor, { fromX, y }, juce::ModifierKeys::leftButtonModifier));

        for (const auto x : toX)
            editor->mouseDrag (mouseEventOn (*editor, { x, y }, juce::ModifierKeys::leftButtonModifier));

        editor->mouseUp (mouseEventOn (*editor, { fromX, y }, {}));
    }

    std::shared_ptr<InstrumentPlugin> entry;
    BuiltInStrumPlateEditor* editor = nullptr;
};

/** Keys held down on the display's keyboard, as a player holds them, until this goes. */
class HeldKeys
{
public:
    explicit HeldKeys (const juce::StringArray& keysToHold) : keys (keysToHold) { run ("keydown"); }
    ~HeldKeys() { run ("keyup"); }

private:
    // Calls the tool with the action first and then the keys, such as keydown a d g. The
    // destructor sends keyup for the same keys even when an assertion leaves the block early, so
    // none stays down for later tests.
    void run (const juce::String& action) const
    {
        auto arguments = keys;
        arguments.insert (0, action);
        runTool ("xdotool", arguments);
    }

    const juce::StringArray keys;
};

TEST_F (StrumPlateEditor, EachControlReachesItsEngineFieldAndFollowsIt)
{
    EXPECT_EQ (editor->getBounds(), juce::Rectangle (0, 0, 1200, 675));

    struct Case
    {
        const char* name;
        // A pointer to member names the field without an object, so the row can be applied to the
        // live engine's parameters inside the loop.
        Control StrumPlateParams::*field;
        float turnedTo, engineGives;
    };

    const Case cases[] = {
        { "NOTE LENGTH", &StrumPlateParams::spNoteLen, 300, 900 },
        { "OCTAVE RANGE", &StrumPlateParams::spOctave, 3, 7 },
        { "SOUND", &StrumPlateParams::spPreset, 0, 2 },
        { "STRUM ONLY MODE", &StrumPlateParams::spStrumOnly, 0, 1 },
        { "POWER", &StrumPlateParams::spPower, 0, 1 },
    };

    for (const auto& test : cases)
    {
        auto& control = widgetNamed (*editor, test.name);
        auto& field = params().*test.field;
        // Cleared for each row, so a change found afterwards was made by this control and not by
        // the one before.
        engine.changes.clear();

        turnTo (control, test.turnedTo);
        EXPECT_FLOAT_EQ (field.get(), test.turnedTo) << test.name;
        EXPECT_TRUE (engine.changes.isDirty()) << test.name << " leaves the reel unchanged";

        field.set (test.engineGives);
        EXPECT_TRUE (runMessagesUntil ([&] { return std::abs (shownBy (control) - test.engineGives) < 1.0e-3f; }))
            << test.name << " does not follow its engine";
    }
}

TEST_F (StrumPlateEditor, SweepingThePlateStrumsWithoutChangingTheReel)
{
    const auto plate = editor->getPlateArea().toFloat();
    engine.changes.clear();

    // A value away from both ends and from the middle, so any sweep that got through would show.
    params().spPlate.set (5000.0f);
    sweep (plate.getX() - 2.0f, { plate.getRight() });
    EXPECT_FLOAT_EQ (params().spPlate.get(), 5000.0f) << "a press beside the plate is no sweep";

    // The drag ends 300 pixels beyond the plate and is held to 16383, the top of MIDI's 14-bit
    // pitch wheel range.
    sweep (plate.getCentreX(), { plate.getRight() + 300.0f });
    EXPECT_FLOAT_EQ (params().spPlate.get(), 16383.0f);

    // Ends at the left edge, which is 0. The release then comes at the centre, so the 0 also shows
    // that letting go leaves the value alone.
    sweep (plate.getCentreX(), { plate.getRight(), plate.getX() });
    EXPECT_FLOAT_EQ (params().spPlate.get(), 0.0f);
    EXPECT_FALSE (engine.changes.isDirty());
}

TEST_F (StrumPlateEditor, MidiOutListsTheOtherInstrumentsAndFollowsTheRack)
{
    auto& midiOut = dynamic_cast<juce::ComboBox&> (widgetNamed (*editor, "MIDI OUT"));
    // The one entry is None: the strum plate does not list itself as a target.
    EXPECT_EQ (midiOut.getNumItems(), 1);
    EXPECT_EQ (midiOut.getText(), "None (Disconnected)");

    const auto synth = engine.rack.createBuiltInInstrument (InstrumentType::monoSynth);
    synth->name = "Bass";
    ASSERT_TRUE (runMessagesUntil ([&] { return midiOut.getNumItems() == 2; }));
    EXPECT_EQ (midiOut.getItemText (1), "2: Bass");

    engine.changes.clear();
    midiOut.setSelectedItemIndex (1, juce::sendNotificationSync);
    // The route holds the slot counted from 0, while the list shows it counted from 1: slot 1
    // reads "2: Bass" and has the item id 3.
    EXPECT_EQ (entry->midiRouteTarget.get(), 1);
    EXPECT_TRUE (engine.changes.isDirty());

    synth->name = "Lead";
    EXPECT_TRUE (runMessagesUntil ([&] { return midiOut.getItemText (1) == "2: Lead"; }));
    // Renaming an instrument changes its text in the list but must not lose the selection.
    EXPECT_EQ (midiOut.getSelectedId(), 3);
}

TEST_F (StrumPlateEditor, AtRestItDrawsNothingButTheMarkerFollowsThePitchWheel)
{
    PaintCounter counter (*editor);
    EXPECT_EQ (counter.paintsAtRest(), 0);

    params().spPlate.set (9000.0f);
    EXPECT_TRUE (runMessagesUntil ([&] { return counter.paints > 0; }));
}
TEST_F (StrumPlateEditor, AChordHeldOnTheKeysAsItsWindowComesForwardSoundsWhole)
{
    click (*editor, "KBD");
    auto& window = dynamic_cast<juce::TopLevelWindow&> (*editor->getTopLevelComponent());
    const auto& notes = engine.rack.instruments.keyboardState;
    const auto sounding = [&] (int note) { return notes.isNoteOn (typingChannel, note); };

    struct Elsewhere : juce::DocumentWindow
    {
        Elsewhere() : DocumentWindow ("Elsewhere", juce::Colours::black, 0) {}
        // Counts the key and uses it up: the count is above 0 after the increment, so this returns
        // true.
        bool keyPressed (const juce::KeyPress&) override { return ++keysSeen > 0; }
        int keysSeen = 0;
    } elsewhere;

    elsewhere.setBounds (0, 0, 200, 100);
    elsewhere.addToDesktop();
    elsewhere.setVisible (true);
    ASSERT_TRUE (bringToFront (elsewhere));

    {
        // C, E and G from octave 3, where the plate's keyboard starts, played while another window has the keys.
        const HeldKeys chord ({ "a", "d", "g" });
        // Waits until the presses have arrived at the other window, so the keys are known to be
        // down before the plate's window comes forward.
        ASSERT_TRUE (runMessagesUntil ([&] { return elsewhere.keysSeen >= 3; }));
        EXPECT_FALSE (sounding (48) || sounding (52) || sounding (55));

        ASSERT_TRUE (bringToFront (window));
        // The keys went down before this window had the focus, so the editor has to find them
        // already held. The notes are C at 48, E four semitones up at 52 and G seven up at 55.
        EXPECT_TRUE (runMessagesUntil ([&] { return sounding (48) && sounding (52) && sounding (55); }));
    }

    // The end of the block above destroyed chord and so released the keys, which must silence the
    // notes.
    EXPECT_TRUE (runMessagesUntil ([&] { return ! sounding (48) && ! sounding (52) && ! sounding (55); }));
}
} // namespace
} // namespace corvan
