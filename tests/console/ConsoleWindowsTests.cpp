/*
 * Checks the views built around the strips: the console page with its banks and returns, the mixer
 * window, and the small windows for reordering and performance figures. Controls are looked up by
 * id or type in the live component tree, then operated with mouse events and menu answers. Ids on
 * the console's strips carry the track number counted from 1, while parameters and lanes count
 * from 0. Where a change reaches the view through messages, the test runs them before it looks.
 */
#include "console/Desk.h"
#include "console/MaskingTape.h"
#include "console/PerformanceWindow.h"
#include "console/TrackReorderWindow.h"
#include "console/mixer/FullMixerWindow.h"

namespace corvan::test
{
namespace
{
// Returns the first match and throws when there is none, so a caller never works on a missing
// control and the failure names the id.
template <typename Type>
Type& withId (const juce::Component& parent, const juce::String& id)
{
    for (auto* control : descendantsOf<Type> (parent))
        if (control->getComponentID() == id)
            return *control;

    throw std::runtime_error ("No control has the id " + id.toStdString());
}
} // namespace

class ConsolePage : public Desk
{
protected:
    ConsolePage() { console.setSize (760, 1020); }

    StudioConsoleComponent console { machine.processor };
    // Declared after console because it is filled from it. The pointers are taken once, so the
    // tests rely on paging to bind these same strips to other tracks instead of making new ones.
    std::vector<ChannelStripComponent*> strips = descendantsOf<ChannelStripComponent> (console);
};

TEST_F (ConsolePage, PagesThroughTheTracksWithoutChangingThem)
{
    setNumTracks (12);
    parameters.track (0).volume.set (0.25f);
    parameters.track (8).mute.setOn (true);
    parameters.setTrackName (8, "Tuba");
    // Flushing before clear() keeps the set-up's own changes out of the check. The second flush,
    // after paging, brings out any change that paging made.
    parameters.flush();
    engine.changes.clear();

    console.showTrackBank (8);
    runPendingMessages();
    parameters.flush();
    EXPECT_FALSE (engine.changes.isDirty());

    EXPECT_EQ (strips[0]->nameLabel.getText(), "Tuba");
    EXPECT_TRUE (withId<juce::Button> (*strips[0], "MUTE_9").getToggleState());
    // The bank begins at track 8 of twelve, so the fourth strip shows the last track, 11, and the
    // fifth has none.
    EXPECT_TRUE (strips[3]->isEnabled());
    EXPECT_FALSE (strips[4]->isEnabled());

    auto& fader = withId<juce::Slider> (*strips[0], "VOL_9");
    // Track 0 stands at 0.25, which would read -12.0 dB, so 0.0 dB shows that the fader took its
    // value from track 8.
    EXPECT_EQ (fader.getTextFromValue (fader.getValue()), "0.0 dB");

    fader.setValue (0.5, juce::sendNotificationSync);
    EXPECT_NEAR (parameters.track (8).volume.get(), 0.5f, 0.001f);
    EXPECT_NEAR (parameters.track (0).volume.get(), 0.25f, 0.001f);
}

TEST_F (ConsolePage, StoresATypedNameAndTabsToTheNext)
{
    toggleMaskingTape (parameters);
    console.refreshConsole();
    ASSERT_TRUE (strips[0]->nameLabel.isVisible());

    auto& first = strips[0]->nameLabel;
    first.showEditor();
    first.getCurrentTextEditor()->setText ("Kick", false);
    // A refresh in the middle of typing must neither close the editor nor replace its text.
    console.refreshConsole();
    // No strip comes before the first, so tabbing back has nowhere to go and the edit goes on.
    first.onTab (-1);
    runPendingMessages();
    ASSERT_TRUE (first.isBeingEdited());

    first.onTab (1);
    runPendingMessages();
    EXPECT_EQ (parameters.getTrackName (0), "Kick");
    EXPECT_TRUE (strips[1]->nameLabel.isBeingEdited());
}

// The second return belongs to lane 25. Lane 24 is checked as well, so that a mix-up of
// neighbouring lanes would show.
TEST_F (ConsolePage, AutomatesEachReturnOnItsOwnLane)
{
    pressAndRelease (*descendantsOf<AutomationKey> (console)[1]);
    chooseItem (3);

    auto& fader = withId<juce::Slider> (console, "AUX2_RETURN");
    fader.mouseDown (mouseEventOn (fader, {}, leftButton));
    EXPECT_EQ (engine.automation.getAutomationMode (25), AutomationMode::touch);
    EXPECT_TRUE (engine.automation.isTouched (25));
    EXPECT_FALSE (engine.automation.isTouched (24));
    fader.mouseUp (mouseEventOn (fader, {}, {}));
}

TEST_F (ConsolePage, ShowsAClipOfTheMixUntilTheMeterIsPressed)
{
    auto& meter = *descendantsOf<MasterMeter> (console).front();
    // Pins the meter's place, because the pixels below are given in console coordinates: (149, 49)
    // is (134, 19) inside the meter.
    EXPECT_EQ (meter.getBounds().toString(), "15 30 150 175");

    machine.putOnTape (0, sine (440.0, 1.0, machine.sampleRate, 0.9f));
    // A tape peak of 0.9 times 4 gives up to 3.6, well over full scale.
    parameters.masterVolume.set (4.0f);
    machine.playFrom (0.3, 0.3);
    meter.tick();
    EXPECT_GT (pixelOf (console, 149, 49).getRed(), 250);
    EXPECT_EQ (pixelOf (console, 37, 100), juce::Colours::red);

    meter.mouseDown (mouseEventOn (meter, {}, leftButton));
    EXPECT_EQ (pixelOf (console, 149, 49), juce::Colour (0xff330000));
    EXPECT_EQ (engine.masterMeters.heldPeak[0], 0.0f);
}

class Mixer : public Desk
{
protected:
    // Looked up anew on each call, because the set of strips changes with the number of tracks.
    // The slot must have been raised first.
    auto strips() { return descendantsOf<ChannelStripComponent> (*slot.get()); }
    MixerContent& content() { return *descendantsOf<MixerContent> (*slot.get()).front(); }

