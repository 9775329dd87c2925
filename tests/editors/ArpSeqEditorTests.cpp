/*
 * Opens the arpeggiator and sequencer editor in its tool window over a whole engine and checks
 * that the two keep each other up to date. Turning a control writes the engine's setting and marks
 * the reel changed. A setting changed in the engine reaches the controls later, as messages run,
 * so those checks poll with runMessagesUntil. Opening an editor replaces both entry and editor, so
 * widgets found in an earlier one have to be looked up again.
 */
#include "editors/EditorChecks.h"
#include "editors/arp/BuiltInArpSeqEditor.h"
#include "editors/instruments/InternalInstrumentWindow.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"
#include "instruments/presets/PresetStore.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;

struct ArpSeqEditor : testing::Test, Machine
{
    ArpSeqEditor() { editor = open(); }

    ~ArpSeqEditor() override
    {
        // The window has to close while entry and the engine still exist; this body runs before
        // the members and the Machine base are destroyed.
        closeAllToolWindows();
        instrumentKeyboardShown = false;
    }

    /** Asked already where its notes go, unless told otherwise. */
    BuiltInArpSeqEditor* open (bool prompted = true)
    {
        closeAllToolWindows();
        entry = engine.rack.createBuiltInInstrument (InstrumentType::arpSeq);
        // Set before the window opens, because an entry that has not been asked brings up the
        // routing question.
        entry->arpRoutePrompted = prompted;
        auto* window = dynamic_cast<InternalInstrumentWindow*> (InternalInstrumentWindow::show (processor, entry));

        // Thrown rather than asserted: open() returns a pointer and also runs in the constructor,
        // where a fatal assertion cannot be used.
        if (window == nullptr)
            throw std::runtime_error ("No editor opened");

        return dynamic_cast<BuiltInArpSeqEditor*> (&window->getEditor());
    }

    ArpSeqEngine& arp() const { return dynamic_cast<ArpSeqEngine&> (*entry->engine); }
    ArpSeqParams& params() const { return arp().params; }

    template <typename Type>
    Type& widget (const juce::String& name) const
    {
        return controlNamed<Type> (*editor, name);
    }

    void pressGrid (juce::Point<float> at, std::optional<juce::Point<float>> dragTo = std::nullopt)
    {
        auto& grid = editor->getGrid();
        grid.mouseDown (mouseEventOn (grid, at, juce::ModifierKeys::leftButtonModifier));

        if (dragTo)
            grid.mouseDrag (mouseEventOn (grid, *dragTo, juce::ModifierKeys::leftButtonModifier));

        // The button comes up where the gesture ended, with no modifier left down.
        grid.mouseUp (mouseEventOn (grid, dragTo.value_or (at), {}));
    }

    /** The middle of a step's column at that height of the grid, 0 at its top and 1 at its bottom. */
    juce::Point<float> onStep (int step, float height) const
    {
        const auto& grid = editor->getGrid();
        // The labels take the first labelWidth pixels and the steps share the rest, so a point
        // holds for the sequence length at the time of the call.
        const auto width = (float) (grid.getWidth() - ArpSeqGrid::labelWidth) / (float) grid.getNumStepsShown();
        return { (float) ArpSeqGrid::labelWidth + width * ((float) step + 0.5f), height * (float) grid.getHeight() };
    }

    std::shared_ptr<InstrumentPlugin> entry;
    BuiltInArpSeqEditor* editor = nullptr;
};

/** A control of the editor and the engine's setting that it shows, as the editor shows it. */
struct ControlCase
{
    const char* name;
    std::function<float (ArpSeqEditor&)> shownSetting;
    std::function<void (ArpSeqEditor&, float shown)> setSetting;

    /** What the user turns the control to, and what the engine is then given, both as the control shows them. */
    float turnedTo, engineGives;
};

ControlCase scaled (const char* name, Control ArpSeqParams::*field, float factor, float turnedTo, float engineGives)
{
    // FREE RATE turned to 150 has to leave 150 / 15 = 10 in freeHz, and 60 from the engine is
    // stored as 4. The lambdas copy field and factor because they outlive this call.
    return { name, [field, factor] (ArpSeqEditor& test) { return (test.params().*field).get() * factor; },
             [field, factor] (ArpSeqEditor& test, float shown) { (test.params().*field).set (shown / factor); },
             turnedTo, engineGives };
}

