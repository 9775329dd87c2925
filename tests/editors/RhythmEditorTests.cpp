/*
 * Drives the rhythm machine's editor by clicks, menu choices, dropped files and keys, and checks
 * the outcome both in the engine's parameters and samples and in the buttons and windows.
 * GoogleTest builds the fixture anew for each test, so each starts with a freshly opened editor.
 * Parameters are read directly after a click, but toggles and enabled states may lag behind the
 * engine, so the tests poll for them with eventually(). Where a test asks whether an action marks
 * the session as changed, it clears the change record just before that action, as the clicks that
 * prepare it may mark it too.
 */
#include "appearance/looks/ModernLookAndFeel.h"
#include "editors/EditorChecks.h"
#include "editors/InstrumentEditorFixture.h"
#include "editors/rhythm/BuiltInRhythmEditor.h"
#include "harness/ScratchHome.h"

namespace corvan
{
namespace
{
using namespace test;

// Opens the editor in the constructor, so a test body can use it at once. The pointer is null if
// the opened editor were of another type.
struct RhythmEditor : InstrumentEditors
{
    RhythmEditor() { editor = dynamic_cast<BuiltInRhythmEditor*> (&open (InstrumentType::rhythmMachine)); }

    // Looks the engine up through the rack entry at each call. The cast to a reference throws
    // std::bad_cast for another kind of engine, which fails the test.
    RhythmMachineEngine& machine() const { return dynamic_cast<RhythmMachineEngine&> (*entry->engine); }

    // Reads the engine's own steps, not the buttons, so a test can compare the two. Neither index
    // is checked: voice comes first, then the step, both counted from 0.
    bool step (int voice, int index) const { return machine().params.customSteps[(size_t) voice][(size_t) index]; }

    // Counts only components placed on the desktop themselves, not children inside a window. A
    // count of 1 after two presses therefore shows that the second press opened no duplicate.
    template <typename Window>
    static int windowsOf()
    {
        auto count = 0;

        for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
            count += dynamic_cast<Window*> (juce::Desktop::getInstance().getComponent (i)) != nullptr ? 1 : 0;

        return count;
    }

