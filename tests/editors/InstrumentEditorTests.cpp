/*
 * Runs the instrument editors inside a whole machine. A test opens an editor through the fixture,
 * which leaves the new instrument in entry, then works the widgets and reads the engine's
 * controls, or sets the controls and waits for the widgets to catch up as the message loop runs.
 * The slide synthesizer has a fixture of its own, which also renders sound to tell whether the
 * gate is open. Later tests cover key focus, drawing at rest, MIDI learn, window sizes and notes
 * played from the computer keys.
 */
#include "appearance/looks/ModernLookAndFeel.h"
#include "editors/InstrumentEditorFixture.h"
#include "editors/synths/BuiltInTannerinEditor.h"
#include "editors/synths/KeyboardValueText.h"
#include "editors/synths/TannerinBreakoutWindow.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"
#include "instruments/presets/PresetStore.h"
#include "instruments/synths/SlideSynthEngine.h"

#include <gtest/gtest.h>

namespace corvan
{
namespace
{
using namespace test;

TEST_F (InstrumentEditors, TheMonoSynthesizersControlsReachTheirEngineAndFollowIt)
{
    auto& editor = open (InstrumentType::monoSynth);
    EXPECT_EQ (editor.getWidth(), 1100);
    EXPECT_EQ (editor.getHeight(), 555);

    // The ids may stand in any order, as both sides are sorted before they are compared, but the
    // set must be exact: a knob or list that is added to the editor or dropped from it fails here
    // until this table follows.
    checkEveryControl (editor, { "OCTAVE",    "TUNE",  "WAVE1",   "WAVE2",  "MIX1",   "TUNE2", "MIX2",   "NOISE",
                                 "LFOTARGET", "GLIDE", "LFORATE", "LFOAMT", "CUTOFF", "RES",   "ENVMOD", "FA",
                                 "FD",        "FS",    "FR",      "AA",     "AD",     "AS",    "AR" });
    checkPresetsRoundTrip (editor);
}

TEST_F (InstrumentEditors, ThePolySynthesizersControlsReachTheirEngineAndFollowIt)
{
    auto& editor = open (InstrumentType::polySynth);
    EXPECT_EQ (editor.getWidth(), 1350);

    // The comparison of ids takes in the editor's knobs and lists that have an ID, while the
    // turning that follows is limited to those the control table finds by learn id. How O2MODE
    // acts on the engine is therefore tested by itself below.
    checkEveryControl (editor,
                       { "VOL",   "TUNE",  "GLIDE",   "VEL",       "PMOD_FA", "PMOD_OA", "PMOD_F", "PMOD_PW", "O1WAVE",
                         "SYNC",  "O1OCT", "O1PW",    "O1MIX",     "O2WAVE",  "O2MODE",  "O2OCT",  "O2FINE",  "O2PW",
                         "O2MIX", "NOISE", "LFOWAVE", "LFOTARGET", "LFORATE", "LFOAMT",  "CUTOFF", "RES",     "ENVMOD",
                         "TRACK", "FA",    "FD",      "FS",        "FR",      "AA",      "AD",     "AS",      "AR" });
    checkPresetsRoundTrip (editor);
}

TEST_F (InstrumentEditors, ThePolySynthesizersOscillatorBModeIsTwoFlags)
{
    auto& editor = open (InstrumentType::polySynth);
    auto& mode = dynamic_cast<juce::ComboBox&> (*controlsOf (editor).at ("O2MODE"));

    // The list has no single value in the engine to compare with, so the test looks up the two
    // flags behind it by their preset attributes and reads those.
    const auto* lowFrequency = entry->engine->getControls().findByAttribute ("osc2LfoMode");
    const auto* keyTracking = entry->engine->getControls().findByAttribute ("osc2KeyTrack");

    // Chosen by its text and not by its index, so the order of the items may change without
    // breaking the test.
    mode.setText ("KBD Off", juce::sendNotificationSync);
    EXPECT_FALSE (lowFrequency->isOn());
    EXPECT_FALSE (keyTracking->isOn());

    // The way back, from flags to text: low frequency 1 with key tracking 0 must read as the item
    // that names both conditions, where 0 and 0 gave plain "KBD Off".
    juce::XmlElement preset (PresetStore::rootTag);
    preset.setAttribute ("osc2LfoMode", 1);
    preset.setAttribute ("osc2KeyTrack", 0);
    editor.applyPreset (preset);
    EXPECT_EQ (mode.getText(), "LO Freq + KBD Off");

    // The preset above leaves the wave out. A missing attribute takes the control's preset default
    // where it has one, and that can differ from the value a new engine starts with.
    EXPECT_EQ (dynamic_cast<juce::ComboBox&> (*controlsOf (editor).at ("O2WAVE")).getText(), "Sawtooth")
        << "the Default preset's wave, not a new engine's";
}

TEST_F (InstrumentEditors, TheKeyboardsControlsReachTheirEngineAndFollowIt)
{
    const std::map<InstrumentType, juce::StringArray> knobs {
        { InstrumentType::stageKeyboard, { "VOL", "DRIVE", "BASS", "TREBLE", "TREMRATE", "TREMDEPTH" } },
        { InstrumentType::reedPiano, { "VOL", "VELSENS", "VARIATION", "VIBRATE", "VIBAMT", "SPREAD" } },
        { InstrumentType::tinePiano,
          { "VOL", "VELSENS", "VARIATION", "MECHANICS", "TREMRATE", "TREMDEPTH", "SPREAD" } },
    };

    for (const auto& [type, ids] : knobs)
    {
        // open replaces entry, and the two checks below look their controls up there, so they must
        // follow the opening of the same type.
        auto& editor = open (type);
        EXPECT_EQ (editor.getBounds(), juce::Rectangle (0, 0, 1350, 480));
        checkEveryControl (editor, ids);
        checkPresetsRoundTrip (editor);

        // No sound pack is installed: the pianos say so above their panel, the stage keyboard has none to speak of.
        const auto status = editor.createComponentSnapshot ({ 127, 111, 1094, 18 });
        auto warned = false;

        // Looks for the colour of the warning, since the text itself can't be read from a picture.
        // One amber pixel is enough: red 255, green 190, blue 60 counts, while white fails on its
        // green and blue, and a dark panel on its red.
        for (int y = 0; y < status.getHeight(); ++y)
            for (int x = 0; x < status.getWidth(); ++x)
                if (const auto pixel = status.getPixelAt (x, y);
                    pixel.getRed() > 240 && pixel.getGreen() > 170 && pixel.getGreen() < 215 && pixel.getBlue() < 110)
                    warned = true;

        EXPECT_EQ (warned, type != InstrumentType::stageKeyboard) << (int) type;
        closeAllToolWindows();
    }
}

TEST_F (InstrumentEditors, EachWindowIsTitledForItsInstrument)
{
    const std::pair<InstrumentType, const char*> cases[] {
        { InstrumentType::rhythmMachine, "QVZ Velloran Rhythm Machine" },
        { InstrumentType::slideSynth, "QVZ Sorvella" },
        { InstrumentType::stageKeyboard, "QVZ Stage Keyboard" },
        { InstrumentType::reedPiano, "QVZ Brindle Piano" },
        { InstrumentType::tinePiano, "QVZ Tessit Piano" },
    };

    for (const auto& [type, title] : cases)
    {
        const auto* editor = &open (type);
        EXPECT_EQ (editor->getTopLevelComponent()->getName(), title);
        closeAllToolWindows();
    }

    // The expected title is read from entry, which the call above has just set to the new
    // instrument.
    const auto* mono = &open (InstrumentType::monoSynth);
    EXPECT_EQ (mono->getTopLevelComponent()->getName(), entry->name) << "the others keep their entry's name";
}

TEST_F (InstrumentEditors, SustainLatchesThePianoAndFollowsIt)
{
    for (auto type : { InstrumentType::reedPiano, InstrumentType::tinePiano })
    {
        auto& editor = open (type);
        auto& sustain = controlNamed<juce::TextButton> (editor, "SUSTAIN");
        // The two pianos keep their latch under different attributes, so the lookup depends on the
        // type.
        auto& latch = *entry->engine->getControls().findByAttribute (type == InstrumentType::reedPiano ? "brindleLatch"
                                                                                                       : "tessitLatch");
        // Cleared after the opening, so that a mark found below comes from the click.
        engine.changes.clear();
        sustain.triggerClick();
        runPendingMessages();
        EXPECT_TRUE (latch.isOn());
        EXPECT_TRUE (engine.changes.isDirty());

        latch.set (0.0f);
        EXPECT_TRUE (runMessagesUntil ([&] { return ! sustain.getToggleState(); }));

        // No messages run between this and the save, so the key may still show the off state that
        // was waited for above. The preset must take the latch from the engine and not from the
        // key. The empty preset then resets it to off, which makes its return by the saved one
        // meaningful.
        latch.set (1.0f);
        const auto preset = editor.savePreset();
        editor.applyPreset (juce::XmlElement (PresetStore::rootTag));
        EXPECT_FALSE (latch.isOn());
        editor.applyPreset (preset);
        EXPECT_TRUE (latch.isOn());
        closeAllToolWindows();
    }
}

TEST_F (InstrumentEditors, OneModelKeyOfTheStageKeyboardIsLit)
{
    auto& editor = open (InstrumentType::stageKeyboard);
    auto& model = *entry->engine->getControls().findByAttribute ("model");
    // The radio group id tells the model keys from the editor's other text buttons. The names are
    // joined, so two lit keys would give a text with a comma and fail the comparisons below, and
    // none gives an empty text.
    const auto lit = [&]
    {
        juce::StringArray names;

        for (auto* key : descendantsOf<juce::TextButton> (editor))
            if (key->getRadioGroupId() != 0 && key->getToggleState())
                names.add (key->getName());

        return names.joinIntoString (",");
    };

    EXPECT_EQ (lit(), "RHODES");

    engine.changes.clear();
    click (editor, "TONEWHEEL");
    EXPECT_EQ (model.getInt(), 4);
    EXPECT_EQ (lit(), "TONEWHEEL");
    EXPECT_TRUE (engine.changes.isDirty());

    // A toggle outside a radio group would go out on a second click; a model key must not, or no
    // model would appear chosen.
    click (editor, "TONEWHEEL");
    EXPECT_EQ (lit(), "TONEWHEEL") << "the lit key stays lit";

    juce::XmlElement preset (PresetStore::rootTag);
    preset.setAttribute ("model", 7);
    editor.applyPreset (preset);
    EXPECT_EQ (lit(), "") << "a model that does not exist lights no key";

    // A preset without the attribute brings the default model back, and this must also light its
    // key when none was lit before.
    editor.applyPreset (juce::XmlElement (PresetStore::rootTag));
    EXPECT_EQ (lit(), "RHODES");
}

TEST (InstrumentValueTexts, ShowEachUnitAsItsKnobsDo)
{
    // The rows pin down where the formats change. Plain Hz goes from one decimal at 5 to none at
    // 440 and to kHz at 1000; a piano's percentage is given as a proportion, 0.35 for 35 %; the
    // keyboard's dB values are scaled by twelve, so 0.5 reads +6.0 and -1 reads -12.0, and zero
    // has no sign.
    const std::tuple<juce::String (*) (const juce::String&, double), const char*, double, const char*> cases[] = {
        { instrumentValueText, "oct", 1.0, "+1" },
        { instrumentValueText, "oct", -2.0, "-2" },
        { instrumentValueText, "st", 12.0, "+12 st" },
        { instrumentValueText, "ct", -7.0, "-7 ct" },
        { instrumentValueText, "Hz", 1000.0, "1.0 kHz" },
        { instrumentValueText, "Hz", 5.0, "5.0 Hz" },
        { instrumentValueText, "Hz", 440.0, "440 Hz" },
        { instrumentValueText, "ms", 1500.0, "1.5 s" },
        { instrumentValueText, "ms", 500.0, "500 ms" },
        { instrumentValueText, "", 0.5, "0.5" },
        { formatPianoValue, "%", 0.35, "35 %" },
        { formatPianoValue, "Hz", 5.5, "5.50 Hz" },
        { formatPianoValue, "", 1.0, "1.00" },
        { formatKeyboardValue, "dB", 0.5, "+6.0 dB" },
        { formatKeyboardValue, "dB", -1.0, "-12.0 dB" },
        { formatKeyboardValue, "dB", 0.0, "0.0 dB" },
        { formatKeyboardValue, "Hz", 4.0, "4.0 Hz" },
        { formatKeyboardValue, "", 0.35, "0.35" },
    };

    for (const auto& [format, unit, value, expected] : cases)
        EXPECT_EQ (format (unit, value), expected) << unit << " " << value;
}

// Starts each test with the slide synthesizer's editor open and tells by rendering audio whether
// its gate is open.
struct SlideSynthEditor : InstrumentEditors
{
    SlideSynthEditor()
    {
        editor = dynamic_cast<BuiltInTannerinEditor*> (&open (InstrumentType::slideSynth));
        // Both times are kept short so that the envelope has settled, up or down, by the last
        // block that sounds() renders.
        synth().params.ampEnvelope.attack.set (2.0f);
        synth().params.ampEnvelope.release.set (10.0f);
    }

