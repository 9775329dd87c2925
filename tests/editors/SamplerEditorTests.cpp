/*
 * Works a pad sampler's editor as a user would, with clicks, slider moves, key presses and mouse
 * events, then checks the engine's pads, the kit file on disk and what the editor shows. Tests
 * built on the fixture start with a tone on pad 0 and the editor open. A control's effect on the
 * engine is checked straight after the action, while changes that start in the engine reach the
 * editor through the message loop, so those checks wait with eventually. The tap tempo and marker
 * hit tests call plain functions and open no editor.
 */
#include "appearance/looks/ModernLookAndFeel.h"
#include "editors/EditorChecks.h"
#include "editors/InstrumentEditorFixture.h"
#include "editors/sampler/BuiltInSamplerEditor.h"
#include "editors/sampler/SamplerLooks.h"
#include "harness/DesktopTools.h"
#include "harness/ScratchHome.h"
#include "instruments/sampler/KitLibrary.h"
#include "platform/UserFolders.h"

namespace corvan
{
namespace
{
using namespace test;
using Marker = SampleWaveDisplay::Marker;

/** A sampler's editor, with a short tone on its first pad. */
struct SamplerEditor : InstrumentEditors
{
    SamplerEditor()
    {
        editor = dynamic_cast<BuiltInSamplerEditor*> (&open (InstrumentType::padSampler));
        // The tone lasts 0.2 seconds. The loop test relies on this: running the engine for longer
        // tells a pad that goes round from one that has simply not finished yet.
        editor->importIntoPad (0, writeToneFile ("tone.wav", 300.0, 0.2));
    }

    ~SamplerEditor() override
    {
        // These flags live outside the editor, so they are put back to off here. The key tests
        // begin from that state: a key must go unplayed until KBD is clicked.
        samplerKeysPlayPads = false;
        appShortcutsEnabled = false;
    }

    // The cast to a reference throws if the entry holds another kind of engine, so the test fails
    // there instead of reading the wrong object.
    PadSamplerEngine& sampler() const { return dynamic_cast<PadSamplerEngine&> (*entry->engine); }

    static juce::File kitFile() { return settingsFolder().getChildFile ("SamplerKit/kit.xml"); }

    // Hands back a copy, because the parsed document is destroyed when the call returns. Null
    // means either that the kit file could not be parsed or that it has no PAD with this idx.
    static std::unique_ptr<juce::XmlElement> padInKitFile (int index)
    {
        const auto kit = juce::parseXML (kitFile());

        if (kit == nullptr)
            return nullptr;

        for (auto* pad : kit->getChildWithTagNameIterator ("PAD"))
            if (pad->getIntAttribute ("idx") == index)
                return std::make_unique<juce::XmlElement> (*pad);

        return nullptr;
    }

