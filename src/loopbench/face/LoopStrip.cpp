/*
 * Follows the loop on the strip of tape and turns the mouse into trimming, defect painting and
 * reel warble. Each tick() takes a Shown of all that is visible and compares it with the last one,
 * to choose between no repaint, a few small areas and a full redraw(). The mouse methods share one
 * state: a trim drag or a held reel begins in mouseDown(), is steered by mouseDrag() and ends in
 * mouseUp(). The trim, brush and reel logic lives in the parts, not here.
 */
#include "loopbench/face/LoopStrip.h"

namespace corvan
{
namespace
{
// Radians at speed 1. With a tick of 33 ms that is about 7.6 radians a second, a little over one
// turn.
constexpr float reelStepPerTick = 0.25f;
constexpr int reelReach = 4;

/** How far the drawing of the play head reaches either side of it. */
constexpr int headReach = 5;

enum TrimMenuItem
{
    // Not 0, which the menu returns when it is dismissed without a choice.
    resetTrimItem = 1
};
} // namespace

LoopStrip::LoopStrip (BenchParts& benchParts) : parts (benchParts)
{
    setOpaque (false);
    parts.trim.updateTapeViewPeaks();
}

void LoopStrip::setPalette (const BenchPalette& newPalette)
{
    palette = newPalette;
    redraw();
}

void LoopStrip::redraw()
{
    // A plain repaint() would show the cached window as it was; it is enough only for what is
    // drawn over that window.
    still.clear();
    repaint();
}

void LoopStrip::resized()
{
    // The area goes first, because the inner area used for painting and hit tests comes from the
    // trim.
    parts.trim.setTapeArea (getLocalBounds());
    parts.trim.updateTapeViewPeaks();
}

std::array<juce::Point<float>, 2> LoopStrip::getReelCentres() const
{
    const auto middle = (float) getHeight() / 2.0f;
    return { juce::Point { 34.0f, middle }, juce::Point { (float) getWidth() - 34.0f, middle } };
}

float LoopStrip::getReelRadius() const
{
    // A strip 116 high gives (116 - 52) / 2 = 32, held to 30; one 92 high gives 20, and at 52 or
    // less the reels vanish.
    return std::min ((float) std::max (getHeight() - 52, 0) / 2.0f, 30.0f);
}

LoopStrip::Shown LoopStrip::capture() const
{
    const auto& state = parts.state;
    const auto& trim = parts.trim;

    Shown now;
    now.transport = (int) state.getTransport();
    now.loopLength = state.loopLength;
    now.capturing = state.isCapturing();
    now.trimmable = trim.canTrim() && ! parts.keys.isCountInPending();
    now.dragging = trim.isDragging();
    now.hoveredHandle = hoveredHandle;
    now.heldReel = parts.reel.getHeldReel();
    // Must match the sum in paintWear(), or the wear on show would not follow its changes. An age
    // of 8 alone is full wear.
    now.wear = std::clamp (state.getDefects().wear + state.age * 0.125f, 0.0f, 1.0f);
    now.reelAngle = reelAngle;
    // One sum covers both maps, so a new revision of either one counts as a change.
    now.defectRevisions = state.getDefects().getMap (0).getRevision() + state.getDefects().getMap (1).getRevision();
    now.left = trim.getPeaks (0);
    now.right = trim.getPeaks (1);

    if (now.transport != 0)
    {
        const auto inner = getInnerArea().toFloat();
        const auto length = (double) std::max (now.loopLength, 1);
        auto share = state.getPosition() / length;

        // With a snapshot the strip shows the whole clip, so the head counts from the clip's
        // start: position 300 with an applied start of 200 is sample 500 of the clip.
        if (trim.hasSnapshot())
            share = (state.getPosition() + trim.getAppliedTrimStart()) / std::max (trim.getClipLength(), 1);

        now.headX = juce::roundToInt (inner.getX() + inner.getWidth() * (float) std::clamp (share, 0.0, 1.0));
    }

    return now;
}

void LoopStrip::tick()
{
    const auto& state = parts.state;

    if (state.getTransport() != LoopTransport::stop)
        reelAngle += (state.reverse ? -reelStepPerTick : reelStepPerTick) * state.speed;

    // Before capture(), so that what the trim does in its tick is shown now and not one tick late.
    parts.trim.tick();

    auto now = capture();

    if (now == shown)
        return;

    // A rolling loop only moves its head and turns its reels, which are small parts of the strip to draw again.
    auto moved = now;
    // With the head and angle made equal, any difference left is in something that needs the full
    // redraw.
    moved.headX = shown.headX;
    moved.reelAngle = shown.reelAngle;

    if (moved == shown)
    {
        // Both places are repainted, the old one to wipe the head and the new one to draw it.
        for (const auto x : { shown.headX, now.headX })
            if (x >= 0)
                repaint (x - headReach, 0, 2 * headReach, getHeight());

        if (! juce::approximatelyEqual (now.reelAngle, shown.reelAngle))
            for (const auto& centre : getReelCentres())
                repaint (juce::Rectangle<float> (2.0f * getReelRadius(), 2.0f * getReelRadius())
                             .withCentre (centre)
                             .expanded (3.0f)
                             .toNearestInt());
    }
    else
    {
        redraw();
    }

    // paintPlayHead() and paintTrim() read this. The repaints above only mark areas, so the
    // painting that follows finds the new values.
    shown = std::move (now);
}

juce::String LoopStrip::getTooltip()
{
    const auto mouse = getMouseXYRelative();

    if (parts.trim.hitTestTrim (mouse) != LoopTrim::noHandle)
        return "Drag to trim the loop from this end. Nothing is thrown away, so you can always drag it back out. "
               "Right-click the tape to put it back to full.";

    for (const auto& centre : getReelCentres())
        if (centre.getDistanceFrom (mouse.toFloat()) <= getReelRadius() + (float) reelReach)
            return "Drag a reel to warble the tape speed by hand, like nudging a real one. While you are recording, "
                   "the wobble goes onto the loop.";

    return {};
}

void LoopStrip::mouseDown (const juce::MouseEvent& event)
{
    auto& trim = parts.trim;
    const auto point = event.getPosition();

    // The order of these tests decides who gets a press: the menu, a trim bracket, the brush, then
    // a reel. A right press where the menu does not apply goes on to the others.
    if (event.mods.isPopupMenu() && getInnerArea().contains (point) && trim.canTrim())
        return showTrimMenu();

    if (const auto handle = trim.hitTestTrim (point); handle != LoopTrim::noHandle)
    {
        trim.beginTrimDrag (handle);
        setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
        // The press counts as the first step of the drag, so the bracket goes to the mouse even if
        // it never moves.
        return mouseDrag (event);
    }

    if (parts.brush.isChosen() && getInnerArea().contains (point))
    {
        parts.brush.paintAt (point, getInnerArea(), trim.getClipLength(), trim.getAppliedTrimStart());
        return redraw();
    }

    if (parts.reel.grab (point, getReelCentres(), getReelRadius()))
        redraw();
}

void LoopStrip::mouseDrag (const juce::MouseEvent& event)
{
    auto& trim = parts.trim;

    if (trim.isDragging())
    {
        trim.dragTrim (event.x);
        return redraw();
    }

    // Asked before the brush, so a reel that is held keeps the drag even when the mouse crosses
    // the window.
    if (parts.reel.getHeldReel() != ReelHand::noReel)
        return parts.reel.drag (event.getPosition());

    if (parts.brush.isChosen() && getInnerArea().contains (event.getPosition()))
    {
        parts.brush.paintAt (event.getPosition(), getInnerArea(), trim.getClipLength(), trim.getAppliedTrimStart());
        redraw();
    }
}

void LoopStrip::mouseUp (const juce::MouseEvent& event)
{
    auto& trim = parts.trim;

    if (trim.isDragging())
    {
        trim.endTrimDrag();
        // No mouseMove() comes during a drag, so the cursor and the lit bracket are brought up to
        // date here.
        followCursor (event.getPosition());
        redraw();
    }

    if (parts.reel.getHeldReel() != ReelHand::noReel)
    {
        parts.reel.release();
        redraw();
    }
}

void LoopStrip::mouseMove (const juce::MouseEvent& event)
{
    followCursor (event.getPosition());
}

void LoopStrip::mouseExit (const juce::MouseEvent&)
{
    if (hoveredHandle != LoopTrim::noHandle)
    {
        hoveredHandle = LoopTrim::noHandle;
        redraw();
    }
}

void LoopStrip::followCursor (juce::Point<int> point)
{
    const auto handle = parts.trim.hitTestTrim (point);

    if (handle == hoveredHandle)
        return;

    hoveredHandle = handle;
    setMouseCursor (handle != LoopTrim::noHandle ? juce::MouseCursor::LeftRightResizeCursor
                                                 : juce::MouseCursor::NormalCursor);
    repaint();
}

void LoopStrip::showTrimMenu()
{
    juce::PopupMenu menu;
    menu.addItem (resetTrimItem, "Reset Trim (use full clip)", parts.trim.mayResetTrim());
    menu.showMenuAsync (juce::PopupMenu::Options(),
                        [safe = juce::Component::SafePointer (this)] (int chosen)
                        {
                            if (safe == nullptr || chosen != resetTrimItem)
                                return;

                            safe->parts.trim.resetTrim();
                            safe->redraw();
                        });
}
} // namespace corvan