    // Casts to a reference, so an entry of another type throws here instead of giving a null
    // pointer.
    SlideSynthEngine& synth() const { return dynamic_cast<SlideSynthEngine&> (*entry->engine); }

    /** Whether the synthesizer sounds after playing for a while, once any release has died away. */
    bool sounds()
    {
        juce::AudioBuffer<float> audio (2, blockSize);
        juce::MidiBuffer in, out;
        auto peak = 0.0f;

        for (int block = 0; block < 20; ++block)
        {
            // Without this, sound left over from the block before could be counted again.
            audio.clear();
            synth().render ({ .audio = audio, .midiIn = in, .midiOut = out });
            // Overwritten and not raised to a maximum: the answer rests on the last of the twenty
            // blocks, so the tail of a note that has just been let go does not count as sound.
            peak = audio.getMagnitude (0, 0, blockSize);
        }

        // The threshold is 60 dB below full scale, since 20 log10 (0.001) is -60, so a tiny
        // remainder of a release counts as silence.
        return peak > 1.0e-3f;
    }

    juce::TextButton& key (const juce::String& name) const { return controlNamed<juce::TextButton> (*editor, name); }

    // Not owned. It belongs to its window and must not be used once the tool windows are closed.
    BuiltInTannerinEditor* editor = nullptr;
};

TEST_F (SlideSynthEditor, ItsControlsReachTheirEngineAndFollowIt)
{
    EXPECT_EQ (editor->getBounds(), juce::Rectangle (0, 0, 1350, 500));
    checkEveryControl (*editor,
                       { "SLIDE", "VOL",  "OCTAVE", "LFORATE", "LFOAMT", "LFODELAY", "LFOATTACK", "WAVE1",    "WAVE2",
                         "MIX1",  "MIX2", "TUNE2",  "FINE2",   "CUTOFF", "RES",      "ENVMOD",    "FILTTYPE", "FA",
                         "FD",    "FS",   "FR",     "AA",      "AD",     "AS",       "AR" });
    checkPresetsRoundTrip (*editor);
}

TEST_F (SlideSynthEditor, TheGateClosesWhenTheKeyLeavesThePressedStateUnlessLatched)
{
    auto& gate = key ("GATE (HOLD SPACE)");
    EXPECT_FALSE (sounds());

    // setState tells the button's listeners before it returns, so the gate has to follow without
    // any messages being run, and the sound can be checked right away.
    gate.setState (juce::Button::buttonDown);
    EXPECT_TRUE (sounds());

    // Let go while the pointer is still over the key.
    gate.setState (juce::Button::buttonOver);
    EXPECT_FALSE (sounds());

    engine.changes.clear();
    key ("LATCH").triggerClick();
    runPendingMessages();
    EXPECT_TRUE (synth().params.gateLatch.isOn());
    EXPECT_TRUE (engine.changes.isDirty()) << "the reel keeps the latch";
    // The gate key is not held here, so the sound comes from the latch alone.
    EXPECT_TRUE (sounds());

    gate.setState (juce::Button::buttonDown);
    gate.setState (juce::Button::buttonNormal);
    EXPECT_TRUE (sounds()) << "latched";

    // Turning the latch off must itself close the gate, as the gate key went up while latched and
    // there is no later release to do it.
    key ("LATCH").triggerClick();
    runPendingMessages();
    EXPECT_FALSE (sounds());
}

TEST_F (SlideSynthEditor, LatchTouchAndLightsKeepTheirColoursInEitherLook)
{
    ModernLookAndFeel minimal;
    // The colours are those of the lit key and of the unlit key's text. LATCH has no text colour
    // here, so that check is skipped for it; the unlit background is the same for the three.
    const std::tuple<const char*, juce::uint32, std::optional<juce::uint32>> keys[] {
        { "LATCH", 0xffa2937e, std::nullopt }, { "TOUCH", 0xffc0392b, 0xff1a1a1a }, { "LIGHTS", 0xff00b386, 0xff1a1a1a }
    };

    // The null pointer must come last. It puts the library's own default look back, and minimal is
    // destroyed at the end of this test, while the editor is still open until the fixture goes.
    for (auto* look : { static_cast<juce::LookAndFeel*> (&minimal), static_cast<juce::LookAndFeel*> (nullptr) })
    {
        juce::LookAndFeel::setDefaultLookAndFeel (look);
        // Passes the change down through the editor's children, which is when colours set for a
        // former look could be lost.
        editor->sendLookAndFeelChange();

        for (const auto& [name, on, text] : keys)
        {
            auto& button = key (name);
            EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colour (0xffd8ccb8)) << name;
            EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId), juce::Colour (on)) << name;