    /** As the framework does it: first the component, then those who listen to it. */
    void rightClick (juce::Component& target)
    {
        const auto event = mouseEventOn (target, {}, rightButton);
        target.mouseDown (event);
        content().mouseDown (event);
    }

    ToolWindowSlot<FullMixerWindow> slot;
};

TEST_F (Mixer, KeepsOneStripForEachTrack)
{
    slot.raise (machine.processor);
    EXPECT_EQ (strips().size(), 8u);

    setNumTracks (3);
    EXPECT_TRUE (runMessagesUntil ([&] { return strips().size() == 3; }));
}

TEST_F (Mixer, OpensOneMenuForAClickOnAMeter)
{
    slot.raise (machine.processor);
    rightClick (*descendantsOf<ChannelFader> (content()).front());
    EXPECT_EQ (numOpenMenus(), 0);

    // The press reaches the meter and then the content listening to it, and the two together may
    // open just one menu.
    rightClick (*descendantsOf<StripMeter> (content()).front());
    EXPECT_EQ (numOpenMenus(), 1);
}

TEST_F (Mixer, ReopensAsItWasClosedAndRunsTheTransport)
{
    // Choosing items 1 and 3 switches both settings, and choosing them once more switches them
    // back. The strip is fetched for each click, so no reference is carried over from before a
    // choice.
    const auto flipTransportAndStyle = [&]
    {
        for (const auto item : { 1, 3 })
        {
            rightClick (*strips().front());
            chooseItem (item);
        }
    };

    slot.raise (machine.processor);
    flipTransportAndStyle();
    slot.close();
    slot.raise (machine.processor);

    EXPECT_NE (minimalLookOf (*strips().front()), nullptr);
    EXPECT_TRUE (descendantsOf<TransportBar> (content()).front()->isVisible());

    click (content(), "PLAY");
    EXPECT_TRUE (engine.status.is (TransportState::play));

    flipTransportAndStyle();
    EXPECT_EQ (minimalLookOf (*strips().front()), nullptr);
}

using SmallWindows = Desk;

TEST_F (SmallWindows, DroppingOneTrackOnAnotherSwapsThem)
{
    machine.putOnTape (0, sine (440.0, 0.1, machine.sampleRate));
    parameters.setTrackName (0, "Kick");

    TrackReorderWindow window (engine);
    // The rows' ids are track indices counted from 0. The cast to a reference throws if the row
    // takes no drops, and itemDropped() is called directly, without a drag.
    auto& target = dynamic_cast<juce::DragAndDropTarget&> (withId<juce::Component> (window, "3"));
    target.itemDropped ({ "ReorderRow", &withId<juce::Component> (window, "0"), {} });

    EXPECT_EQ (parameters.getTrackName (3), "Kick");
    EXPECT_GT (peakOf (machine.tapeOf (3, 0.0, 0.1)), 0.4f);
}

TEST_F (SmallWindows, PerformanceFiguresCountTapeAndDevicesButNotTheReturnsOwnEffects)
{
    engine.rack.createBuiltInInstrument (InstrumentType::monoSynth);
    engine.rack.addBuiltInInsert (EffectType::reverb, { SlotKind::masterInsert });

    // The count of 2 stands for the synth and the reverb added here; the effects of the returns
    // are left out.
    const auto figures = PerformanceFigures::of (machine.processor);
    EXPECT_EQ (figures.memory, "DAW Memory Footprint: ~878.9 MB");
    EXPECT_EQ (figures.plugins, "Active Plugins/Synths: 2");
    EXPECT_EQ (figures.format, "Session: 8 Tracks  |  48.0kHz / 256 smp");
}
} // namespace corvan::test
