/*
 * Tests the splice window from the mouse inwards. SpliceMouse feeds SpliceGestures and a
 * SpliceView directly, without a component, and checks the selection, the tape and the visible
 * range on the bench. The later tests use the real component or its window, and press its keys and
 * buttons. Both use the fixture's 10.5-second tape, so a pixel position can be turned into a
 * sample by hand.
 */
#include "SpliceFixture.h"
#include "harness/Views.h"
#include "tools/splice/CollageComponent.h"
#include "tools/splice/CollageWindow.h"

namespace corvan::test
{
namespace
{
using testing::ElementsAre;

/** The main strip shows a hundredth of a second in each pixel, from x = 10 on. */
struct SpliceMouse : SpliceFixture
{
    // The strip is 1050 pixels wide for 10.5 seconds, so x = 110 is one second and x = 310 three.
    // The update comes after the layout, so that the view is worked out for this size.
    SpliceMouse()
    {
        view.layout = SpliceLayout::forSize (1070, 680);
        view.update();
    }

    juce::Point<int> onTape (int x) const { return { x, view.layout.mainStrip.getCentreY() }; }
    juce::Point<int> onReelB (int x) const { return { x, view.layout.reelBStrip.getCentreY() }; }
    juce::Point<int> belowTape (int x, int depth) const { return { x, view.layout.mainStrip.getBottom() + depth }; }

    void stroke (juce::Point<int> from, juce::Point<int> to)
    {
        gestures.press (from);
        gestures.drag (to);
        gestures.release (to);
    }