TEST_F (ArpSeqEditor, EachControlReachesItsEngineFieldAndFollowsIt)
{
    EXPECT_EQ (editor->getBounds(), juce::Rectangle (0, 0, 1200, 600));

    // The control counts channels from 0 and the entry from 1, so 4 on the control is stored as 5.
    const auto channel =
        ControlCase { "CHANNEL", [] (ArpSeqEditor& test) { return (float) test.entry->arpRouteChannel - 1.0f; },
                      [] (ArpSeqEditor& test, float shown) { test.entry->arpRouteChannel = (int) shown + 1; }, 4, 11 };
    // The switch shows the opposite of its field: turning it on switches the one octave view off.
    const auto fullView = ControlCase {
        "FULL VIEW", [] (ArpSeqEditor& test) { return test.params().seqOneOctaveView.isOn() ? 0.0f : 1.0f; },
        [] (ArpSeqEditor& test, float shown) { test.params().seqOneOctaveView.set (1.0f - shown); }, 1, 0
    };

    const ControlCase cases[] = {
        scaled ("FREE RATE", &ArpSeqParams::freeHz, 15.0f, 150, 60),
        scaled ("GATE", &ArpSeqParams::gate, 100.0f, 30, 75),
        scaled ("SWING", &ArpSeqParams::swing, 100.0f, 40, 10),
        scaled ("OCTAVES", &ArpSeqParams::octaves, 1.0f, 3, 2),
        scaled ("FIXED VEL", &ArpSeqParams::arpFixedVel, 1.0f, 64, 90),
        scaled ("LENGTH", &ArpSeqParams::seqLength, 1.0f, 8, 24),
        scaled ("RATE", &ArpSeqParams::syncDiv, 1.0f, 2, 7),
        scaled ("MODE", &ArpSeqParams::arpMode, 1.0f, 5, 3),
        scaled ("VELOCITY", &ArpSeqParams::arpVelMode, 1.0f, 1, 0),
        scaled ("DIRECTION", &ArpSeqParams::seqDir, 1.0f, 2, 3),
        scaled ("ROOT", &ArpSeqParams::scaleRoot, 1.0f, 4, 9),
        scaled ("TYPE", &ArpSeqParams::scaleType, 1.0f, 6, 1),
        scaled ("DAW SYNC", &ArpSeqParams::tempoSync, 1.0f, 1, 0),
        scaled ("LATCH", &ArpSeqParams::latch, 1.0f, 1, 0),
        scaled ("KEY TRK", &ArpSeqParams::seqKeyTrack, 1.0f, 0, 1),
        scaled ("SCALE", &ArpSeqParams::scaleEnabled, 1.0f, 1, 0),
        scaled ("ON", &ArpSeqParams::enabled, 1.0f, 0, 1),
        channel,
        fullView,
    };

    for (const auto& test : cases)
    {
        auto& control = widgetNamed (*editor, test.name);
        // Cleared for each control, so that the mark can only come from the turn below.
        engine.changes.clear();

        turnTo (control, test.turnedTo);
        EXPECT_FLOAT_EQ (test.shownSetting (*this), test.turnedTo) << test.name;
        EXPECT_TRUE (engine.changes.isDirty()) << test.name << " leaves the reel unchanged";

        test.setSetting (*this, test.engineGives);
        EXPECT_TRUE (runMessagesUntil ([&] { return std::abs (shownBy (control) - test.engineGives) < 1.0e-3f; }))
            << test.name << " does not follow its engine";
    }
}