            if (text)
                EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), juce::Colour (*text)) << name;
        }
    }
}

TEST_F (SlideSynthEditor, TheSpaceBarHoldsTheGate)
{
    EXPECT_TRUE (editor->keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_EQ (key ("GATE (HOLD SPACE)").getState(), juce::Button::buttonDown);
    EXPECT_TRUE (sounds());

    // The press above was handed to the editor and no real key is down, so this change of key
    // state finds the space bar up and must let the gate go.
    editor->keyStateChanged (false);
    EXPECT_EQ (key ("GATE (HOLD SPACE)").getState(), juce::Button::buttonNormal);
    EXPECT_FALSE (sounds());
    EXPECT_FALSE (editor->keyPressed (juce::KeyPress ('a')));

    // Any other key, pressed or let go while space is up, closes a gate that the slide or a note opened.
    for (const auto keyDown : { true, false })
    {
        // Opens the gate in the engine, past the key on the panel, so the editor can't rely on its
        // own button having been pressed.
        synth().gateOn();
        EXPECT_TRUE (sounds());
        editor->keyStateChanged (keyDown);
        EXPECT_FALSE (sounds()) << keyDown;
    }

    // With the latch on, the same change of key state must leave the gate open, just as letting go
    // of the gate key does.
    synth().params.gateLatch.set (1.0f);
    synth().gateOn();
    editor->keyStateChanged (true);
    EXPECT_TRUE (sounds()) << "latched";
}

TEST_F (SlideSynthEditor, TakesTheSpaceBarFromTheMomentItsWindowOpens)
{
    // The test above calls the editor itself; this one goes through the window's peer, which hands
    // the key to whatever has the focus. Hence the wait for the focus first: without it the key
    // could end up elsewhere.
    auto& window = *editor->getTopLevelComponent();
    ASSERT_TRUE (eventually ([&] { return editor->hasKeyboardFocus (false); }));

    // As the window manager hands a key to the window that has the focus.
    EXPECT_TRUE (window.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_EQ (key ("GATE (HOLD SPACE)").getState(), juce::Button::buttonDown);
    EXPECT_TRUE (sounds());
}

TEST_F (InstrumentEditors, EachThatPlaysFromTheKeysTakesThemWhenItsWindowOpens)
{
    for (const auto type : { InstrumentType::monoSynth, InstrumentType::polySynth, InstrumentType::stageKeyboard,
                             InstrumentType::reedPiano, InstrumentType::tinePiano, InstrumentType::rhythmMachine,
                             InstrumentType::arpSeq, InstrumentType::strumPlate })
    {
        // The arpeggiator would first ask where its notes go, and the question would rightly have the keys.
        entry = engine.rack.createBuiltInInstrument (type);
        // Has to be set before the window is shown, which is why this test doesn't use open: that
        // creates the instrument and shows its window in one go.
        entry->arpRoutePrompted = true;
        auto& window = dynamic_cast<InternalInstrumentWindow&> (*InternalInstrumentWindow::show (processor, entry));

        // The false asks for the focus of the editor itself, so a child that holds it would not
        // pass.
        EXPECT_TRUE (eventually ([&] { return window.getEditor().hasKeyboardFocus (false); })) << (int) type;
        closeAllToolWindows();
    }
}

TEST_F (SlideSynthEditor, ThePerformanceKeyboardPlaysTheSameSlideAndClosesWithTheEditor)
{
    click (*editor, "KBD");
    auto* window = editor->getPerformanceWindow();
    ASSERT_NE (window, nullptr);

    // A second click must neither close the window nor make another, so the pointer stays the
    // same.
    click (*editor, "KBD");
    EXPECT_EQ (editor->getPerformanceWindow(), window) << "one window for each editor";

    auto& content = window->getContent();
    // The slide reaches the engine at once, while the editor's own knob learns of it from the
    // engine and needs the message loop.
    content.slideSlider.setValue (72.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (synth().params.slidePitch.get(), 72.0f);
    auto& slide = *controlsOf (*editor).at ("SLIDE");
    EXPECT_TRUE (runMessagesUntil ([&] { return std::abs (shown (slide) - 72.0) < 1.0e-3; }));

    click (*editor, "TOUCH");
    EXPECT_TRUE (runMessagesUntil ([&] { return content.touchButton.getToggleState(); }));

    // The window's key has to work the gate as the panel's does, closing when the pointer is
    // merely over it.
    content.onButton.setState (juce::Button::buttonDown);
    EXPECT_TRUE (sounds());
    content.onButton.setState (juce::Button::buttonOver);
    EXPECT_FALSE (sounds());

    // Kept as a SafePointer because the window is expected to be deleted below, after which the
    // plain pointer can't be looked at.
    const juce::Component::SafePointer<juce::Component> open (window);
    closeAllToolWindows();
    EXPECT_EQ (open.getComponent(), nullptr);
}

TEST_F (InstrumentEditors, AnEditorAtRestDrawsNothing)
{
    // Rotary sliders are painted through their look, so counting its calls shows which repaints
    // reach the knobs without touching the editor's code. The drawing itself is passed on to the
    // base.
    struct CountingLook : juce::LookAndFeel_V4
    {
        void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position, float start,
                               float end, juce::Slider& knob) override
        {
            ++knobsDrawn;
            LookAndFeel_V4::drawRotarySlider (g, x, y, width, height, position, start, end, knob);
        }

        int knobsDrawn = 0;
    } look;

    // The value must differ from the one the control has on opening; otherwise nothing would need
    // to be drawn and the later wait would fail.
    const std::tuple<InstrumentType, const char*, float> cases[] {
        { InstrumentType::monoSynth, "CUTOFF", 5000.0f },
        { InstrumentType::slideSynth, "CUTOFF", 5000.0f },
        { InstrumentType::rhythmMachine, "V_3", 0.2f },
        { InstrumentType::reedPiano, "VOL", 1.5f },
    };

    for (const auto& [type, changed, value] : cases)
    {
        auto& editor = open (type);
        editor.setLookAndFeel (&look);

        // A new window's first pictures may come late on a busy machine; after them it must fall quiet.
        const auto fallsQuiet = [&]
        {
            // A pass ends at the first knob drawn, or reports quiet once 400 ms go by without one.
            // An editor that keeps drawing uses up the eight passes, 3.2 seconds at the most, and
            // fails.
            for (int attempt = 0; attempt < 8; ++attempt)
            {
                look.knobsDrawn = 0;

                if (! runMessagesUntil ([&] { return look.knobsDrawn > 0; }, std::chrono::milliseconds (400)))
                    return true;
            }

            return false;
        };
        EXPECT_TRUE (fallsQuiet()) << (int) type;

        // Sets the engine's control and not the knob, so the drawing shows that the editor noticed
        // the change by itself.
        entry->engine->getControls().findByLearnId (changed)->set (value);
        EXPECT_TRUE (runMessagesUntil ([&] { return look.knobsDrawn > 0; })) << "a change is drawn";

        // The look is a local of this test and must not stay in use by an editor that could
        // outlast it.
        editor.setLookAndFeel (nullptr);
        closeAllToolWindows();
    }
}

TEST_F (InstrumentEditors, OpenOnlyForInstrumentsThatHaveAnEditorAndCloseWithTheirEntry)
{
    EXPECT_EQ (InternalInstrumentWindow::show (processor, nullptr), nullptr);
    EXPECT_EQ (InternalInstrumentWindow::makeEditor (processor, std::make_shared<InstrumentPlugin>()), nullptr)
        << "a hosted plug-in has its own editor";

    // open returns the editor, so this watches the editor inside the window. Showing the same
    // entry again must lead to that very editor.
    const juce::Component::SafePointer<juce::Component> window (&open (InstrumentType::monoSynth));
    EXPECT_EQ (
        &dynamic_cast<InternalInstrumentWindow&> (*InternalInstrumentWindow::show (processor, entry)).getEditor(),
        window.getComponent());

    // The instrument just opened is in the last slot. The fixture's entry still shares ownership
    // of it, so the editor has to close because of the removal and can't wait for the instrument
    // to be destroyed.
    engine.rack.removeInstrumentSlot ((int) engine.rack.instruments.instrumentSlots.size() - 1);
    EXPECT_EQ (window.getComponent(), nullptr);
}

TEST_F (InstrumentEditors, ClickingAControlWhileLearningArmsItsInstrumentTarget)
{
    auto& editor = open (InstrumentType::monoSynth);
    auto& cutoff = *controlsOf (editor).at ("CUTOFF");
    auto& learnButton = controlNamed<juce::TextButton> (editor, "MIDI LEARN");

    learnButton.triggerClick();
    runPendingMessages();
    EXPECT_FALSE (engine.midi.learn.isArmed()) << "nothing is armed before a control is picked";

    auto* pane = descendantsOf<MidiGlassPane> (editor).at (0);
    ASSERT_TRUE (pane->isVisible());

    // A point 8 pixels above the knob's top left corner: for a knob at (200, 100) that is (200,
    // 92). It is in the editor's coordinates yet given to the pane, so the pane has to start at
    // the editor's origin.
    const auto onCaption =
        editor.getLocalArea (&cutoff, cutoff.getLocalBounds()).getTopLeft().toFloat() - juce::Point (0.0f, 8.0f);
    pane->mouseDown (mouseEventOn (*pane, onCaption, {}));
    EXPECT_FALSE (engine.midi.learn.isArmed()) << "a caption is not a control";

    // Clicks land on the pane, which lies over the controls while learning and must work out from
    // the position which one is meant.
    const auto clickOn = [&] (juce::Component& target)
    {
        pane->mouseDown (
            mouseEventOn (*pane, editor.getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat(), {}));
    };

    // A slider's value box is a Label among its children, so the pane has to tell it from the knob
    // around it.
    clickOn (*descendantsOf<juce::Label> (cutoff).at (0));
    EXPECT_FALSE (engine.midi.learn.isArmed()) << "a knob's value box is for typing";

    clickOn (cutoff);
    EXPECT_TRUE (engine.midi.learn.isArmed());
    EXPECT_EQ (engine.midi.learn.getTarget(), "INST_1_CUTOFF");

    // A combo box also shows its text in a Label, and its centre lies on it. The rule that turns
    // away a knob's value box must therefore not apply to a list.
    clickOn (*controlsOf (editor).at ("LFOTARGET"));
    EXPECT_EQ (engine.midi.learn.getTarget(), "INST_1_LFOTARGET") << "a list is learned through its own label";

    // Leaving the learn mode must also drop the target picked last, or the next controller moved
    // would still be bound to it.
    learnButton.triggerClick();
    runPendingMessages();
    EXPECT_FALSE (engine.midi.learn.isArmed());
    EXPECT_FALSE (pane->isVisible());
}

TEST_F (InstrumentEditors, TheKeyboardAddsItsHeightAndStaysForTheNextEditor)
{
    auto& editor = open (InstrumentType::monoSynth);
    click (editor, "KBD");

    EXPECT_TRUE (instrumentKeyboardShown);
    EXPECT_EQ (editor.getHeight(), 555 + EmbeddedInstrumentKeyboard::height);
    EXPECT_EQ (descendantsOf<EmbeddedInstrumentKeyboard> (editor).size(), 1u);

    // The keyboard is still shown at this point. The next editor must take its height from the
    // shared flag, which the fixture's destructor clears for later tests.
    closeAllToolWindows();
    EXPECT_EQ (open (InstrumentType::monoSynth).getHeight(), 555 + EmbeddedInstrumentKeyboard::height);
}

TEST_F (InstrumentEditors, TheirWindowsGrowAndShrinkByTheKeyboardAlone)
{
    for (const auto& [type, width, height] :
         { std::tuple { InstrumentType::monoSynth, 1100, 555 }, { InstrumentType::stageKeyboard, 1350, 480 } })
    {
        auto& editor = open (type);
        auto& window = *editor.getTopLevelComponent();
        // Measures the window and not the editor, and after its bounds have settled, as a window
        // manager may apply a new size late.
        const auto sizeOnceSettled = [&]
        {
            const auto bounds = settledBounds (window);
            return std::pair (bounds.getWidth(), bounds.getHeight());
        };

        EXPECT_EQ (sizeOnceSettled(), std::pair (width, height));
        click (editor, "KBD");
        EXPECT_EQ (sizeOnceSettled(), std::pair (width, height + EmbeddedInstrumentKeyboard::height));
        click (editor, "KBD");
        EXPECT_EQ (sizeOnceSettled(), std::pair (width, height));
        // The second click has hidden the keyboard again, so the next type opens at its plain
        // height.
        closeAllToolWindows();
    }
}

TEST_F (InstrumentEditors, TheComputerKeysPlayTheEditedInstrument)
{
    // The other instrument takes slot 0 and the notes are aimed at it, so the edited one lands in
    // slot 1. Playing from the editor must move the target there.
    engine.rack.createBuiltInInstrument (InstrumentType::polySynth);
    engine.rack.instruments.noteTargetSlot = 0;
    instrumentKeyboardShown = true;
    auto& editor = open (InstrumentType::monoSynth);

    EXPECT_TRUE (editor.keyPressed (juce::KeyPress ('a')));
    EXPECT_EQ (engine.rack.instruments.noteTargetSlot.get(), 1);
    EXPECT_TRUE (engine.rack.instruments.keyboardState.isNoteOn (1, 60));

    // The release of the held key would go to whatever has the focus next, so losing the focus has
    // to end the note.
    editor.focusLost (juce::Component::focusChangedDirectly);
    EXPECT_FALSE (engine.rack.instruments.keyboardState.isNoteOn (1, 60));

    // The result tells whether the editor used the key up: true stops it here, false lets it
    // travel on.
    appShortcutsEnabled = false;
    EXPECT_TRUE (editor.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey))) << "swallowed";
    appShortcutsEnabled = true;
    EXPECT_FALSE (editor.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey))) << "passed to the shortcuts";
    appShortcutsEnabled = false;
}
} // namespace
} // namespace corvan
