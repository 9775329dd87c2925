/*
 * Drives one channel strip of the console against the real processor and checks what clicks, knobs
 * and menu choices do to parameters, groups, automation and tape. Input goes in as synthesised
 * mouse events; results are read back from the engine, or from captions, pixels and the meter
 * after a tick(). The tests lean on the engine starting with eight tracks, counted from 0, so
 * index 2 is the third. Menus and alerts stay open between two steps, so a step that opens one has
 * to be followed by the step that answers it before another is opened.
 */
#include "console/Desk.h"
#include "console/strip/TrackMenu.h"
#include "harness/Allocations.h"

namespace corvan::test
{
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

// The strip is a member of the derived class, so it is destroyed before the machine it refers to
// and before ~Desk() clears the default look.
class StripOfTrack3 : public Desk
{
protected:
    static constexpr int track = 2;

    StripOfTrack3() { strip->setSize (68, 1020); }

    juce::Button& key (const juce::String& name) { return controlNamed<juce::Button> (*strip, name); }
    StripMeter& meter() { return *descendantsOf<StripMeter> (*strip).front(); }
    ChannelFader& fader() { return *descendantsOf<ChannelFader> (*strip).front(); }

    // The mouse event itself carries only the left button. The modifiers are seen through the
    // global currentModifiers, which is put back when the helper returns, so a click that acted
    // later, from a message, would miss them.
    void clickWith (juce::ModifierKeys keys, const juce::String& name)
    {
        const HeldKeys held (juce::ModifierKeys::currentModifiers, keys);
        pressAndRelease (key (name));
    }

    // Changes the value between press and release, as a drag does, with listeners called before
    // setValue() returns. The clock moves on by a second per call, so that two turns in a row
    // can't be taken for a double press.
    void turn (const juce::String& name, double value)
    {
        auto& knob = controlNamed<juce::Slider> (*strip, name);
        const auto event = mouseEventOn (knob, {}, leftButton, now += juce::RelativeTime (1.0));

        knob.mouseDown (event);
        knob.setValue (value, juce::sendNotificationSync);
        knob.mouseUp (event);
    }

    // The menu on screen isn't searched by text. The same menu is built a second time to find the
    // item's id, and the open one is then closed with that id. Both builds must see the same
    // groups, or the id could belong to another item.
    void chooseFromTrackMenu (const juce::String& text)
    {
        meter().mouseDown (mouseEventOn (meter(), {}, rightButton));
        chooseItem (idOfItem (makeTrackMenu (engine.groups, track), text));
    }

    auto muted()
    {
        return tracksWhere ([&] (int t) { return parameters.track (t).mute.isOn(); });
    }
    auto armed()
    {
        return tracksWhere ([&] (int t) { return engine.reel.track (t).isArmed(); });
    }