    BuiltInRhythmEditor* editor = nullptr;
};

TEST_F (RhythmEditor, ItsControlsReachTheirEngineAndFollowIt)
{
    EXPECT_EQ (editor->getBounds(), juce::Rectangle (0, 0, 1350, 480));

    // Each voice adds three controls to these four, so voice 4 brings V_4, T_4 and L_4.
    juce::StringArray ids { "VOL", "BPM", "STEPS", "SWING" };

    for (int voice = 0; voice < numDrums; ++voice)
        for (const auto* prefix : { "V_", "T_", "L_" })
            ids.add (prefix + juce::String (voice));

    checkEveryControl (*editor, ids);
    checkPresetsRoundTrip (*editor);
}

TEST_F (RhythmEditor, APresetKeepsThePatternTheStepsTheSamplesAndTheMix)
{
    const auto kick = writeToneFile ("Drums/Deep kick.WAV", 200.0, 0.1);
    ASSERT_TRUE (editor->loadVoiceSample (0, kick));
    // The pattern comes before the step edit, because editing selects the custom pattern and a
    // pattern chosen afterwards would replace the edited steps. Step (9, 15) is off in pattern 3,
    // so one click turns it on.
    click (editor->patternKey (3));
    click (editor->getSteps().at (9, 15));
    machine().params.tunes[4].set (-5.0f);
    machine().params.tempoSync.set (1.0f);

    const auto preset = editor->savePreset();
    // One character per step: ten voices of 16 steps make 160.
    EXPECT_EQ (preset.getStringAttribute ("customSteps").length(), 160);
    EXPECT_TRUE (preset.getStringAttribute ("tunes").endsWith (","));
    EXPECT_EQ (preset.getStringAttribute ("samplePath0"), kick.getFullPathName());

    // An element without attributes stands for the Default preset: the samples and the volume
    // return to their defaults, while steps that the preset does not mention stay.
    editor->applyPreset (juce::XmlElement (PresetStore::rootTag));
    EXPECT_EQ (machine().samples[0].get(), nullptr) << "Default returns every voice to its own sound";
    EXPECT_FLOAT_EQ (machine().params.volume.get(), 1.0f);
    EXPECT_TRUE (step (9, 15)) << "Default keeps the steps";

    // Turns the step off again, so that only the saved preset can bring it back.
    click (editor->getSteps().at (9, 15));
    editor->applyPreset (preset);
    // Waits until the button has caught up with the engine, as its toggle is checked again below.
    EXPECT_TRUE (eventually ([&] { return editor->getSteps().at (9, 15).getToggleState(); }));

    // A sample takes its name from the file, without folder or extension and in capitals: "Deep
    // kick.WAV" becomes "DEEP KICK".
    EXPECT_EQ (machine().samples[0].getName(), "DEEP KICK");
    EXPECT_EQ (editor->sampleKey (0).getButtonText(), "DEEP KICK");
    EXPECT_TRUE (step (9, 15));
    EXPECT_TRUE (editor->getSteps().at (9, 15).getToggleState());
    EXPECT_FLOAT_EQ (machine().params.tunes[4].get(), -5.0f);
    EXPECT_TRUE (editor->syncButton->getToggleState());
    EXPECT_TRUE (editor->patternKey (15).getToggleState()) << "an edited pattern is the user's own";
}

TEST_F (RhythmEditor, ThePresetMenuOffersTheKitsForTheirSoundsAndDeletesAnySavedPreset)
{
    const auto kick = writeToneFile ("Kits/Boom.wav", 200.0, 0.1);
    const PresetStore store ("VelloranRhythm");

    juce::XmlElement kit (PresetStore::rootTag);
    // The kit carries a tempo as well as a sample, so that the test can tell whether choosing it
    // wrongly applies more than sounds.
    kit.setAttribute ("samplePath0", kick.getFullPathName());
    kit.setAttribute ("bpm", 90.0);
    ASSERT_TRUE (store.writeFactory ("Boom Kit", kit, 1).wasOk());
    ASSERT_TRUE (store.write ("Mine", juce::XmlElement (PresetStore::rootTag)).wasOk());
    ASSERT_TRUE (store.write ("Spare", juce::XmlElement (PresetStore::rootTag)).wasOk());

    const auto outline = outlineOf (editor->makePresetMenu());
    // indexOf gives -1 for an absent entry, so the comparisons below also fail when the later
    // entry of a pair is not in the menu.
    const auto at = [&] (const juce::String& text) { return outline.indexOf (text); };
    EXPECT_LT (at ("[KITS]"), at ("Velloran"));
    EXPECT_LT (at ("Velloran"), at ("Boom Kit"));
    EXPECT_LT (at ("Boom Kit"), at ("[PRESETS]"));
    EXPECT_LT (at ("[PRESETS]"), at ("Default"));
    EXPECT_LT (at ("Default"), at ("Mine"));
    // Only the two presets written with write() can be deleted; the kits and Default are not
    // offered.
    EXPECT_TRUE (outline.contains ("Delete Preset {Mine, Spare}")) << outline.joinIntoString (" | ");

    // A kit brings its sounds and leaves the rest; the machine's own kit empties every voice.
    click (editor->getSteps().at (2, 5));
    // The kit file says nothing of this volume, yet choosing the kit takes it from 0.2 back to 1.
    // The voices' mix thus belongs to the sounds, unlike the tempo and the steps.
    machine().params.vols[3].set (0.2f);
    engine.changes.clear();
    chooseFrom (editor->makePresetMenu(), { "Boom Kit" });
    EXPECT_EQ (machine().samples[0].getName(), "BOOM");
    EXPECT_FLOAT_EQ (machine().params.vols[3].get(), 1.0f);
    EXPECT_FLOAT_EQ (machine().params.lens[0].get(), 1.0f);
    EXPECT_NE (machine().params.bpm.get(), 90.0f) << "only the sounds";
    EXPECT_TRUE (step (2, 5));
    EXPECT_TRUE (engine.changes.isDirty());
    EXPECT_EQ (entry->presetName, "Boom Kit");

    chooseFrom (editor->makePresetMenu(), { "Velloran" });
    EXPECT_EQ (machine().samples[0].get(), nullptr);
    EXPECT_EQ (editor->sampleKey (0).getButtonText(), "[load]");

    chooseFrom (editor->makePresetMenu(), { "Delete Preset", "Spare" });
    EXPECT_FALSE (store.list().contains ("Spare"));
    // The name is still that of the kit chosen first, so choosing the machine's own kit in between
    // did not change it either.
    EXPECT_EQ (entry->presetName, "Boom Kit") << "deleting another leaves the current one";
}

TEST_F (RhythmEditor, TheMatrixWindowFollowsAChangeOfLook)
{
    click (editor->matrixButton);
    auto& content = editor->matrixWindow.get()->getContent();
    // Both lambdas look the colour up at each call, so the same expression can be compared before
    // and after the look changes.
    const auto clearFace = [&] { return content.clearButton.findColour (juce::TextButton::buttonColourId); };
    const auto stepFace = [&] { return content.getSteps().at (0, 1).findColour (juce::TextButton::buttonColourId); };
    const auto skinned = std::pair { clearFace(), stepFace() };

    ModernLookAndFeel minimal;
    juce::LookAndFeel::setDefaultLookAndFeel (&minimal);
    // The test itself tells the open tool windows of the new look; setting the default alone is
    // not what it relies on.
    forEachToolWindow ([] (ToolWindow& window) { window.interfaceChanged(); });
    EXPECT_EQ (clearFace(), minimal.palette.cChassis1);
    EXPECT_NE (std::pair (clearFace(), stepFace()), skinned);

    // Takes the local look out of use before it is destroyed at the end of the test, and shows
    // that the window returns to its first colours.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    forEachToolWindow ([] (ToolWindow& window) { window.interfaceChanged(); });
    EXPECT_EQ (std::pair (clearFace(), stepFace()), skinned);
}

TEST_F (RhythmEditor, TheMatrixWindowReopensAtItsLastSizeInTheMiddle)
{
    // Fetches the window again after the click, since the one from before has been closed. A
    // reference taken before a call must not be used after it.
    const auto reopen = [&]
    {
        editor->matrixWindow.get()->closeToolWindow();
        click (editor->matrixButton);
        return editor->matrixWindow.get();
    };

    click (editor->matrixButton);
    const auto middle = settledBounds (*editor->matrixWindow.get()).getCentre();

    // As the window manager resizes it, with the frame known by then.
    auto& resized = *editor->matrixWindow.get();
    // Goes through the native peer rather than the component. withSize keeps the top left corner,
    // so the centre moves away from the middle, and reopening there shows that the position was
    // not kept.
    resized.getPeer()->setBounds (resized.getScreenBounds().withSize (800, 509), false);
    settledBounds (resized);

    auto* window = reopen();
    // One pixel of tolerance allows for rounding: a height of 509 has no whole pixel as its half.
    EXPECT_LE (settledBounds (*window).getCentre().getDistanceFrom (middle), 1) << "only the size is remembered";
    EXPECT_EQ (window->getWidth(), 800);
    EXPECT_EQ (window->getHeight(), 509);

    window->setSize (150, 95);
    window = reopen();
    // The earlier 800 by 509 survives: too small a size does not overwrite the remembered one, nor
    // reset it to the opening size.
    EXPECT_EQ (window->getWidth(), 800) << "a sliver of a window is not remembered";
}

TEST_F (RhythmEditor, AStepEditSelectsCustomAndEveryViewFollowsTheSteps)
{
    click (editor->patternKey (2));
    // Choosing a factory pattern puts its steps into customSteps. They are copied here, before the
    // edit, to have something to compare with.
    const auto disco = machine().params.customSteps;
    EXPECT_EQ ((int) machine().params.selectedPattern.get(), 2);

    engine.changes.clear();
    const auto before = step (1, 1);
    click (editor->getSteps().at (1, 1));

    EXPECT_NE (step (1, 1), before);
    EXPECT_EQ (step (0, 0), (bool) disco[0][0]) << "the factory steps stay beside the edit";
    EXPECT_EQ ((int) machine().params.selectedPattern.get(), customPattern);
    EXPECT_TRUE (engine.changes.isDirty()) << "the steps are kept with the reel";
    EXPECT_TRUE (eventually ([&] { return editor->patternKey (customPattern).getToggleState(); }));
    EXPECT_FALSE (editor->patternKey (2).getToggleState());

    click (editor->matrixButton);
    click (editor->matrixButton);
    auto* window = editor->matrixWindow.get();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (windowsOf<RhythmBreakoutWindow>(), 1) << "a second press raises the open window";
    EXPECT_EQ (window->getName(), "Velloran Sequencer");

    auto& large = window->getContent().getSteps();
    EXPECT_FALSE (large.at (9, 15).getBounds().isEmpty()) << "the window opens laid out";

    window->getContent().setSize (1100, 700);
    // These bounds fit columns 62 apart, 57 of them the key, with 10 more after each group of
    // four: 71 + 4 * 62 + 10 = 329 for step 4, and 71 + 15 * 62 + 3 * 10 + 57 = 1088 for the right
    // edge of step 15. Rows are 55 apart, so voice 9 starts at 55 + 9 * 55 = 550.
    EXPECT_EQ (large.at (0, 0).getBounds(), juce::Rectangle (71, 55, 57, 50));
    EXPECT_EQ (large.at (9, 4).getBounds(), juce::Rectangle (329, 550, 57, 50)) << "a gap after every four steps";
    EXPECT_EQ (large.at (0, 15).getRight(), 1088);
    // Ends at 988 + 100 = 1088, flush with the last column.
    EXPECT_EQ (window->getContent().clearButton.getBounds(), juce::Rectangle (988, 615, 100, 26));
    EXPECT_TRUE (eventually ([&] { return large.at (1, 1).getToggleState() == step (1, 1); }));

    click (large.at (7, 3));
    EXPECT_TRUE (eventually ([&] { return editor->getSteps().at (7, 3).getToggleState() == step (7, 3); }))
        << "the editor follows the window";

    // Leaves the custom pattern first, so that the custom key lighting up below is the work of the
    // clear button.
    click (editor->patternKey (0));
    engine.changes.clear();
    click (window->getContent().clearButton);
    EXPECT_TRUE (engine.changes.isDirty());
    EXPECT_TRUE (eventually ([&] { return editor->patternKey (customPattern).getToggleState(); }));
    // One lit button in either view makes the whole check false, and eventually() then tries
    // again, so both grids must be dark at the same moment.
    EXPECT_TRUE (eventually (
        [&]
        {
            for (int voice = 0; voice < numDrums; ++voice)
                for (int index = 0; index < numRhythmSteps; ++index)
                    if (large.at (voice, index).getToggleState()
                        || editor->getSteps().at (voice, index).getToggleState())
                        return false;

            return true;
        }))
        << "both views show the cleared steps";

    // A SafePointer turns null when its component is deleted, which the plain window pointer could
    // not show.
    const juce::Component::SafePointer<juce::Component> open (window);
    closeAllToolWindows();
    EXPECT_EQ (open.getComponent(), nullptr) << "the window closes with its editor";
}

TEST_F (RhythmEditor, PlayWaitsForTheBarLineOnlyWhenSyncedToIt)
{
    // The first two fields are set before the press; the other three are what the first press must
    // lead to.
    struct Case
    {
        bool synced, barLaunch;
        const char* caption;
        bool playing, pending;
    };

    // Only sync and bar launch together make the machine wait. Without sync, the bar launch
    // setting has no effect and it starts at once.
    for (const auto& [synced, barLaunch, caption, playing, pending] :
         { Case { true, true, "WAIT", false, true }, Case { true, false, "STOP", true, false },
           Case { false, true, "STOP", true, false } })
    {
        machine().params.tempoSync.set (synced ? 1.0f : 0.0f);
        engine.settings.deviceBarLaunch = barLaunch;

        click (editor->playButton);
        EXPECT_EQ (editor->playButton.getButtonText(), caption);
        EXPECT_EQ (machine().params.playing.isOn(), playing) << caption;
        EXPECT_EQ ((bool) machine().startPending, pending) << caption;

        // The second press stops a playing machine and equally cancels a pending start, so each
        // case begins with the machine at rest.
        click (editor->playButton);
        EXPECT_EQ (editor->playButton.getButtonText(), "PLAY");
        EXPECT_FALSE (machine().params.playing.isOn() || machine().startPending);
    }
}

TEST_F (RhythmEditor, TempoIsFreeExactlyWhileTheSyncIsOff)
{
    auto& tempo = *controlsOf (*editor).at ("BPM");
    machine().params.tempoSync.set (0.0f);
    // The knob has to be seen enabled first; otherwise finding it disabled after the click would
    // prove nothing.
    ASSERT_TRUE (eventually ([&] { return tempo.isEnabled(); }));

    click (*editor->syncButton);
    EXPECT_TRUE (machine().params.tempoSync.isOn());
    EXPECT_TRUE (eventually ([&] { return ! tempo.isEnabled(); }));

    // The click above left the sync on, so this single attribute is what must turn it off.
    juce::XmlElement preset (PresetStore::rootTag);
    preset.setAttribute ("tempoSync", 0);
    editor->applyPreset (preset);
    EXPECT_TRUE (eventually ([&] { return tempo.isEnabled(); })) << "a preset that turns the sync off gives TEMPO back";
}

TEST_F (RhythmEditor, ASampleDroppedOnAVoiceKeyLoadsIntoThatVoice)
{
    const auto snare = writeToneFile ("Snare.wav", 200.0, 0.1);

    // The test creates none of these files, so the answers depend on the names and their number.
    // Case does not matter, "aiff" is taken but "aif" is not, and two files at once are refused
    // even if each would do alone.
    for (const auto& [files, wanted] : { std::pair { juce::StringArray { "/a/b.wav" }, true },
                                         { juce::StringArray { "/a/B.WAV" }, true },
                                         { juce::StringArray { "/a/b.aiff" }, true },
                                         { juce::StringArray { "/a/b.aif" }, false },
                                         { juce::StringArray { "/a/b.mp3" }, false },
                                         { juce::StringArray { "/a/b.wav", "/a/c.wav" }, false } })
        EXPECT_EQ (editor->isInterestedInFileDrag (files), wanted) << files.joinIntoString (" ");

    const auto onVoice3 = editor->sampleKey (3).getBounds().getCentre();
    // getRight() already lies just past the key's last column, so this point is in the gap beside
    // it. For such a point voiceAt answers -1, no voice.
    const auto between = juce::Point (editor->sampleKey (3).getRight() + 1, onVoice3.y);
    EXPECT_EQ (editor->voiceAt (between), -1);

    engine.changes.clear();
    editor->fileDragEnter ({ snare.getFullPathName() }, onVoice3.x, onVoice3.y);
    EXPECT_EQ (editor->sampleKey (3).findColour (juce::TextButton::textColourOffId), juce::Colour (0xffffa500));

    // The drop itself must end the highlight: the check of the colour below comes without any
    // fileDragExit call.
    editor->filesDropped ({ snare.getFullPathName() }, onVoice3.x, onVoice3.y);
    EXPECT_EQ (machine().samples[3].getName(), "SNARE");
    EXPECT_FLOAT_EQ (machine().params.lens[3].get(), 1.0f);
    EXPECT_TRUE (engine.changes.isDirty()) << "the sample is kept with the reel";

    EXPECT_EQ (editor->sampleKey (3).getButtonText(), "SNARE");
    EXPECT_NE (editor->sampleKey (3).findColour (juce::TextButton::textColourOffId), juce::Colour (0xffffa500));

    engine.changes.clear();
    editor->clearVoiceSample (3);
    EXPECT_EQ (machine().samples[3].get(), nullptr);
    EXPECT_FLOAT_EQ (machine().params.lens[3].get(), 1.0f) << "clearing keeps the length";
    EXPECT_TRUE (engine.changes.isDirty());
}

TEST_F (RhythmEditor, OnlyTheKnobsPlayAndSyncCanBeLearned)
{
    click (*editor, "MIDI LEARN");
    // The pane exists only once learning is switched on, so it is looked up after the click. at()
    // throws if there is none.
    auto* pane = descendantsOf<MidiGlassPane> (*editor).at (0);

    // An empty target means that pressing the control must leave learning unarmed.
    const std::pair<juce::Component*, juce::String> cases[] {
        { &editor->playButton, "INST_2_PLAY" },
        { editor->syncButton, "INST_2_SYNC" },
        { controlsOf (*editor).at ("T_4"), "INST_2_T_4" },
        { &editor->getSteps().at (2, 2), "" },
        { &editor->patternKey (1), "" },
        { &editor->sampleKey (1), "" },
        { &editor->clearButton, "" },
        { &editor->matrixButton, "" },
    };

    for (const auto& [control, target] : cases)
    {
        // Without this, a target armed by an earlier case would still be there for a control that
        // cannot be learned.
        engine.midi.learn.disarmMidiLearn();
        // The press goes to the pane, not to the control, so the control's centre is first
        // converted to the editor's coordinates.
        pane->mouseDown (
            mouseEventOn (*pane, editor->getLocalPoint (control, control->getLocalBounds().getCentre()).toFloat(), {}));
        EXPECT_EQ (engine.midi.learn.isArmed() ? engine.midi.learn.getTarget() : juce::String(), target)
            << control->getName();
    }
}

TEST_F (RhythmEditor, ThePadsStrikeTheirDrumsFromTheMouseAndTheNumberKeys)
{
    engine.rack.createBuiltInInstrument (InstrumentType::polySynth);
    // Points the notes at the second instrument, so that the pads have to bring the target back to
    // slot 0 themselves.
    engine.rack.instruments.noteTargetSlot = 1;

    click (editor->padsButton);
    click (editor->padsButton);
    auto* window = editor->drumPadsWindow.get();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->getName(), "Velloran Drum Pads");
    EXPECT_EQ (windowsOf<DrumPadsWindow>(), 1);