TEST_F (ArpSeqEditor, EachPageHasItsPresetsAndDefaultKeepsWhatThePagesShare)
{
    params().arpMode.set (3);
    params().octaves.set (2);
    params().latch.set (1);
    params().gate.set (0.3f);
    const auto arpPreset = editor->savePreset();

    // An element without attributes acts as the default. It resets the mode, octaves and latch of
    // the arpeggiator page and leaves the gate, which both pages use.
    editor->applyPreset (juce::XmlElement (PresetStore::rootTag));
    EXPECT_EQ (params().arpMode.getInt(), 0);
    EXPECT_EQ (params().octaves.getInt(), 1);
    EXPECT_FALSE (params().latch.isOn());
    EXPECT_FLOAT_EQ (params().gate.get(), 0.3f) << "the rate, feel and scale stay";

    engine.changes.clear();
    editor->applyPreset (arpPreset);
    EXPECT_TRUE (engine.changes.isDirty());
    EXPECT_EQ (params().arpMode.getInt(), 3);
    EXPECT_EQ (widget<juce::ComboBox> ("MODE").getText(), "Down-Up");
    EXPECT_TRUE (widget<juce::TextButton> ("LATCH").getToggleState());

    click (*editor, "SEQUENCER");
    EXPECT_TRUE (params().isSequencer());
    EXPECT_TRUE (editor->getGrid().isVisible());
    EXPECT_FALSE (widget<juce::ComboBox> ("MODE").isVisible());

    params().seqLength.set (8);
    params().stepNote[3] = 70;
    params().stepRatchet[3] = 3;
    // Saved with the sequencer page shown. Applied again after the default, it has to bring back
    // the length, note and ratchet set above.
    const auto sequencerPreset = editor->savePreset();

    editor->applyPreset (juce::XmlElement (PresetStore::rootTag));
    EXPECT_EQ (params().seqLength.getInt(), 16);
    EXPECT_NE (params().stepNote[3].get(), 70);
    EXPECT_EQ (params().arpMode.getInt(), 3) << "the other page's settings stay";

    editor->applyPreset (sequencerPreset);
    EXPECT_EQ (params().seqLength.getInt(), 8);
    EXPECT_EQ (params().stepNote[3].get(), 70);
    EXPECT_EQ (params().stepRatchet[3].get(), 3);
    EXPECT_EQ (editor->getGrid().getNumStepsShown(), 8);
    EXPECT_EQ (widget<juce::Slider> ("LENGTH").getValue(), 8.0);

    // The menu works on the name of the page shown, and the key goes on showing it.
    ASSERT_TRUE (PresetStore ("ArpSeqSeq").write ("Walk", sequencerPreset).wasOk());
    const auto presetKeyReads = [this] (const juce::String& text)
    {
        return std::ranges::any_of (descendantsOf<juce::TextButton> (*editor),
                                    [&] (const auto* key) { return key->getButtonText() == text; });
    };

    chooseFrom (editor->makePresetMenu(), { "Walk" });
    // This waits for something that must not happen, so a pass takes the full 300 milliseconds.
    EXPECT_FALSE (runMessagesUntil ([&] { return ! presetKeyReads ("Walk"); }, std::chrono::milliseconds (300)))
        << "the next ticks keep the name";
    EXPECT_TRUE (presetKeyReads ("Walk"));
    EXPECT_TRUE (outlineOf (editor->makePresetMenu()).contains ("Delete Current Preset"));

    click (*editor, "ARPEGGIATOR");
    EXPECT_TRUE (runMessagesUntil ([&] { return presetKeyReads ("PRESET"); }))
        << "the arpeggiator's own name is still the default";
}

TEST_F (ArpSeqEditor, OnlyTheRateThatCountsIsShown)
{
    auto& rate = widget<juce::ComboBox> ("RATE");
    auto& freeRate = widget<juce::Slider> ("FREE RATE");
    const auto shows = [&] (bool synced) { return rate.isVisible() == synced && freeRate.isVisible() == ! synced; };

    EXPECT_TRUE (shows (false));
    click (*editor, "DAW SYNC");
    EXPECT_TRUE (shows (true));

    // The empty default leaves shared settings alone, but a preset that names one does change it.
    juce::XmlElement preset (PresetStore::rootTag);
    preset.setAttribute ("arpMode", 0);
    preset.setAttribute ("tempoSync", 0);
    editor->applyPreset (preset);
    EXPECT_TRUE (runMessagesUntil ([&] { return shows (false); }))
        << "a preset that turns sync off brings FREE RATE back";
}

TEST_F (ArpSeqEditor, ASyncedStartWaitsForTheBarLine)
{
    auto& power = widget<juce::TextButton> ("ON");
    params().tempoSync.set (1);
    params().enabled.set (0);
    engine.settings.deviceBarLaunch = true;
    // Waits for the editor to catch up with enabled, so that the press below acts on a key that
    // reads OFF.
    ASSERT_TRUE (runMessagesUntil ([&] { return power.getButtonText() == "OFF"; }));

    // triggerClick posts the click as a message, so nothing happens until the messages have run.
    power.triggerClick();
    runPendingMessages();
    EXPECT_TRUE (arp().startPending);
    EXPECT_FALSE (params().enabled.isOn());
    EXPECT_EQ (power.getButtonText(), "WAIT");

    power.triggerClick();
    runPendingMessages();
    EXPECT_FALSE (arp().startPending);
    EXPECT_FALSE (params().enabled.isOn());
    EXPECT_TRUE (runMessagesUntil ([&] { return power.getButtonText() == "OFF"; }));

    power.triggerClick();
    runPendingMessages();
    // These two lines play the engine's part at the bar line: the arpeggiator goes on and the
    // pending start is dropped.
    params().enabled.set (1);
    arp().startPending = false;
    EXPECT_TRUE (runMessagesUntil ([&] { return power.getButtonText() == "ON"; })) << "the bar line came";
}