    SpliceBench bench { engine };
    SpliceView view { bench };
    SpliceGestures gestures { bench, view };
};

TEST_F (SpliceMouse, TheHandLocatesMovesAndLiftsOutByHowFarItGoes)
{
    bench.cutSpliceAt (second);
    bench.cutSpliceAt (3 * second);

    // Four pixels select the piece under the hand but leave the play head alone.
    stroke (onTape (110 + 5), onTape (110 + 1));
    EXPECT_EQ (bench.getRegion(), SpliceBench::Range (second, 3 * second));
    EXPECT_EQ (engine.reel.getPositionSamples(), 0.0);

    // Two pixels still count as a click, which locates to the place where the button went down, x
    // = 210 or two seconds.
    stroke (onTape (210), onTape (212));
    EXPECT_NEAR (engine.reel.getPositionSamples(), 2 * second, 1.0);

    // Up to 12 pixels below the strip the piece is still being moved. Dropped at x = 20, near the
    // start of the tape, it goes in front of the first piece.
    stroke (onTape (210), belowTape (20, 12));
    EXPECT_THAT (lengths(), ElementsAre (2 * second, second, used - 3 * second));

    // One pixel lower it is lifted out. x = 100 is inside the two-second piece that is now first.
    stroke (onTape (100), belowTape (105, 13));
    EXPECT_THAT (lengths(), ElementsAre (second, used - 3 * second));
}

TEST_F (SpliceMouse, APieceIsLetGoWhenTheTapeChangesUnderTheHand)
{
    bench.cutSpliceAt (second);
    gestures.press (onTape (500));
    gestures.drag (belowTape (600, 50));

    // The tape changes while the button is held, so the piece picked up may no longer be what it
    // was. The release must not lift it out.
    machine.putOnTape (2, ramp (1, second), 20.0);
    bench.followEngine();
    const auto before = tapes();
    gestures.release (belowTape (600, 50));

    EXPECT_TRUE (tapes() == before);
}

TEST_F (SpliceMouse, DraggingMarksARegionAndClickingCuesReelB)
{
    bench.setTool (SpliceTool::select);
    // The drag ends left of the strip and is held to the start of the tape. 525 pixels of 441
    // samples are 231525, half the used length.
    stroke (onTape (535), onTape (-40));
    EXPECT_EQ (bench.getRegion(), SpliceBench::Range (0, used / 2));

    // With no Reel B loaded its strip ignores the mouse and the main tape stays in hand.
    stroke (onReelB (10), onReelB (535));
    EXPECT_EQ (bench.focus, SpliceBench::Focus::mainTape);

    ASSERT_TRUE (bench.loadReelB (writeReelB()).wasOk());
    // The two seconds of Reel B fill the same 1050 pixels, so x = 535 is one second. The drag past
    // the strip stops at the end of the reel.
    stroke (onReelB (535), onReelB (2000));
    EXPECT_EQ (bench.getReelBRegion(), SpliceBench::Range (second, 2 * second));

    // Two pixels are a click here as well: it takes Reel B in hand, clears its region and cues it
    // where the button went down.
    stroke (onReelB (535), onReelB (537));
    EXPECT_TRUE (bench.isReelBInHand());
    EXPECT_TRUE (bench.getReelBRegion().isEmpty());
    EXPECT_EQ (bench.getReelBPosition(), second);
}

TEST_F (SpliceMouse, ZoomHoldsThePlaceUnderTheMouseAndScrollingStaysOnTheTape)
{
    // More turns than the zoom has room for, so it ends at its closest, a 500th of the row. x =
    // 310 still shows three seconds, as it did before.
    for (int turn = 0; turn < 60; ++turn)
        gestures.turnWheel (onTape (310), 0.0f, 0.2f);

    EXPECT_NEAR (view.viewport.getShown().getLength(), used / 500.0, 1.0e-6);
    EXPECT_NEAR (view.getMainScale().sampleAt (310.0f), 3 * second, 0.01);

    // A large sideways movement scrolls instead of zooming, and stops at the end of the tape in
    // either direction.
    gestures.turnWheel (onTape (310), 1000.0f, 0.2f);
    EXPECT_EQ (view.viewport.getShown().getStart(), 0.0);

    gestures.turnWheel (onTape (310), -1000.0f, 0.2f);
    EXPECT_NEAR (view.viewport.getShown().getEnd(), used, 1.0e-6);

    // Far beyond zooming out fully, which stops at the whole row.
    gestures.zoomAt (onTape (310), 1.0e-6);
    EXPECT_EQ (view.viewport.getShown(), juce::Range<double> (0.0, used));
}

TEST_F (SpliceMouse, TheMixIsTheEnvelopeOfTheTracksAndFollowsAnEdit)
{
    machine.putOnTape (2, Tape (second, 0.5f), 2.0);
    machine.putOnTape (3, Tape (second, 0.25f), 2.0);
    bench.followEngine();

    EXPECT_TRUE (view.update());
    // Nothing has changed since the call before, so there is nothing to work out again.
    EXPECT_FALSE (view.update());
    // Column 250 is 2.5 seconds, where all four tracks have sound. The outline spans their highest
    // and lowest values, 0.5 and about -0.15, and does not add them up.
    EXPECT_EQ (view.getMainOutline()[250].getEnd(), 0.5f);
    EXPECT_NEAR (view.getMainOutline()[250].getStart(), mark (-7 * second / 2), 0.001);

    // Shows the fourth track alone. Reversing the first ten seconds takes its sound from 2 to 3
    // seconds over to 7 to 8, from column 250 to column 750.
    view.viewTrack = 3;
    bench.selectRegion ({ 0, 10 * second });
    bench.reverse();
    view.update();
    EXPECT_EQ (view.getMainOutline()[250].getEnd(), 0.0f);
    EXPECT_EQ (view.getMainOutline()[750].getEnd(), 0.25f);
}

TEST (SpliceRuler, StepsWidenWithTheViewAndLeaveRoomForLabels)
{
    // Between 2.4 and 2.5 seconds the step doubles. In 1220 pixels, 20 of 240 seconds are 102
    // pixels apart, 40 of 600 are 81 and 160 of 3600 are 54.
    for (const auto& [shown, step] :
         { std::pair { 2.4, 0.5 }, { 2.5, 1.0 }, { 240.0, 20.0 }, { 600.0, 40.0 }, { 3600.0, 160.0 } })
        EXPECT_EQ (spliceRulerStepSeconds (shown, 1220), step) << shown;
}

using SpliceWindow = SpliceFixture;

TEST_F (SpliceWindow, NothingOverlapsAtTheSmallestSize)
{
    CollageComponent component (engine);
    component.setSize (820, 460);

    const auto layout = SpliceLayout::forSize (820, 460);
    // Starts with the painted areas, and each control is added once it has been checked, so every
    // pair of visible controls is compared once.
    juce::RectangleList<int> taken;

    for (const auto area : { layout.mainStrip, layout.reelBStrip, layout.status, layout.timeBox, layout.bannerRow })
        taken.add (area);

    EXPECT_LE (layout.reelBStrip.getBottom(), layout.bottomPanel.getY());

    for (const auto* control : component.getChildren())
    {
        // Hidden controls may share their place with visible ones.
        if (! control->isVisible())
            continue;

        EXPECT_GE (control->getWidth(), 30) << control->getName();
        EXPECT_TRUE (layout.bounds.contains (control->getBounds())) << control->getName();
        EXPECT_FALSE (taken.intersectsRectangle (control->getBounds())) << control->getName();
        taken.add (control->getBounds());
    }
}

TEST_F (SpliceWindow, ScrambleAsksForARegionAndThenFollowsItsControls)
{
    CollageComponent component (engine);
    component.setSize (1070, 680);
    controlNamed<juce::Slider> (component, "Pieces").setValue (5.0);
    controlNamed<juce::Slider> (component, "Chaos").setValue (1.0);

    // Flip and Varispeed are switched before scrambling so that the chips keep the default
    // direction and speed, as expected below. SCRAMBLE has no region yet and lights SELECT
    // instead.
    for (const auto* key : { "Flip", "Varispeed", "Clean", "SCRAMBLE" })
        click (component, key);

    EXPECT_TRUE (controlNamed<juce::Button> (component, "SELECT").getToggleState());
    component.mouseDown (mouseEventOn (component, { 10.0f, 200.0f }, {}));
    component.mouseDrag (mouseEventOn (component, { 535.0f, 200.0f }, {}));
    component.mouseUp (mouseEventOn (component, { 535.0f, 200.0f }, {}));
    click (component, "SCRAMBLE");

    // The drag selected half of the row, 231525 samples, which makes five chips of 46305 each. The
    // other half stays one piece.
    const Segment chip { used / 10 };
    EXPECT_THAT (pieces, ElementsAre (chip, chip, chip, chip, chip, Segment { used / 2 }));
    EXPECT_TRUE (controlNamed<juce::Button> (component, "HAND").getToggleState());
}

TEST_F (SpliceWindow, PassesOnKeysAndKeepsItsMaterialButNotItsPreview)
{
    ToolWindowSlot<CollageWindow> slot;
    auto& window = slot.raise (machine.processor);
    // Looked up anew each time, as interfaceChanged rebuilds the content and a kept pointer would
    // be left dangling.
    const auto bench = [&] { return descendantsOf<CollageComponent> (window).front(); };

    // With shift held the key is not taken, so it can reach whoever handles it next. Space alone
    // starts the tape.
    EXPECT_FALSE (bench()->keyPressed ({ juce::KeyPress::spaceKey, juce::ModifierKeys::shiftModifier, ' ' }));
    EXPECT_TRUE (bench()->keyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_TRUE (engine.status.isRolling());

    bench()->reelBChosen (writeReelB());
    // The failed load raises an alert and must leave Voice.wav in place.
    bench()->reelBChosen (temporaryFolder().getChildFile ("Missing.wav"));
    answerAlert ("OK");

    click (window, "SCISSORS");
    window.interfaceChanged();
    // The tool starts again at the hand because it belongs to the rebuilt content, while Reel B is
    // held by the engine and survives.
    EXPECT_TRUE (controlNamed<juce::Button> (window, "HAND").getToggleState());
    EXPECT_EQ (engine.edits.source.getName(), "Voice.wav");

    engine.edits.source.startSourcePreview (0.0);
    slot.close();
    EXPECT_FALSE (engine.edits.source.isPreviewing());
}

TEST_F (SpliceWindow, LooksForReelBInTheLibraryFirst)
{
    ToolWindowSlot<CollageWindow> slot;
    auto& window = slot.raise (machine.processor);
    click (window, "Load Reel B");

    auto* chooser = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (chooser, nullptr);
    EXPECT_EQ (descendantsOf<juce::FileBrowserComponent> (*chooser).front()->getRoot().getFullPathName(),
               machine.processor.library.getLibraryFolder().getFullPathName());
    // Closes the dialog, which would otherwise stay modal after the test.
    chooser->exitModalState (0);
}
} // namespace
} // namespace corvan::test