    auto& pads = window->getContent();
    const auto& keys = engine.rack.instruments.keyboardState;

    // Setting the button's state stands for the mouse: down must start the note and normal must
    // end it. Pad 1 is the second pad and plays note 38 on channel 10.
    pads.pad (1).setState (juce::Button::buttonDown);
    EXPECT_EQ (engine.rack.instruments.noteTargetSlot.get(), 0) << "the pads play their own machine";
    EXPECT_TRUE (keys.isNoteOn (10, 38));
    pads.pad (1).setState (juce::Button::buttonNormal);
    EXPECT_FALSE (keys.isNoteOn (10, 38));

    EXPECT_TRUE (pads.keyPressed (juce::KeyPress ('0')));
    EXPECT_TRUE (keys.isNoteOn (10, 45)) << "0 strikes the tenth pad";
    // No key release is sent here. Losing the focus must end the note by itself, or it would go on
    // sounding when the release goes to another window.
    pads.focusLost (juce::Component::focusChangedDirectly);
    EXPECT_FALSE (keys.isNoteOn (10, 45));

    // A key that strikes no pad is consumed while the shortcuts are off, and reported as unused
    // while they are on, so that it can travel on to them.
    appShortcutsEnabled = false;
    EXPECT_TRUE (pads.keyPressed (juce::KeyPress ('q'))) << "swallowed";
    appShortcutsEnabled = true;
    EXPECT_FALSE (pads.keyPressed (juce::KeyPress ('q'))) << "passed to the shortcuts";
    appShortcutsEnabled = false;
}
} // namespace
} // namespace corvan
