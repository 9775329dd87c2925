/*
 * Exercises the settings panel and its tabs against a Machine or a set of shortcut bindings.
 * Controls are found by type or caption and operated as a user would, and the effect is read back
 * from the engine, the parameters or the settings file. Lookups by index rely on the order in
 * which a tab adds its children. The last test needs a real desktop window with keyboard focus.
 */
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"
#include "platform/UserFolders.h"
#include "settings/panel/AudioTab.h"
#include "settings/panel/ClickTab.h"
#include "settings/panel/SettingsPanel.h"
#include "settings/panel/ShortcutsTab.h"
#include "settings/panel/SystemTab.h"
#include "support/XmlFiles.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
// Null as long as the settings file has not been written, which is how a test can show that
// nothing was stored.
std::unique_ptr<juce::XmlElement> globalSettings()
{
    return readXmlFile (settingsFolder().getChildFile ("global_settings.xml"), "SETTINGS");
}

TEST (SettingsPanel, HasItsFourTabsAndClosesThroughItsButton)
{
    Machine machine;
    ShortcutBindings shortcuts;
    auto closed = 0;

    SettingsPanel panel (machine.processor, shortcuts, { .close = [&] { ++closed; } }, SettingsPanel::metronomeTab);
    EXPECT_EQ (panel.getWidth(), 540);
    EXPECT_EQ (panel.getHeight(), 770);
    EXPECT_EQ (panel.getCurrentTab(), SettingsPanel::metronomeTab);

    auto& tabs = *descendantsOf<juce::TabbedComponent> (panel).front();
    EXPECT_EQ (tabs.getTabNames(), juce::StringArray ({ "AUDIO / MIDI", "METRONOME", "SYSTEM", "SHORTCUTS" }));

    click (panel, "CLOSE SETTINGS");
    EXPECT_EQ (closed, 1);
}

TEST (AudioTab, MovesTheTracksThatFollowTheMasterToTheNewPair)
{
    Machine machine;
    auto& routing = machine.engine.routing;
    auto moved = 0;
    AudioTab tab (machine.processor, [&] { ++moved; });

    EXPECT_TRUE (descendantsOf<juce::Label> (tab)[1]->getText().startsWith ("No Audio Device Open."));

    // Each bit of outMap is one output channel. Track 0 uses both channels of the master pair,
    // track 1 just the left one, and track 2 channels 5 and 6, away from the master.
    routing.tracks[0].outMap = 0b11;
    routing.tracks[1].outMap = 0b01;
    routing.tracks[2].outMap = 0b110000;
    // Starts from a clean state, so the dirty flag below can come only from the change of the
    // master pair.
    machine.engine.changes.clear();

    // The id is the left channel counted from one: 3 gives the zero-based channels 2 and 3, or
    // mask 0b1100. Track 0 moves along, track 1 ends up without outputs, and track 2 keeps its
    // own.
    tab.setMasterOutputPair (3);
    EXPECT_EQ (routing.tracks[0].outMap.get(), 0b1100u);
    EXPECT_EQ (routing.tracks[1].outMap.get(), 0u);
    EXPECT_EQ (routing.tracks[2].outMap.get(), 0b110000u);
    EXPECT_EQ (routing.masterL.get(), 2);
    EXPECT_EQ (routing.masterR.get(), 3);
    EXPECT_TRUE (machine.engine.changes.isDirty());
    EXPECT_EQ (moved, 1);

    // The id for having no stereo outputs is ignored, so the master pair stays as it was.
    tab.setMasterOutputPair (AudioTab::noStereoOutputs);
    EXPECT_EQ (routing.masterL.get(), 2);
}

TEST (ClickTab, TapsATempoFromTheLastFiveTapsOfASeries)
{
    Machine machine;
    ClickTab tab (machine.engine);

    struct Case
    {
        std::vector<juce::int64> taps;
        double bpm;
    };

    // Taps 500 ms apart give 60000 / 500 = 120, and 100 ms would give 600 but stops at 240. In the
    // third case the last five taps span 2000 ms over four gaps, again 500; counting the first tap
    // as well would give 100. In the last, the pause of 4400 ms starts a new series, leaving one
    // gap of 400 ms, or 150.
    for (const auto& [taps, bpm] :
         { Case { { 0, 500, 1000 }, 120.0 }, Case { { 0, 100, 200 }, 240.0 },
           Case { { 0, 1000, 1500, 2000, 2500, 3000 }, 120.0 }, Case { { 0, 600, 5000, 5400 }, 150.0 } })
    {
        // The tab remembers its taps from case to case, so the offset sets the cases far apart in
        // time. Going into the third case, the clock even runs backwards.
        for (const auto at : taps)
            tab.tapTempo (100000 * (juce::int64) bpm + at);

        EXPECT_NEAR (machine.engine.tempo.projectTempo.get(), bpm, 0.01) << bpm;
    }
}

