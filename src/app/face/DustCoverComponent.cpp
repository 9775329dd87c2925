/*
 * Slides the glass cover up and down over the deck and fades it on the way. One smoothed height
 * drives everything: its target says whether the cover counts as down, its current value sets
 * place and opacity, and a timer steps it until it arrives. Visibility follows from the same value
 * and from whether the cover is fitted, so it has to be updated after each change to either.
 */
#include "app/face/DustCoverComponent.h"

#include "appearance/geometry/FaceGeometry.h"

namespace corvan
{
namespace
{
// A full move takes 48 steps of 16 ms, about 0.77 seconds.
constexpr int stepsPerMove = 48, stepMs = 16;
constexpr int travel = 40;
} // namespace

DustCoverComponent::DustCoverComponent (juce::Component& canvas, bool startsDown) : height (startsDown ? 0.0f : 1.0f)
{
    height.reset (stepsPerMove);
    // Added hidden, so that a cover that starts up is never shown.
    canvas.addChildComponent (this);
    updateVisibility();
}

void DustCoverComponent::setFitted (bool shouldBeFitted)
{
    fitted = shouldBeFitted;
    updateVisibility();
}

void DustCoverComponent::moveTo (bool up)
{
    // Already there or on its way there: nothing restarts and nobody is told twice.
    if (up != isDown())
        return;

    height.setTargetValue (up ? 1.0f : 0.0f);
    // Shows a cover that is coming down before its first step.
    updateVisibility();
    startTimer (stepMs);

    // A lift is told once it has ended; one that is turned back half-way leaves the cover where it was.
    if (! up)
        juce::NullCheckedInvocation::invoke (onMoved, true);
}

void DustCoverComponent::timerCallback()
{
    height.getNextValue();
    // Reaches 40 units above the glass, since it is drawn up to that much higher while it moves.
    repaint (glassArea().withTrimmedTop (-travel));
    updateVisibility();

    if (height.isSmoothing())
        return;

    stopTimer();

    // Arriving at the bottom is not reported, because moveTo() told of it at the start.
    if (! isDown())
        juce::NullCheckedInvocation::invoke (onMoved, false);
}

juce::Rectangle<int> DustCoverComponent::glassArea() const
{
    return skin->replaces (SkinImageSlot::glassCover) ? getLocalBounds() : geometry::glassCoverArea;
}

void DustCoverComponent::paint (juce::Graphics& g)
{
    const auto render = [this] (juce::Graphics& layer)
    { drawLargePicture (layer, skin->imageInForce (SkinImageSlot::glassCover), getLocalBounds().toFloat()); };

    // Halfway up, at 0.5, the glass stands 20 units higher and is half transparent.
    g.addTransform (juce::AffineTransform::translation (0.0f, -travel * height.getCurrentValue()));
    glass.draw (g, glassArea().toFloat(), 1.0f - height.getCurrentValue(), render);
}

bool DustCoverComponent::hitTest (int x, int y)
{
    return geometry::glassCoverArea.withLeft (901).withTop (72).contains (x, y);
}

void DustCoverComponent::mouseDown (const juce::MouseEvent& event)
{
    // The second press of a double click doesn't lift the cover.
    if (! locked && ! event.mods.isRightButtonDown() && event.getNumberOfClicks() < 2)
        liftDustCover();
}
} // namespace corvan
