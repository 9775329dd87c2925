/*
 * Drives a whole face on a working machine and reads the outcome from the engine, the parameters
 * and the controls. The tests press keys, move the reels and arms through DeckGestures and send
 * MIDI. Here run lets time pass in the engine, and face.follow then brings the display up to date
 * for the time it is given. Key clicks pass through the message loop, so messages must run before
 * their effect is read. Commands that the face sends to its receiver are not carried out but
 * collected in commandsRun.
 */
#include "app/face/Face.h"

#include "appearance/skins/FactorySkins.h"
#include "console/page/StudioConsoleComponent.h"
#include "harness/Allocations.h"
#include "harness/EveryLook.h"
#include "harness/Legibility.h"
#include "harness/Machine.h"
#include "harness/Messages.h"
#include "harness/Views.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using Point = juce::Point<float>;
constexpr auto deck = geometry::skinnedDeck;

/** Takes the place of a component's buffer, to hear of every repaint inside it. */
struct RepaintLog : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    bool invalidateAll() override { return invalidate ({ geometry::canvasWidth, geometry::canvasHeight }); }

    // Returning true lets JUCE pass the repaint on as usual; false would end it here.
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        return true;
    }

    juce::RectangleList<int> areas;
};

// The members depend on their order: looks refers to editor, face to looks, and hand to plan. They
// are destroyed in reverse, so the face is gone before the editor that holds it.
struct MachineFace : testing::Test, Machine, CommandReceiver
{
    MachineFace()
    {
        editor.setSize (geometry::canvasWidth, geometry::canvasHeight);
        // JUCE ignores repaints of a component that is not visible, and a RepaintLog on the editor
        // would stay empty.
        editor.setVisible (true);
        editor.addAndMakeVisible (face);
        face.setBounds (editor.getLocalBounds());
        face.layOut (FaceVariant::skinned);
        face.follow (0);
    }

    void handleMainMenuResult (int commandId, int) override { commandsRun.push_back (commandId); }

    template <typename Type = juce::Button>
    Type& control (const juce::String& id)
    {
        // The search covers the direct children of the canvas, so the id must belong to one of
        // them. The cast to a reference throws if the control is of another type than the caller
        // asked for.
        return dynamic_cast<Type&> (*face.getCanvas().findChildWithID (id));
    }

    void pressKey (const juce::String& id)
    {
        // triggerClick merely posts a message; the click happens while the messages run.
        control (id).triggerClick();
        runPendingMessages();
    }

    void pickForLearning (juce::Component& target)
    {
        // The glass pane takes the mouse in place of the controls while learning. So the press
        // goes to the pane, at the spot where the centre of the target lies in the pane's own
        // coordinates.
        auto& pane = *descendantsOf<MidiGlassPane> (face).front();
        const auto place = pane.getLocalPoint (&target, target.getLocalBounds().getCentre().toFloat());
        pane.mouseDown (mouseEventOn (pane, place, juce::ModifierKeys::leftButtonModifier));
    }

    void moveController (int number)
    {
        // The event has to pass through the engine before the poll can find it. Controller 20 on
        // channel 1 is known to the MIDI map as 1020.
        send (juce::MidiMessage::controllerEvent (1, number, 10));
        run (0.01);
        engine.midi.learn.pollMidiLearn();
    }

    juce::Component editor;
    FaceLooks looks { editor, engine.settings, false };
    Face face { processor, looks, *this, false };
    std::vector<int> commandsRun;

    const FacePlan plan = planFace (FaceVariant::skinned, { geometry::canvasWidth, geometry::canvasHeight }, {});
    DeckGestures hand { engine, plan };
};
} // namespace