TEST (ClickTab, KeepsANumeratorItDoesNotListAndAppliesTheMetre)
{
    Machine machine;
    machine.engine.metronome.setProjectTempo (100.0, 11, 4);

    ClickTab tab (machine.engine);
    auto boxes = descendantsOf<juce::ComboBox> (tab);
    // Id 0 means that nothing is selected, since 11 is not in the list. Changing the denominator
    // must then keep the 11 rather than take a numerator from the empty box.
    EXPECT_EQ (boxes[0]->getSelectedId(), 0);

    boxes[1]->setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (machine.engine.tempo.meterNumerator.get(), 11);
    EXPECT_EQ (machine.engine.tempo.meterDenominator.get(), 8);

    boxes[0]->setSelectedId (10, juce::sendNotificationSync);
    boxes[2]->setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (machine.engine.tempo.meterNumerator.get(), 12);
    EXPECT_EQ (machine.engine.metronome.getSubdivision(), ClickSubdivision::sixteenths);
    EXPECT_FALSE (machine.engine.reel.hasClickTrack());
}

TEST (SystemTab, WritesTheTransportKeysOnlyForTheTransportSwitches)
{
    Machine machine;
    SystemTab tab (machine.engine, {});

    // This switch comes first because the next one creates the settings file, after which its
    // absence could no longer be checked.
    click (tab, "DAW Sync Lock (Zero Drift)");
    EXPECT_TRUE (machine.parameters.find ("SYNC_LOCK")->isOn());
    EXPECT_EQ (globalSettings(), nullptr);

    click (tab, "Momentary Rewind/FFWD");
    EXPECT_TRUE (machine.parameters.momentaryTransport.isOn());

    const auto stored = globalSettings();
    ASSERT_NE (stored, nullptr);
    EXPECT_TRUE (stored->getBoolAttribute ("momentaryTransport"));
}

TEST (SystemTab, MeasuresTheDriverOnlyWhenTheUserAgrees)
{
    Machine machine;
    SystemTab tab (machine.engine, {});

    for (const auto* answer : { "CANCEL", "START" })
    {
        click (tab, "RUN AUTO-CALIBRATION");
        answerAlert (answer);
    }

    EXPECT_TRUE (machine.engine.offsetProbe.isMeasuring());
}

TEST (ShortcutsTab, BindsTheNextKeyToTheChosenActionAndResets)
{
    ShortcutBindings shortcuts;
    // Held by pointer so that the test can destroy the tab in the middle of a capture.
    auto tab = std::make_unique<ShortcutsTab> (shortcuts);
    const auto keys = descendantsOf<juce::TextButton> (*tab);
    // The buttons stand in the order of ShortcutAction, so an action's value is also its index.
    auto& rewind = *keys[(std::size_t) ShortcutAction::rewind];

    rewind.triggerClick();
    runPendingMessages();
    EXPECT_EQ (rewind.getButtonText(), "Press Key...");

    const juce::KeyPress shiftF5 (juce::KeyPress::F5Key, juce::ModifierKeys::shiftModifier, 0);
    EXPECT_TRUE (shortcuts.learn (shiftF5));
    EXPECT_EQ (shortcuts.getKeyOf (ShortcutAction::rewind), shiftF5);
    EXPECT_EQ (rewind.getButtonText(), shiftF5.getTextDescription());

    click (*tab, "Reset Defaults");
    // Rewind has no key by default, so it must be back among the 17; if it had kept Shift+F5, the
    // count would be 16.
    EXPECT_EQ (std::ranges::count_if (keys, [] (auto* key) { return key->getButtonText() == "None"; }), 17);

    keys[0]->triggerClick();
    runPendingMessages();
    // The capture must end with the tab, or the next key would be learned for a button that no
    // longer exists.
    tab.reset();
    EXPECT_FALSE (shortcuts.learn (shiftF5)) << "closing the tab ends the capture";
}

TEST (ShortcutsTab, LetsReturnThroughToTheFaceWhateverHadTheFocus)
{
    // Stands in for the face, whose key handler does the learning.
    struct Face : juce::Component
    {
        bool keyPressed (const juce::KeyPress& key) override { return shortcuts.learn (key); }
        ShortcutBindings shortcuts;
    } face;

    // Declared after the face, so the tab is destroyed while the bindings it refers to still
    // exist.
    ShortcutsTab tab (face.shortcuts);
    face.addAndMakeVisible (tab);
    face.setSize (500, 700);
    tab.setSize (500, 700);
    face.addToDesktop (0);
    face.setVisible (true);
    face.toFront (true);

    // The tests share one display, and another's window may hold its focus for a while.
    if (! runMessagesUntil ([&] { return face.getPeer()->isFocused(); }, std::chrono::seconds (10)))
        GTEST_SKIP() << "Another window kept the display's focus.";

    // The worst case for Return: a focused JUCE button treats that key as a click, so Reset
    // Defaults would swallow it unless the focus moved on.
    controlNamed<juce::Button> (tab, "Reset Defaults").grabKeyboardFocus();
    auto& playStop = *descendantsOf<juce::TextButton> (tab).front();
    const auto at = face.getLocalPoint (&playStop, playStop.getLocalBounds().getCentre()).toFloat();

    // The button held and then released makes one click. It goes through the window's peer, as a
    // real one does, so any change of focus that comes with a click happens too.
    for (const auto buttons : { juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), juce::ModifierKeys() })
        face.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, buttons,
                                          juce::MouseInputSource::defaultPressure, 0.0f,
                                          juce::Time::currentTimeMillis());

    ASSERT_EQ (playStop.getButtonText(), "Press Key...");
    face.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (face.shortcuts.getKeyOf (ShortcutAction::playStop), juce::KeyPress (juce::KeyPress::returnKey));
}
} // namespace
} // namespace corvan::test