    BuiltInSamplerEditor* editor = nullptr;
};

TEST_F (SamplerEditor, EachControlReachesItsSamplerFieldAndFollowsIt)
{
    EXPECT_EQ (editor->getWidth(), 1180);
    EXPECT_EQ (editor->getHeight(), 620);

    auto& pad = sampler().pads[0];
    auto& params = sampler().params;
    auto& looper = editor->looper;

    struct Case
    {
        // Held by reference, so the loop can recognise the bpm row by its address.
        juce::Component& control;
        Control& field;
        float value, fromEngine;
    };

    // The order matters for the last two rows. The dawSync row ends with the engine's 0, so DAW
    // SYNC is off again when bpm is set; with it on, the 96 would go to the project's tempo and
    // not to looperTempo.
    const Case cases[] {
        { editor->padControls.pitchSlider, pad.pitch, 7.0f, -12.0f },
        { editor->padControls.gainSlider, pad.gain, 1.5f, 0.25f },
        { editor->padControls.panSlider, pad.pan, -0.5f, 0.75f },
        { editor->monoOutButton, params.monoOut, 0.0f, 1.0f },
        { looper.click, params.looperClick, 0.0f, 1.0f },
        { looper.dawSync, params.looperDawSync, 1.0f, 0.0f },
        { looper.bpm, params.looperTempo, 96.0f, 96.0f },
    };

    for (const auto& [control, field, value, fromEngine] : cases)
    {
        turnTo (control, value);
        EXPECT_FLOAT_EQ (field.get(), value) << control.getName();

        if (&control == &looper.bpm)
            continue; // Without DAW SYNC the slider keeps what the user set.

        // The engine's value differs from the one just turned to, so a control that does not
        // refresh is caught: the pitch slider stands at 7 and has to come to -12.
        field.set (fromEngine);
        EXPECT_TRUE (eventually ([&] { return std::abs (shownBy (control) - fromEngine) < 1.0e-3f; }))
            << control.getName() << " does not follow the sampler";
    }
}

TEST_F (SamplerEditor, ALoopingPadStopsWhenPressedAgainAndIgnoresItsRelease)
{
    auto& pad = sampler().pads[0];
    // A pad that is silent has a negative position; 0 is already the first moment of its sound.
    const auto sounding = [&] { return pad.playPosition >= 0.0; };

    click (editor->padControls.modeButton);
    ASSERT_EQ (editor->padControls.modeButton.getButtonText(), "LOOP");

    editor->triggerPad (0);
    run (0.05);
    editor->releasePad (0);
    // With this, 0.45 seconds have run since the press, more than twice the tone's 0.2, so a pad
    // that still sounds must have gone round.
    run (0.4);
    EXPECT_TRUE (sounding()) << "a loop plays on after its release, past the end of its sound";

    editor->triggerPad (0);
    run (0.05);
    EXPECT_FALSE (sounding());

    // The rows follow the button's own round, which goes from LOOP to ONE-SHOT and then to GATE,
    // so they cannot be reordered.
    for (const auto& [mode, soundsOn] : { std::pair { "ONE-SHOT", true }, { "GATE", false } })
    {
        click (editor->padControls.modeButton);
        ASSERT_EQ (editor->padControls.modeButton.getButtonText(), mode);
        editor->triggerPad (0);
        run (0.05);
        EXPECT_TRUE (sounding()) << mode;
        editor->releasePad (0);
        run (0.05);
        EXPECT_EQ (sounding(), soundsOn) << mode;
        // Lets the one-shot run out: 0.05 + 0.05 + 0.3 makes 0.4 seconds, past the tone's 0.2, so
        // GATE starts from a silent pad and its press is a fresh one.
        run (0.3);
    }
}

TEST_F (SamplerEditor, KeysCycleTheModeLengthAndSnappingOfTheLoop)
{
    auto& pad = sampler().pads[0];
    // Each pair holds oneShot and loop after one click: LOOP, ONE-SHOT, then GATE, which has both
    // flags off. No mode has both on.
    const std::pair<bool, bool> modes[] { { false, true }, { true, false }, { false, false } };

    for (const auto& [oneShot, loop] : modes)
    {
        click (editor->padControls.modeButton);
        EXPECT_EQ (pad.oneShot.isOn(), oneShot);
        EXPECT_EQ (pad.loop.isOn(), loop);
    }

    // The fourth click has to come round from 16 to 2 and not go on doubling.
    for (const auto* expected : { "4 BARS", "8 BARS", "16 BARS", "2 BARS" })
    {
        click (editor->looper.bars);
        EXPECT_EQ (editor->looper.bars.getButtonText(), expected);
    }

    for (const auto* expected : { "Q 1/8", "Q 1/4", "Q OFF", "Q 1/16" })
    {
        click (editor->looper.quantise);
        EXPECT_EQ (editor->looper.quantise.getButtonText(), expected);
    }

    EXPECT_EQ (PerformanceLooperControls::nextQuantise (3), 4) << "a value from elsewhere starts the round again";
}

TEST_F (SamplerEditor, WithDawSyncTheTempoIsTheReelsAndKeepsItsMetre)
{
    // A metre other than the usual four is set first, so that a tempo change which also resets the
    // metre would show.
    engine.tempo.meterNumerator = 3;
    click (editor->looper.dawSync);
    editor->looper.setBpm (100.0);

    EXPECT_DOUBLE_EQ (engine.tempo.projectTempo.get(), 100.0);
    EXPECT_EQ (engine.tempo.meterNumerator.get(), 3);
    // The looper's own tempo still stands at 120, because the 100 went to the project while DAW
    // SYNC was on.
    EXPECT_FLOAT_EQ (sampler().params.looperTempo.get(), 120.0f);
}

TEST (SamplerTapTempo, FollowsTheLastIntervalsAndIgnoresBouncesAndPauses)
{
    struct Case
    {
        std::vector<juce::uint32> gapsMs;
        std::optional<double> expected;
    };

    // Five gaps of 1000, 500, 500, 500, 500 average 600 ms, or 100 BPM; the expected 120 shows
    // that the oldest has dropped out. A gap of 2500 ms starts afresh, and one of 100 ms counts as
    // a bounce but still marks the new start: after 100 and 500 the tempo is 60000 / 500 = 120,
    // not 60000 / 600 = 100. Results are held between 40 and 240, so 200 ms gives 240 instead of
    // 300, and 1900 ms gives 40 instead of 31.6.
    const Case cases[] {
        { { 500, 500, 500, 500 }, 120.0 },
        { { 1000, 500, 500, 500, 500 }, 120.0 },
        { { 500, 2500 }, std::nullopt },
        { { 500, 100 }, std::nullopt },
        { { 100, 500 }, 120.0 },
        { { 200, 200 }, 240.0 },
        { { 1900 }, 40.0 },
    };

    for (const auto& [gapsMs, expected] : cases)
    {
        TapTempo taps;
        juce::uint32 now = 10000;
        std::optional<double> last = taps.tap (now);

        // Just the answer to the final tap is kept, so 500 followed by a bounce of 100 must end
        // with no tempo, although the tap before it gave one.
        for (const auto gap : gapsMs)
            last = taps.tap (now += gap);

        EXPECT_EQ (last.has_value(), expected.has_value()) << gapsMs.size();

        if (last && expected)
            EXPECT_NEAR (*last, *expected, 1.0e-9);
    }
}

TEST (SamplerTrimMarkers, TheFlagsReachFurtherThanTheLines)
{
    // On a width of 1000, trims of 0.2 and 0.22 put the in line at x 200 and the out line at 220.
    // The point at 210 is ten pixels from both, and the tie goes to the in marker.
    const std::tuple<float, float, Marker> cases[] {
        { 190.0f, 10.0f, Marker::in }, { 230.0f, 10.0f, Marker::out },  { 230.0f, 40.0f, Marker::out },
        { 195.0f, 40.0f, Marker::in }, { 150.0f, 40.0f, Marker::none }, { 232.0f, 30.0f, Marker::out },
        { 0.0f, 5.0f, Marker::none },  { 210.0f, 40.0f, Marker::in },
    };

    for (const auto& [x, y, expected] : cases)
        EXPECT_EQ (SampleWaveDisplay::markerAt (x, y, 1000, 0.2f, 0.22f), expected) << x << "," << y;
}

TEST_F (SamplerEditor, BothTrimFlagsStayInSightWhereverTheMarkersAre)
{
    auto& wave = editor->waveDisplay;
    auto& pad = sampler().pads[0];
    ModernLookAndFeel minimal;

    // The top row of the display, above the flags' words: two whole flags side by side fill twice a flag's width.
    const auto flagColumns = [&wave]
    {
        // Draws the component into an image, so the check does not depend on when the window is
        // next painted.
        const auto image = wave.createComponentSnapshot (wave.getLocalBounds());
        // Looked up on each call, after the look has been switched, so the colour compared is from
        // the palette in force at that moment.
        const auto flagColour = SamplerPalette::current().wave;
        auto columns = 0;

        // Adds 1 for each pixel of row 1 in the flag's colour. The mask drops the alpha byte, so
        // just red, green and blue are compared.
        for (int x = 0; x < image.getWidth(); ++x)
            columns += (image.getPixelAt (x, 1).getARGB() & 0xffffff) == (flagColour.getARGB() & 0xffffff);

        return columns;
    };

    // A null look stands for JUCE's own default, so the flags are checked under both that and the
    // minimal one.
    for (auto* look : { (juce::LookAndFeel*) nullptr, (juce::LookAndFeel*) &minimal })
    {
        juce::LookAndFeel::setDefaultLookAndFeel (look);

        // The pairs crowd the markers at the right edge, at the left edge and in mid-display, then
        // set them well apart.
        for (const auto& [trimStart, trimEnd] :
             { std::pair { 0.99f, 1.0f }, { 0.0f, 0.01f }, { 0.2f, 0.23f }, { 0.2f, 0.6f } })
        {
            pad.trimStart.set (trimStart);
            pad.trimEnd.set (trimEnd);
            const auto where = juce::String (trimStart) + ".." + juce::String (trimEnd);
            // Flags that overlap or run off the display show fewer coloured columns than two
            // widths; a shortfall of two columns is allowed.
            EXPECT_GE (flagColumns(), 2 * SampleWaveDisplay::flagWidth - 2) << where;

            const auto [inFlag, outFlag] = SampleWaveDisplay::flagsAt (wave.getWidth(), trimStart, trimEnd);

            // Drawing and hit testing have to agree: the middle of each flag, wherever flagsAt has
            // put it, must give back that flag's own marker.
            for (const auto& [flag, marker] : { std::pair { inFlag, Marker::in }, { outFlag, Marker::out } })
                EXPECT_EQ (SampleWaveDisplay::markerAt (flag.getCentreX(), 8.0f, wave.getWidth(), trimStart, trimEnd),
                           marker)
                    << where;
        }
    }

    // Puts JUCE's default back for later tests, and does so before minimal, the look set in the
    // last round, is destroyed.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

TEST_F (SamplerEditor, APastedPadHasItsOwnFileAndKeepsItsNote)
{
    const auto note = sampler().pads[5].note.get();
    // The menu's answers are handed in directly, so no popup has to be opened and clicked.
    editor->padMenu.handleResult (0, SamplerPadMenu::copyPad);
    editor->padMenu.handleResult (5, SamplerPadMenu::pasteToPad);

    const auto source = sampler().pads[0].sample.get();
    const auto pasted = sampler().pads[5].sample.get();
    ASSERT_NE (pasted, nullptr);
    EXPECT_NE (pasted->file, source->file);
    EXPECT_TRUE (pasted->file.existsAsFile());
    EXPECT_EQ (sampler().pads[5].note.get(), note);
    EXPECT_EQ (editor->getSelectedPad(), 5);

    // A new sound on the first pad must leave the copy as it was.
    juce::MemoryBlock before, after;
    ASSERT_TRUE (pasted->file.loadFileAsData (before));
    editor->importIntoPad (0, writeToneFile ("other.wav", 300.0, 0.2));
    ASSERT_TRUE (pasted->file.loadFileAsData (after));
    EXPECT_EQ (after, before);

    const auto saved = padInKitFile (5);
    ASSERT_NE (saved, nullptr);
    EXPECT_EQ (saved->getStringAttribute ("path"), pasted->file.getFullPathName());
}

TEST_F (SamplerEditor, KitsRoundTripUnderSafeNamesAndFailedSavesAreReported)
{
    sampler().pads[0].pitch.set (5);
    // Taken as it stands, this name would climb out of the presets folder and make Mine in the
    // settings folder.
    editor->kitMenu.saveAs ("../Mine");
    EXPECT_FALSE (settingsFolder().getChildFile ("Mine").exists());

    editor->kitMenu.build();
    ASSERT_EQ (editor->kitMenu.kitNames.size(), 1);
    EXPECT_TRUE (samplerPresetsFolder().getChildFile (editor->kitMenu.kitNames[0]).isDirectory());

    // Empties the pads first, so the sample and the pitch of 5 found afterwards must have come
    // from the saved kit.
    editor->kitMenu.handleResult (SamplerKitMenu::clearAllItem);
    EXPECT_FALSE (sampler().pads[0].holdsSample());

    editor->kitMenu.handleResult (SamplerKitMenu::firstKit);
    EXPECT_TRUE (sampler().pads[0].holdsSample());
    EXPECT_FLOAT_EQ (sampler().pads[0].pitch.get(), 5.0f);
    EXPECT_EQ (editor->padControls.padInfoLabel.getText(), "PAD 1   " + sampler().pads[0].sample.getName());

    // The working kit's folder turns into a file, so the kit file cannot be written.
    const auto folder = kitFile().getParentDirectory();
    ASSERT_TRUE (folder.deleteRecursively() && folder.replaceWithText ("in the way"));
    // No alert may be up yet, or the wait below would succeed on an old one.
    EXPECT_EQ (openAlert(), nullptr);
    click (editor->padControls.modeButton);
    EXPECT_TRUE (eventually ([] { return openAlert() != nullptr; })) << "a failed save is silent";
    answerAlert ("OK");
}

TEST_F (SamplerEditor, DraggingWritesTheKitOnceWhenTheDragEnds)
{
    // Starts without a kit file, so one found later must have been written since.
    ASSERT_TRUE (kitFile().deleteFile());

    auto& gain = editor->padControls.gainSlider;
    gain.startedDragging();

    // Twenty steps of 0.05 end at a gain of 1.0. The synchronous notification runs the slider's
    // callbacks before setValue returns, so a write during a step would already be on disk at the
    // next check.
    for (int step = 1; step <= 20; ++step)
        gain.setValue (step * 0.05, juce::sendNotificationSync);

    EXPECT_FALSE (kitFile().exists()) << "written at a step of the drag";
    EXPECT_TRUE (editor->kitSaver.isPending());

    // A real drag in JUCE ends with both the virtual method and the callback. Calling
    // stoppedDragging by hand does not run onDragEnd, so both are called here.
    gain.stoppedDragging();
    gain.onDragEnd();
    // There is no wait here: the end of a drag must write the file at once, unlike a value set
    // outside a drag.
    ASSERT_TRUE (kitFile().existsAsFile());
    EXPECT_FLOAT_EQ ((float) padInKitFile (0)->getDoubleAttribute ("gain"), 1.0f);

    ASSERT_TRUE (kitFile().deleteFile());
    gain.setValue (0.5, juce::sendNotificationSync);
    EXPECT_TRUE (eventually ([] { return kitFile().existsAsFile(); })) << "a typed value is written after a pause";
}

TEST_F (SamplerEditor, OnlyAMovedTrimMarkerRewritesTheKit)
{
    auto& wave = editor->waveDisplay;
    const auto& pad = sampler().pads[0];
    const juce::Point<float> flag { pad.trimStart.get() * (float) wave.getWidth() + 10.0f, 10.0f };
    ASSERT_EQ (SampleWaveDisplay::markerAt (flag.x, flag.y, wave.getWidth(), pad.trimStart.get(), pad.trimEnd.get()),
               Marker::in);

    // Presses on the in flag and lets go at the given point. If that point is the flag itself, no
    // drag is sent, which makes it a plain press.
    const auto press = [&] (juce::Point<float> to)
    {
        wave.mouseDown (mouseEventOn (wave, flag, juce::ModifierKeys::leftButtonModifier));
        if (to != flag)
            wave.mouseDrag (mouseEventOn (wave, to, juce::ModifierKeys::leftButtonModifier));
        wave.mouseUp (mouseEventOn (wave, to, {}));
    };

    ASSERT_TRUE (kitFile().deleteFile());
    press (flag);
    // Waits out the full two seconds, since a save that comes after a pause would be missed by an
    // immediate check.
    EXPECT_FALSE (runMessagesUntil ([] { return kitFile().exists(); }, std::chrono::seconds (2)))
        << "a marker that was only pressed";

    press (flag + juce::Point<float> (60.0f, 0.0f));
    EXPECT_GT (pad.trimStart.get(), 0.0f);
    EXPECT_TRUE (eventually ([] { return kitFile().existsAsFile(); })) << "a marker that was dragged";
}

TEST_F (SamplerEditor, AnEditorAtRestDrawsNothing)
{
    PaintCounter counter (*editor);
    EXPECT_EQ (counter.paintsAtRest(), 0);

    // Shows that the counter does see paints, without which a count of zero at rest would prove
    // nothing.
    editor->triggerPad (0);
    EXPECT_TRUE (eventually ([&] { return counter.paints > 0; })) << "a struck pad is drawn";
}

TEST_F (SamplerEditor, TheKeysPlayThePadsOnlyWhileKbdIsOn)
{
    const juce::KeyPress q ('q'), space (juce::KeyPress::spaceKey);
    EXPECT_FALSE (editor->keyPressed (q));

    click (editor->kbdButton);
    EXPECT_TRUE (samplerKeysPlayPads);
    EXPECT_TRUE (editor->keyPressed (juce::KeyPress ('s')));
    EXPECT_EQ (editor->getSelectedPad(), 5);
    EXPECT_EQ (engine.rack.instruments.noteTargetSlot.get(), editor->slotIndex());

    // The return value says whether the key was used up. Here true means that space is swallowed
    // although it plays no pad.
    EXPECT_TRUE (editor->keyPressed (space)) << "with Shortcuts off a key that plays nothing goes no further";
    // A key with Ctrl held is not a pad key and is passed on, even with KBD on and Shortcuts off.
    EXPECT_FALSE (editor->keyPressed (juce::KeyPress ('q', juce::ModifierKeys::ctrlModifier, 0)));

    click (editor->shortcutsButton);
    EXPECT_EQ (editor->shortcutsButton.getButtonText(), "Shortcuts: On");
    // With Shortcuts on, space is passed on to whatever else handles it, while the pad keys still
    // play.
    EXPECT_FALSE (editor->keyPressed (space));
    EXPECT_TRUE (editor->keyPressed (q));
}

TEST_F (SamplerEditor, KbdTakesTheKeysOnlyWhileItsWindowIsInFrontAndNothingModalIsUp)
{
    auto& window = dynamic_cast<juce::TopLevelWindow&> (*editor->getTopLevelComponent());
    ASSERT_TRUE (bringToFront (window));

    click (editor->kbdButton);
    // This field takes the focus and is then removed, which leaves the window in front with the
    // focus lost. KBD has to take it again without a click.
    juce::TextEditor elsewhere;
    editor->addAndMakeVisible (elsewhere);
    elsewhere.setWantsKeyboardFocus (true);
    elsewhere.grabKeyboardFocus();
    editor->removeChildComponent (&elsewhere);
    EXPECT_TRUE (eventually ([&] { return editor->hasKeyboardFocus (false); })) << "KBD takes the keys back";

    // Such as a menu, which leaves the window in front.
    juce::TextEditor dialog;
    dialog.setBounds (100, 100, 200, 30);
    window.addAndMakeVisible (dialog);
    dialog.setWantsKeyboardFocus (true);
    dialog.enterModalState (true);
    // The window must still be active, so that the modal dialog is the one reason left for the
    // editor to refuse the focus.
    ASSERT_TRUE (window.isActiveWindow());
    EXPECT_FALSE (editor->shouldTakeKeyboardFocus());
    (void) runMessagesUntil ([] { return false; }, std::chrono::milliseconds (200));
    EXPECT_TRUE (dialog.hasKeyboardFocus (false)) << "KBD takes the keys from a dialog";
    // The dialog lives on the stack, so it leaves its modal state and its parent first, and the
    // messages this posts are run while it still exists.
    dialog.exitModalState (0);
    window.removeChildComponent (&dialog);
    runPendingMessages();

    click (editor->kbdButton);
    EXPECT_FALSE (editor->shouldTakeKeyboardFocus());
}

TEST_F (SamplerEditor, LearningANoteEndsWithTheKitSavedAndMidiOff)
{
    click (editor->midiButton);
    EXPECT_EQ (sampler().learnPad.load(), 0);
    EXPECT_TRUE (eventually ([&] { return editor->pad (0).getFace().learning; }));

    // Plays the engine's part: the learned note is stored first, then learnPad goes to -1, which
    // stands for no pad. In that order the note is in place when the editor sees learning end and
    // saves the kit.
    sampler().pads[0].note = 50;
    sampler().learnPad = -1;
    EXPECT_TRUE (eventually ([&] { return ! editor->midiButton.getToggleState(); }));
    EXPECT_EQ (padInKitFile (0)->getIntAttribute ("note"), 50);
}

TEST_F (SamplerEditor, ClosingRestoresTheNoteTargetAndCancelsLearning)
{
    engine.rack.createBuiltInInstrument (InstrumentType::monoSynth);
    closeAllToolWindows();
    // Set while no editor is open, so the next one has a target other than its own slot to
    // remember and give back.
    engine.rack.instruments.noteTargetSlot = 1;

    // The first editor went with its window, so the pointer is renewed here.
    editor = dynamic_cast<BuiltInSamplerEditor*> (
        &dynamic_cast<InternalInstrumentWindow&> (*InternalInstrumentWindow::show (processor, entry)).getEditor());
    EXPECT_EQ (engine.rack.instruments.noteTargetSlot.get(), 0);
    sampler().learnPad = 3;

    closeAllToolWindows();
    EXPECT_EQ (engine.rack.instruments.noteTargetSlot.get(), 1);
    EXPECT_EQ (sampler().learnPad.load(), -1);
}
} // namespace
} // namespace corvan