TEST_F (ArpSeqEditor, TheGridEditsStepsAndMarksTheReelChanged)
{
    click (*editor, "SEQUENCER");
    auto& grid = editor->getGrid();
    auto& notes = params().stepNote;

    struct Press
    {
        const char* what;
        int step;
        float from;
        std::optional<float> to;
        int noteBefore, noteAfter;
    };

    const auto stripHeight = (float) ArpSeqGrid::stripHeight / (float) grid.getHeight();
    // Heights are fractions of the grid, worked out from pixels above its bottom. The octave row
    // lies between 70 and 21, above a ratchet row of 20. Adding 0.001 moves a press just inside
    // the edge it aims at.
    const auto octaveTop = 1.0f - 70.0f / (float) grid.getHeight(),
               octaveBottom = 1.0f - 21.0f / (float) grid.getHeight();

    // The pitch area spans one octave, so 62 dragged to the top becomes 60 + 11 = 71. The octave
    // row keeps the pitch class: 71 is 5 * 12 + 11, so octave 8 makes it 8 * 12 + 11 = 107, and 60
    // in octave 1 becomes 12.
    const Press presses[] = {
        { "dragging to the top keeps the octave", 2, 0.5f, stripHeight + 0.001f, 62, 71 },
        { "the octave row's top is octave 8", 4, octaveTop + 0.001f, {}, 71, 107 },
        { "the octave row's bottom is octave 1", 5, octaveBottom, {}, 60, 12 },
    };

    for (const auto& press : presses)
    {
        notes[(size_t) press.step] = press.noteBefore;
        engine.changes.clear();
        pressGrid (onStep (press.step, press.from),
                   press.to ? std::optional (onStep (press.step, *press.to)) : std::nullopt);
        EXPECT_EQ (notes[(size_t) press.step].get(), press.noteAfter) << press.what;
        EXPECT_TRUE (params().stepActive[(size_t) press.step]) << press.what;
        EXPECT_TRUE (engine.changes.isDirty()) << press.what;
    }

    params().stepRatchet[1] = 4;
    // Ten pixels above the bottom is the middle of the ratchet row, where one press takes 4 back
    // to 1.
    pressGrid (onStep (1, 1.0f - 0.5f * 20.0f / (float) grid.getHeight()));
    EXPECT_EQ (params().stepRatchet[1].get(), 1) << "the ratchet goes round";

    const auto wasActive = params().stepActive[6].get();
    pressGrid (onStep (6, 0.5f * stripHeight));
    EXPECT_NE (params().stepActive[6].get(), wasActive);

    params().scaleEnabled.set (1);
    params().scaleType.set (0);
    params().scaleRoot.set (0);
    notes[7] = 60;
    const auto pitchTop = stripHeight, pitchBottom = 1.0f - 74.0f / (float) grid.getHeight();
    // The pitch area has 0 at the bottom and 11 at the top, so 6 / 11 of the way up asks for 60 +
    // 6 = 66. With this scale and root, 65 and 67 are equally near.
    pressGrid (onStep (7, pitchTop + (pitchBottom - pitchTop) * (1.0f - 6.0f / 11.0f)));
    EXPECT_EQ (notes[7].get(), 65) << "F sharp lands on F, the lower of two";

    engine.changes.clear();
    const auto before = params().stepNote;
    pressGrid ({ 5.0f, 0.5f * (float) grid.getHeight() });
    EXPECT_FALSE (engine.changes.isDirty()) << "the label column is no step";
    EXPECT_TRUE (std::ranges::equal (before, params().stepNote, {}, &Relaxed<int>::get, &Relaxed<int>::get));
}

