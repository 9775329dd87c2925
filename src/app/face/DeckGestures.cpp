/*
 * Turns presses, drags and releases on the deck into engine state. A press decides what is held,
 * trying the double click first, then the supply reel, the take-up reel and the arm. Drags act
 * only on the part that is held, and a release puts back what holding it had changed. Between
 * calls only the held part, the last spin angle and the time of the last press are kept.
 */
#include "app/face/DeckGestures.h"

#include "app/face/DeckPose.h"
#include "engine/Engine.h"

namespace corvan
{
namespace
{
constexpr auto reelReach = 90.0f;
constexpr int doubleClickMs = 400, formatDisplayMargin = 40;
constexpr auto speedPerRadian = 40.0f, armRadiansPerUnit = 0.0025f;

bool isWithinReach (juce::Point<float> place, juce::Point<float> reel)
{
    return place.getDistanceFrom (reel) < reelReach;
}
} // namespace

bool DeckGestures::isOnReel (Point place) const noexcept
{
    return isWithinReach (place, plan.deck.supplyReel()) || isWithinReach (place, plan.deck.takeupReel());
}

bool DeckGestures::isOnBareDeck (Point place) const noexcept
{
    return isOnDeck (place) && ! isOnReel (place)
           && ! plan.controls.formatDisplay.expanded (formatDisplayMargin).toFloat().contains (place);
}

bool DeckGestures::isOnArm (Point place) const noexcept
{
    // Only the arm angle matters here. The pose adds the splay at which the left arm rests, so the
    // test agrees with the painted arm.
    DeckPose pose;
    pose.armAngle = (float) engine.deck.getArmPosition();

    // Turns the place back by the arm's angle about its pivot, so that one upright box serves for
    // every swing. The box reaches 40 units to each side, 30 above the pivot and 120 below it.
    const auto asIfHanging = (place - plan.deck.leftArmPivot()).rotatedAboutOrigin (-pose.leftArmAngle());
    return juce::Rectangle (-40.0f, -30.0f, 80.0f, 150.0f).contains (asIfHanging);
}

float DeckGestures::angleRoundTakeupReel (Point place) const noexcept
{
    return plan.deck.takeupReel().getAngleToPoint (place);
}

void DeckGestures::press (Point place, juce::int64 nowMs)
{
    // Every press is noted before it is judged, so each one can be the first half of the next
    // double click.
    const auto previousMs = std::exchange (lastPressMs, nowMs);

    if (previousMs && nowMs - *previousMs < doubleClickMs && isOnBareDeck (place))
    {
        // Forgets the press, or a quick third click would turn the tape round again.
        lastPressMs.reset();
        engine.parameters.reverse.toggle();
    }
    else if (isWithinReach (place, plan.deck.supplyReel()))
    {
        held = Held::supplyReel;
        // Brakes at once, without waiting for the mouse to move.
        drag (place);
    }
    else if (isWithinReach (place, plan.deck.takeupReel()))
    {
        held = Held::takeupReel;
        // The first drag measures its turn from here; an older angle would make the tape jump.
        lastSpinAngle = angleRoundTakeupReel (place);
        engine.status.tapeHeldByHand = true;
        engine.transport.setTransportState (TransportState::heldByHand);
    }
    else if (isOnArm (place))
    {
        held = Held::arm;
        engine.parameters.armGrabbed.setOn (true);
    }
}

void DeckGestures::drag (Point place)
{
    if (held == Held::supplyReel)
    {
        // The brake grows from 0 at the hub to 1 at the flange, and stays at 1 beyond it.
        const auto fromHub = place.getDistanceFrom (plan.deck.supplyReel());
        engine.status.reelBrake = std::min (fromHub / geometry::DeckGeometry::flangeRadius, 1.0f);
    }
    else if (held == Held::takeupReel)
    {
        const auto angle = angleRoundTakeupReel (place);
        const auto turned = angle - std::exchange (lastSpinAngle, angle);
        // The remainder takes the shorter way across the seam of the angle. From 3.1 to -3.1 the
        // plain difference is -6.2, but the turn is about 0.083, which gives a velocity of about
        // -3.3.
        engine.status.scrubVelocity = -std::remainder (turned, juce::MathConstants<float>::twoPi) * speedPerRadian;
    }
    else if (held == Held::arm)
    {
        // Pulling left is positive: 100 units left of the pivot sets 0.25.
        engine.parameters.armAngle.set ((plan.deck.leftArmPivot().x - place.x) * armRadiansPerUnit);
    }
}

void DeckGestures::release()
{
    // Emptying the hand first makes a second release do nothing.
    const auto released = std::exchange (held, Held::nothing);

    if (released == Held::supplyReel)
    {
        engine.status.reelBrake = 0.0f;
    }
    else if (released == Held::takeupReel)
    {
        engine.status.tapeHeldByHand = false;
        engine.status.scrubVelocity = 0.0f;
        engine.transport.setTransportState (TransportState::stop);
    }
    else if (released == Held::arm)
    {
        engine.parameters.armGrabbed.setOn (false);
    }
}
} // namespace corvan