TEST_F (MachineFace, RepaintsNothingAtRestAndOnlyTheDeckAndCounterWhilePlaying)
{
    // The editor takes ownership and deletes the log, so the plain pointer is good for as long as
    // the editor keeps it.
    auto* log = new RepaintLog();
    editor.setCachedComponentImage (log);

    const auto repaintedOnceSettled = [&]
    {
        // The first look sees the counter leap, as if the tape were being wound.
        run (4.0);
        face.follow (0);
        face.follow (0);
        log->areas.clear();

        // 30 steps of 41 ms play about 1.2 seconds of tape, so the time shown changes at least
        // once and the counter has to appear among the repaints.
        for (juce::uint32 tick = 0; tick < 30; ++tick)
        {
            run (0.041);
            face.follow (41 * tick);
        }

        return log->areas;
    };

    pressKey ("play_button");
    auto playing = repaintedOnceSettled();
    EXPECT_TRUE (playing.containsPoint (deck.supplyReel().toInt()));

    // With the moving parts taken away, what remains must have exactly the bounds of the counter;
    // a lamp or a knob repainted elsewhere would widen them.
    playing.subtract (DeckPainter::areaOfMovingParts (deck));
    EXPECT_EQ (playing.getBounds(), plan.controls.counter);

    // The light display leaves the reels still, so the counter is all that is repainted even
    // though the tape runs.
    parameters.lightGui.setOn (true);
    EXPECT_EQ (repaintedOnceSettled().getBounds(), plan.controls.counter);

    parameters.lightGui.setOn (false);
    pressKey ("stop_button");
    EXPECT_TRUE (repaintedOnceSettled().isEmpty());
}

TEST_F (MachineFace, FollowsTheMachineAtRestWithoutTouchingTheHeapAndShowsAChangeAtOnce)
{
    const auto labels = descendantsOf<juce::Label> (face.getCanvas());
    // The counter is recognised by its bounds, which the face must take unchanged from the plan.
    auto& counter = **std::ranges::find (labels, plan.controls.counter, &juce::Component::getBounds);
    const auto followFor = [&] (juce::uint32 ticks)
    {
        return heapCallsIn (
            [&]
            {
                for (juce::uint32 tick = 0; tick < ticks; ++tick)
                    face.follow (41 * tick);
            });
    };

    // The first looks may allocate while they fill in texts and states; the count that matters
    // begins after them.
    followFor (2);
    EXPECT_EQ (followFor (30), 0);

    // 65.5 seconds read as 01:05, since the fraction is dropped. One look has to show both this
    // and the new format.
    engine.reel.locateAllTracks (65.5);
    parameters.format.set (3.0f);
    followFor (1);
    EXPECT_EQ (counter.getText(), "01:05");
    EXPECT_EQ (control (parameters.format.getId()).getButtonText(), "CASSETTE");

    // A typed time stays while it is typed, and the counter shows the tape again afterwards.
    counter.showEditor();
    followFor (1);
    counter.hideEditor (true);
    // The tape has not moved since the last look. A follow that compared only tape times would
    // find nothing new and leave 12:34 standing.
    counter.setText ("12:34", juce::dontSendNotification);
    followFor (1);
    EXPECT_EQ (counter.getText(), "01:05");
}

TEST_F (MachineFace, WindsOnlyWhileAMomentaryKeyIsHeld)
{
    parameters.momentaryTransport.setOn (true);
    auto& rewind = control ("rew_button");

    rewind.setState (juce::Button::buttonDown);
    EXPECT_TRUE (engine.status.is (TransportState::rewind));
    rewind.setState (juce::Button::buttonOver);
    // Letting go of a button also clicks it. With momentary keys that click must not start the
    // winding again, so it is sent by hand after the release.
    rewind.onClick();
    EXPECT_TRUE (engine.status.is (TransportState::stop));

    // As from the computer's keyboard: the lamp that lights and the pointer that leaves do not let go of it.
    engine.transport.setTransportState (TransportState::rewind);
    face.follow (0);
    rewind.setState (juce::Button::buttonNormal);
    EXPECT_TRUE (rewind.getToggleState());
    EXPECT_TRUE (engine.status.is (TransportState::rewind));
}

TEST_F (MachineFace, SoundOnSoundClosesTheHeadGapAndPunchesOutButLeavesALoadAlone)
{
    pressKey ("SOUND_ON_SOUND");
    EXPECT_EQ (parameters.headGapMs.get(), 0.0f);

    engine.reel.track (0).setArmed (true);
    engine.transport.setTransportState (TransportState::record);
    // Switching off during a recording falls back to playing, and the tracks stay armed for the
    // next take.
    pressKey ("SOUND_ON_SOUND");
    EXPECT_TRUE (engine.status.is (TransportState::play));
    EXPECT_TRUE (engine.reel.anyTrackArmed());

    stop();
    // The reel is saved with a gap of 300 and the switch on, a pair that pressing the key would
    // not produce, as it sets the gap to 0. Loading turns the switch on again, and the saved gap
    // must survive that.
    parameters.soundOnSound.setOn (true);
    parameters.headGapMs.set (300.0f);
    ASSERT_TRUE (processor.session.saveReelAs ("Echoes").wasOk());
    parameters.soundOnSound.setOn (false);
    ASSERT_TRUE (processor.session.loadSlot (ReelSaveSlot::main).wasOk());
    runPendingMessages();

    EXPECT_TRUE (control ("SOUND_ON_SOUND").getToggleState());
    EXPECT_EQ (parameters.headGapMs.get(), 300.0f);
}