    // Optional, so that a test can destroy the strip while a menu or alert is open or the fader is
    // held.
    std::optional<ChannelStripComponent> strip { std::in_place, track, machine.processor };
    juce::Time now;
};

TEST_F (StripOfTrack3, MixesWhatIsOnItsTrack)
{
    machine.makeTapeIdeal();
    machine.putOnTape (track, sine (1000.0, 1.0, machine.sampleRate, 0.1f));

    // Each call plays the tape again, so a reading reflects the controls as they stand at that
    // moment.
    const auto level = [&] (int side) { return rmsOf (channelOf (machine.playFrom (0.2, 0.5), side)); };
    const auto atUnity = level (0);

    fader().setValue (fader().getValueFromText ("-6"), juce::sendNotificationSync);
    EXPECT_NEAR (decibels (level (0) / atUnity), -6.0, 0.1);

    turn ("PAN", 1.0);
    EXPECT_LT (level (0), atUnity / 100.0);
    // The fader is still at -6 dB, a factor of about 0.501, so a limit of one half leaves the
    // right side almost no room to lose level through panning.
    EXPECT_GT (level (1), atUnity / 2.0);

    click (*strip, "MUTE");
    EXPECT_LT (level (1), atUnity / 100.0);
}

TEST_F (StripOfTrack3, CarriesKnobsToItsGroupAsFarAsTheLinksAllow)
{
    // groupOf() switches off the links for pan, EQ and mute, so a send that still reaches track 4
    // is shared without one of them. Member 20 lies beyond the eight tracks and must not turn up
    // in the results.
    const auto group = groupOf ({ 2, 4, 20 });
    const auto panned = [&] { return tracksWhere ([&] (int t) { return parameters.track (t).pan.get() > 0.4f; }); };
    const auto sending = [&]
    { return tracksWhere ([&] (int t) { return parameters.track (t).aux1Send.get() > 0.4f; }); };

    turn ("PAN", 0.5);
    turn ("AUX 1", 0.5);
    EXPECT_THAT (panned(), ElementsAre (2));
    EXPECT_THAT (sending(), ElementsAre (2, 4));

    engine.groups.setLinked (group, GroupLink::eqTrim, true);
    turn ("FREQ", 3000.0);
    click (*strip, "PRINT EQ");
    EXPECT_NEAR (parameters.track (4).eqMidHz.get(), 3000.0f, 1.0f);
    EXPECT_TRUE (parameters.track (4).eqPreTape.isOn());

    // With the group disabled, the send on track 4 keeps its 0.5 while the strip's own goes to 0.
    engine.groups.setGroupEnabled (group, false);
    turn ("AUX 1", 0.0);
    EXPECT_THAT (sending(), ElementsAre (4));
}

TEST_F (StripOfTrack3, FollowsAChangeFromElsewhereWithoutPassingItOn)
{
    const auto group = groupOf ({ 2, 4 });
    engine.groups.setLinked (group, GroupLink::muteSolo, true);

    // Written straight to the parameters, not through the strip. The key has to follow, but
    // neither the group nor the waveform selection may react, although the mute link is on.
    parameters.track (track).mute.setOn (true);
    parameters.track (track).aux1Send.set (0.5f);

    EXPECT_TRUE (key ("MUTE").getToggleState());
    EXPECT_THAT (muted(), ElementsAre (2));
    EXPECT_EQ (parameters.track (4).aux1Send.get(), 0.0f);
    EXPECT_EQ (machine.processor.view.waveformTrackIndex, 0);

    // Mute is already on, so the first click turns it off and the second on again, this time for
    // the group as well.
    click (*strip, "MUTE");
    click (*strip, "MUTE");
    EXPECT_THAT (muted(), ElementsAre (2, 4));
    EXPECT_EQ (machine.processor.view.waveformTrackIndex, track);
}

TEST_F (StripOfTrack3, ArmsItsGroupAndWithAModifierActsOnEveryTrack)
{
    groupOf ({ 2, 4 });

    click (*strip, "R");
    click (*strip, "MUTE");
    EXPECT_THAT (armed(), ElementsAre (2, 4));
    EXPECT_THAT (muted(), ElementsAre (2));

    // Takes the mute off first, so that the Alt click starts from an unmuted track and has to
    // switch all eight on.
    click (*strip, "MUTE");
    clickWith (juce::ModifierKeys::altModifier, "MUTE");
    EXPECT_THAT (muted(), SizeIs (8));

    clickWith (juce::ModifierKeys::ctrlModifier, "R");
    EXPECT_THAT (armed(), IsEmpty());
    clickWith (juce::ModifierKeys::altModifier, "R");
    EXPECT_THAT (armed(), SizeIs (8));
}

TEST_F (StripOfTrack3, SelectsAWaveformOnlyWhenAskedToAndForATrackThatExists)
{
    parameters.autoWave.setOn (false);
    click (*strip, "INS");
    EXPECT_EQ (machine.processor.view.waveformTrackIndex, 0);

    parameters.autoWave.setOn (true);
    // Index 12 is past the eight tracks, so neither a press on the strip nor the arm key may have
    // an effect, even with autoWave on.
    strip->bindToTrack (12);
    strip->mouseDown (mouseEventOn (*strip, {}, leftButton));
    click (*strip, "R");
    EXPECT_EQ (machine.processor.view.waveformTrackIndex, 0);
    EXPECT_THAT (armed(), IsEmpty());
}

// A touch has to end whichever way the hold ends: by release, by binding the strip to another
// track, or by destroying the strip. With Ctrl held, the press doesn't begin a touch at all.
TEST_F (StripOfTrack3, TouchesItsLaneExactlyWhileTheFaderIsHeld)
{
    const auto press = [&]
    { fader().mouseDown (mouseEventOn (fader(), {}, leftButton, now += juce::RelativeTime (1.0))); };
    const auto release = [&] { fader().mouseUp (mouseEventOn (fader(), {}, {})); };
    const auto touched = [&] { return tracksWhere ([&] (int t) { return engine.automation.isTouched (t); }); };

    press();
    EXPECT_THAT (touched(), ElementsAre (track));
    // Pressing without dragging must leave the volume at unity.
    EXPECT_NEAR (parameters.track (track).volume.get(), 1.0f, 0.001f);
    release();
    EXPECT_THAT (touched(), IsEmpty());

    {
        const HeldKeys held (juce::ModifierKeys::currentModifiers, juce::ModifierKeys::ctrlModifier);
        press();
        EXPECT_THAT (touched(), IsEmpty());
        release();
    }

    press();
    // The old lane is let go, and lane 5 isn't touched in its place although the button is still
    // down. The release that follows then has no touch left to end.
    strip->bindToTrack (5);
    EXPECT_THAT (touched(), IsEmpty());
    release();

    press();
    // Comes last, because press and release reach the fader through the strip.
    strip.reset();
    EXPECT_THAT (touched(), IsEmpty());
}

TEST_F (StripOfTrack3, SetsTheAutomationModeOfItsGroup)
{
    groupOf ({ 2, 4 });
    // Cleared after the group is set up, so that the dirty mark checked below comes from the menu
    // choice.
    engine.changes.clear();

    pressAndRelease (key ("AUTO"));
    chooseItem (5);

    const auto writes = [&] (int t) { return engine.automation.getAutomationMode (t) == AutomationMode::write; };
    EXPECT_THAT (tracksWhere (writes), ElementsAre (2, 4));
    EXPECT_EQ (key ("AUTO").getButtonText(), "WRT");
    EXPECT_TRUE (engine.changes.isDirty());
}

TEST_F (StripOfTrack3, ShowsTheEngineInLowCpuModeToo)
{
    parameters.lightGui.setOn (true);
    auto& lamp = *descendantsOf<RecordLamp> (*strip).front();
    const auto unlit = pixelOf (lamp, 6, 6);

    engine.reel.track (track).setArmed (true);
    engine.transport.setTransportState (TransportState::record);
    engine.routing.tracks[track].inputSource = 1;
    engine.rack.addBuiltInInsert (EffectType::reverb, { SlotKind::trackInsert, track });
    parameters.track (track).monitorTape.setOn (true);
    // The state above was set in the engine, not through the strip. A single tick has to show it,
    // even though the meter pace in low-CPU mode takes a reading only on some ticks.
    strip->tick();

    EXPECT_TRUE (key ("R").getToggleState());
    EXPECT_GT (pixelOf (lamp, 6, 6).getRed(), unlit.getRed() + 150);
    EXPECT_EQ (key ("MON").getButtonText(), "T");
    EXPECT_EQ (key ("I/O").getButtonText(), "IN 2");
    EXPECT_EQ (key ("INS").findColour (juce::TextButton::buttonColourId), juce::Colour (0xff849c82));
}

TEST_F (StripOfTrack3, TicksAtRestWithoutTouchingTheHeapAndShowsAChangeAtTheNextTick)
{
    const auto tickFor = [&] (int ticks)
    {
        return heapCallsIn (
            [&]
            {
                for (int tick = 0; tick < ticks; ++tick)
                    strip->tick();
            });
    };

    // Two ticks run uncounted, so that anything the first ones allocate to catch up with the
    // engine doesn't spoil the count.
    tickFor (2);
    EXPECT_EQ (tickFor (30), 0);

    // The second case changes each shown value again, so a tick that updated a caption only once
    // would fail. The caption also serves as the track's name.
    for (const auto& [source, tape, caption, monitor] :
         { std::tuple { 1, true, "IN 2", "T" }, { 0, false, "IN 1", "IN" } })
    {
        engine.routing.tracks[track].inputSource = source;
        parameters.track (track).monitorTape.setOn (tape);
        parameters.setTrackName (track, caption);
        strip->tick();

        EXPECT_EQ (key ("I/O").getButtonText(), caption);
        EXPECT_EQ (key ("MON").getButtonText(), monitor);
        EXPECT_EQ (strip->nameLabel.getText(), caption);
    }
}

TEST_F (StripOfTrack3, DrawsItsUnityMarkUnlessTheSkinOnShowLeavesTicksOut)
{
    const auto skin = getSkinManager();
    ModernLookAndFeel minimal;

    // Each call sets the option before it draws, so it doesn't matter which of the two arguments
    // of isSame() is evaluated first; C++ leaves that order open.
    const auto picture = [&] (bool ticks)
    {
        skin->setOption (&SkinOptions::knobTicks, ticks);
        return strip->createComponentSnapshot (fader().getBounds().withWidth (fader().getWidth() / 2));
    };
    // Takes its size from the first image alone. That is enough because both are cut from the same
    // fader bounds.
    const auto isSame = [] (const juce::Image& first, const juce::Image& second)
    {
        for (int y = 0; y < first.getHeight(); ++y)
            for (int x = 0; x < first.getWidth(); ++x)
                if (first.getPixelAt (x, y) != second.getPixelAt (x, y))
                    return false;

        return true;
    };

    skin->setActive (true);
    EXPECT_FALSE (isSame (picture (true), picture (false)));

    juce::LookAndFeel::setDefaultLookAndFeel (&minimal);
    strip->sendLookAndFeelChange();
    EXPECT_TRUE (isSame (picture (true), picture (false)));

    // minimal dies at the end of this body, before the fixture does, so the default look must
    // point back to skinnedLook by then. The skin is set back by hand too, including knobTicks,
    // which the last picture() may have left on or off.
    juce::LookAndFeel::setDefaultLookAndFeel (&skinnedLook);
    strip.reset();
    skin->setActive (false);
    skin->setOption (&SkinOptions::knobTicks, true);
}

TEST_F (StripOfTrack3, LightsItsClipLampForNewClipsOnly)
{
    machine.processor.view.clipHoldMode = ClipHoldMode::untilCleared;
    // An amplitude of 4 is four times full scale, so the recording has to clip.
    machine.record (track, sine (440.0, 0.1, machine.sampleRate, 4.0f));
    parameters.track (track).monitorTape.setOn (false);

    strip->tick();
    EXPECT_TRUE (meter().getState().isClipLit());

    meter().mouseDown (mouseEventOn (meter(), {}, leftButton));
    EXPECT_FALSE (meter().getState().isClipLit());

    // Going to track 5 and back brings the old clips of track 2 into view again. A strip that
    // compared them with the count of the track shown before would take them for new ones.
    for (const auto shown : { 5, track })
    {
        strip->bindToTrack (shown);
        strip->tick();
        EXPECT_FALSE (meter().getState().isClipLit());
    }
}

TEST_F (StripOfTrack3, ErasesItsTrackOnlyOnceThatIsConfirmed)
{
    for (const auto filled : { track, 3 })
        machine.putOnTape (filled, sine (440.0, 0.1, machine.sampleRate));

    engine.reel.clearDirtyFlags();

    chooseFromTrackMenu ("Erase Track (Clear Audio)");
    answerAlert ("Cancel");
    EXPECT_GT (peakOf (machine.tapeOf (track, 0.0, 0.1)), 0.4f);

    chooseFromTrackMenu ("Erase Track (Clear Audio)");
    // The alert belongs to the track it was opened for. Binding the strip elsewhere before the
    // answer must not redirect the erasing to track 3, which was filled so that a mistake would
    // show.
    strip->bindToTrack (3);
    answerAlert ("ERASE");
    EXPECT_EQ (peakOf (machine.tapeOf (track, 0.0, 0.1)), 0.0f);
    EXPECT_GT (peakOf (machine.tapeOf (3, 0.0, 0.1)), 0.4f);
    EXPECT_TRUE (engine.reel.anyTrackDirty());
}

TEST_F (StripOfTrack3, ClearsItsAutomationAndMarksTheReelChanged)
{
    engine.automation.fillLane (track, std::array { 0.1f, 0.9f });
    engine.changes.clear();

    chooseFromTrackMenu ("Clear Automation");
    answerAlert ("CLEAR");

    EXPECT_FALSE (engine.automation.hasAutomationCurves());
    EXPECT_TRUE (engine.changes.isDirty());
}

TEST_F (StripOfTrack3, JoinsOneOfTheGroupsInUse)
{
    EXPECT_THAT (itemsOf (makeTrackMenu (engine.groups, track)), SizeIs (4));

    // The group has no members, so the menu gets an entry for it while the track is still outside.
    const auto group = groupOf ({});
    chooseFromTrackMenu ("Drums (Red)");
    EXPECT_EQ (engine.groups.getChannelGroup (track), group);
}

TEST_F (StripOfTrack3, DropsAnswersThatComeAfterItHasGone)
{
    machine.putOnTape (track, sine (440.0, 0.1, machine.sampleRate));
    chooseFromTrackMenu ("Erase Track (Clear Audio)");
    // The alert outlives the strip that opened it. Confirming it now must leave the tape as it is.
    strip.reset();
    answerAlert ("ERASE");
    EXPECT_GT (peakOf (machine.tapeOf (track, 0.0, 0.1)), 0.4f);

    // The same for the routing menu, on a new strip: the answer arrives after reset(), so the
    // source must equal the one noted here.
    const auto source = engine.routing.sourceOf (track);
    strip.emplace (track, machine.processor);
    pressAndRelease (key ("I/O"));
    strip.reset();
    chooseItem (300);
    EXPECT_EQ (engine.routing.sourceOf (track), source);
}
} // namespace corvan::test