TEST_F (ArpSeqEditor, TheGridFramesItsNotesAndShowsTheStepsInUse)
{
    auto& grid = editor->getGrid();

    // The number of columns is kept between 1 and 32 whatever the setting says, so a length of 0
    // still leaves one to draw.
    for (const auto& [length, shown] : { std::pair { 0, 1 }, { 40, 32 }, { 12, 12 } })
    {
        params().seqLength.set ((float) length);
        EXPECT_EQ (grid.getNumStepsShown(), shown) << length;
    }

    for (auto& note : params().stepNote)
        note = 64;

    // Equal notes have no spread of their own, yet the view still covers 48 semitones and starts
    // on a multiple of 12.
    grid.fitNoteRange();
    EXPECT_EQ (grid.noteSpan, 48);
    EXPECT_EQ (grid.lowNote % 12, 0);

    // Eighty turns each way are enough to reach both ends. Going up, the lowest note stops at 79,
    // so that 79 + 48 makes 127.
    for (const auto& [delta, limit] : { std::pair { 1.0f, 127 - 48 }, { -1.0f, 0 } })
    {
        for (int turn = 0; turn < 80; ++turn)
            grid.mouseWheelMove (mouseEventOn (grid, {}, {}), { 0.0f, delta, false, false, false });

        EXPECT_EQ (grid.lowNote, limit);
    }
}

TEST_F (ArpSeqEditor, HumanizeKeepsVelocitiesAndGatesInRange)
{
    click (*editor, "SEQUENCER");
    params().seqLength.set (32);

    // Pressed many times, so that changes which build up from press to press would show.
    for (int press = 0; press < 60; ++press)
        click (*editor, "HUMANIZE");

    for (size_t step = 0; step < ArpSeqParams::maxSteps; ++step)
    {
        // Subtracting 1 maps velocities 1 to 127 onto 0 to 126, and the JUCE check accepts both
        // ends.
        EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (params().stepVel[step].get() - 1, 126)) << step;
        EXPECT_GE (params().stepGate[step].get(), 0.15f) << step;
        EXPECT_LE (params().stepGate[step].get(), 1.0f) << step;
    }
}

TEST_F (ArpSeqEditor, SendToListsTheOtherInstrumentsAndTheQuestionAsksOnce)
{
    auto& sendTo = widget<juce::ComboBox> ("SEND TO");
    // The arpeggiator is not offered itself as a target, which leaves the external output alone in
    // the list.
    EXPECT_EQ (sendTo.getNumItems(), 1);
    EXPECT_EQ (sendTo.getText(), "MIDI Out (External)");

    // sendTo belongs to the editor closed here and must not be used after this line; the new
    // editor's list is looked up further down.
    closeAllToolWindows();
    const auto synth = engine.rack.createBuiltInInstrument (InstrumentType::monoSynth, 0);
    // Without a name, an instrument is listed by its slot, counted from 1.
    synth->name.clear();
    editor = open (false);

    ASSERT_TRUE (runMessagesUntil ([] { return openAlert() != nullptr; }));
    auto* destination = openAlert()->getComboBoxComponent ("dest");
    ASSERT_NE (destination, nullptr);
    EXPECT_EQ (destination->getItemText (0), "Slot 1");
    EXPECT_EQ (destination->getItemText (destination->getNumItems() - 1), "MIDI Out (External)");
    destination->setSelectedItemIndex (destination->getNumItems() - 1);

    engine.changes.clear();
    answerAlert ("OK");
    runPendingMessages();
    EXPECT_EQ (entry->midiRouteTarget.get(), InstrumentPlugin::noRoute);
    EXPECT_TRUE (entry->arpRoutePrompted);

    auto& list = widget<juce::ComboBox> ("SEND TO");
    EXPECT_EQ (list.getSelectedId(), 1);
    EXPECT_EQ (list.getItemText (1), "1: Slot 1");

    // The external output comes first, so index 1 is the synth in slot 0, and that slot number is
    // what the route stores. The synchronous notification runs the handler before the next line.
    list.setSelectedItemIndex (1, juce::sendNotificationSync);
    EXPECT_EQ (entry->midiRouteTarget.get(), 0);
    EXPECT_TRUE (engine.changes.isDirty());

    closeAllToolWindows();
    // Shows the same entry again, where open() would make a new one, because the flag that the
    // question was answered belongs to the entry.
    InternalInstrumentWindow::show (processor, entry);
    EXPECT_FALSE (runMessagesUntil ([] { return openAlert() != nullptr; }, std::chrono::milliseconds (300)))
        << "asked once for each entry";
}

TEST_F (ArpSeqEditor, AtRestItDrawsNothing)
{
    // The sequencer page is brought up first, so that the grid is on screen when the paints are
    // counted.
    click (*editor, "SEQUENCER");
    PaintCounter counter (*editor);
    EXPECT_EQ (counter.paintsAtRest(), 0);

    arp().playingStep = 5;
    EXPECT_TRUE (runMessagesUntil ([&] { return counter.paints > 0; })) << "the playing step is followed";
}
} // namespace
} // namespace corvan