TEST_F (MachineFace, PunchKeyArmsAutoPunchAndEndsBothKinds)
{
    pressKey ("AUTO_PUNCH");
    EXPECT_TRUE (parameters.autoPunch.isOn());

    // Both kinds are now on at once. One press has to end them together and close the settings
    // that the first press opened.
    parameters.punchIn.setOn (true);
    pressKey ("AUTO_PUNCH");
    EXPECT_FALSE (parameters.isPunchMode());
    EXPECT_EQ (commandsRun, (std::vector<int> { command::punchSettings, command::closePunchSettings }));
}

TEST_F (MachineFace, FormatAndTrackBankGoRound)
{
    for (auto caption : { "CASSETTE", "1\" MSTR", "1/2\" STD", "1/4\" HOME" })
    {
        pressKey ("FORMAT");
        face.follow (0);
        EXPECT_EQ (control ("FORMAT").getButtonText(), caption);
    }

    // Twelve tracks make one full bank of eight and a short one of four, whose caption ends at 12.
    // The second click wraps to the first bank.
    ASSERT_TRUE (engine.reel.setNumTracks (12));

    for (auto caption : { "TRACKS 9-12", "TRACKS 1-8" })
    {
        face.desk.trackBankButton.onClick();
        EXPECT_EQ (face.desk.trackBankButton.getButtonText(), caption);
    }
}

TEST_F (MachineFace, AHandBrakesAndSpinsTheReelsAndPullsTheArm)
{
    // The brake grows with the distance from the middle of the reel: 30 / 85 = 0.35. At 200 it
    // would pass 2, but it is limited to 1.
    hand.press (deck.supplyReel().translated (30, 0), 0);
    EXPECT_FLOAT_EQ (engine.status.reelBrake, 30.0f / 85.0f);
    hand.drag (deck.supplyReel().translated (0, 200));
    EXPECT_EQ (engine.status.reelBrake, 1.0f);
    hand.release();
    EXPECT_EQ (engine.status.reelBrake, 0.0f);

    // A clockwise turn of 0.1 radians, on each side of the reel, wherever the angle may wrap.
    for (auto start : { -0.05f, 1.52f, 3.09f, 4.66f })
    {
        const auto rim = [] (float angle)
        { return deck.takeupReel() + Point (std::cos (angle), std::sin (angle)) * 60.0f; };

        pressKey ("play_button");
        hand.press (rim (start), 0);
        hand.drag (rim (start + 0.1f));
        EXPECT_TRUE (engine.status.is (TransportState::heldByHand));
        EXPECT_NEAR (engine.status.scrubVelocity, -4.0, 0.01);
        // The tape was playing before the hand took hold, yet letting go stops it and does not
        // resume.
        hand.release();
        EXPECT_TRUE (engine.status.is (TransportState::stop) && ! engine.status.tapeHeldByHand);
    }

    hand.press (deck.leftArmPivot().translated (-34, 61), 5000);
    // The hand goes far beyond the reach of the arm, and the angle stops at 0.6.
    hand.drag (deck.leftArmPivot().translated (-400, 0));
    EXPECT_TRUE (parameters.armGrabbed.isOn());
    EXPECT_NEAR (parameters.armAngle.get(), 0.6, 1e-5);
    hand.release();
    EXPECT_FALSE (parameters.armGrabbed.isOn());
}

TEST_F (MachineFace, ADoubleClickOnTheBareDeckReversesTheTapeOnce)
{
    // Each press carries its own time in milliseconds, so the pace of the clicks does not depend
    // on how fast the test runs.
    const auto clickAt = [this] (Point place, std::initializer_list<int> times)
    {
        for (auto ms : times)
        {
            hand.press (place, ms);
            hand.release();
        }

        return parameters.reverse.isOn();
    };

    EXPECT_FALSE (clickAt (deck.supplyReel(), { 0, 100 }));
    EXPECT_FALSE (clickAt (deck.centre, { 1000, 1100 }));
    // 450 ms between two clicks are too long, while the 350 ms below are short enough.
    EXPECT_FALSE (clickAt (deck.capstan(), { 2000, 2450 }));
    // The third click follows the second by 100 ms. If those two counted as another pair, the tape
    // would be reversed back and the result would be false.
    EXPECT_TRUE (clickAt (deck.capstan(), { 4000, 4350, 4450 }));
}

TEST_F (MachineFace, LearnsTheControlThatWasPickedLast)
{
    face.learn.setLearning (true);
    pickForLearning (control ("play_button"));
    pickForLearning (control<juce::Slider> ("VARISPEED"));
    // The track bank key cannot be learned, so picking it leaves VARISPEED waiting for a
    // controller.
    pickForLearning (face.desk.trackBankButton);
    moveController (20);

    EXPECT_EQ (engine.midi.map.getTargetsOf (1020), juce::StringArray ("VARISPEED"));
    // Picking the play key must not press it as well.
    EXPECT_TRUE (engine.status.is (TransportState::stop));

    pickForLearning (control ("play_button"));
    // The learn key still works through the pane: it ends learning and drops the pick of the play
    // key.
    pickForLearning (face.learn.midiLearnButton);
    EXPECT_FALSE (engine.midi.learn.isArmed() || face.learn.midiLearnButton.getToggleState());
}

TEST_F (MachineFace, AsksBeforeAControllerGetsASecondJob)
{
    const std::pair<const char*, juce::StringArray> cases[] { { "Open MIDI Map", { "WOW" } },
                                                              { "Keep Both", { "WOW", "AGE" } },
                                                              { "Replace", { "AGE" } } };
    face.learn.setLearning (true);

    for (const auto& [answer, targets] : cases)
    {
        // Every round starts from WOW alone, whatever the answer before it left in the map.
        engine.midi.map.replaceMidiBinding (1020, "WOW");
        pickForLearning (control<juce::Slider> ("AGE"));
        moveController (20);

        ASSERT_NE (openAlert(), nullptr);
        EXPECT_EQ (openAlert()->getProperties()["bodyText"].toString(),
                   juce::String::fromUTF8 ("Ch 1  \xc2\xb7  CC 20 is already mapped to:\n   Wow\n\n"
                                           "You are now mapping it to:\n   Tape Age / Stickiness\n\n"
                                           "Keeping both means one control does two things at once."));

        answerAlert (answer);
        EXPECT_EQ (engine.midi.map.getTargetsOf (1020), targets) << answer;
    }

    // Opening the map is the one answer that sends a command, and it leaves the old assignment as
    // it was.
    EXPECT_EQ (commandsRun, std::vector<int> { command::midiMap });
}

TEST_F (MachineFace, TheSectionNamesReadOnTheChassisOfEverySkin)
{
    installFactorySkins();
    // This local hides the fixture's member of the same name, which is of another type.
    Looks looks;

    for (const auto* name : { "Fenwick", "Fenwick Zoom", "Garrow", "Halden", "Wexley 16" })
    {
        useLook (name, looks);
        face.layOut (FaceVariant::skinned);
        runPendingMessages();

        const auto& console = *descendantsOf<StudioConsoleComponent> (face).at (0);
        const auto& meter = *descendantsOf<MasterMeter> (face).at (0);
        const auto& instruments = controlNamed<juce::Component> (face, "INSTRUMENTS");
        // The whole face is drawn, so each text is judged against the chassis that really lies
        // behind it. The areas below are in the coordinates of their own component and are
        // converted before they are measured.
        const auto image = face.createComponentSnapshot (face.getLocalBounds());

        const std::array<std::tuple<const char*, const juce::Component*, juce::Rectangle<int>>, 3> places { {
            { "MASTER OUTPUT", &console, { 15, 8, 130, 20 } },
            { "PEAK", &meter, { meter.getWidth() - 30, 3, 30, 10 } },
            { "INSTRUMENTS", &instruments, instruments.getLocalBounds() },
        } };

        for (const auto& [what, component, area] : places)
            EXPECT_GE (legibilityIn (image, face.getLocalArea (component, area)), 4.5) << name << ": " << what;
    }
}
} // namespace corvan::test
