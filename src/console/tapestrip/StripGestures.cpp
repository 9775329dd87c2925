/*
 * Turns presses, drags and releases on the tape strip into changes to the engine. A press chooses
 * one gesture, which later drags follow until the release ends it, except that a dragged flag may
 * change into the other. A scrub is split in two: drag only notes where the hand is, and
 * sendScrubVelocity makes a speed of it at each tick. Positions become tape time through the page
 * in view and the page on which the reel now stands.
 */
#include "console/tapestrip/StripGestures.h"

#include "engine/Engine.h"

namespace corvan
{
namespace
{
constexpr juce::uint32 doubleClickMs = 400;

/** A hand that covers four pixels in a tick moves the tape at playing speed. */
constexpr float speedPerPixel = 0.25f, scrubSmoothing = 0.6f;

struct Stroke
{
    /** With the whole page in view. A stroke keeps its width on the screen at any zoom. */
    float radiusSeconds;
    float strength;
};

constexpr Stroke strokeOf (DefectKind kind) noexcept
{
    switch (kind)
    {
        case DefectKind::splice: return { 0.04f, 1.0f };
        case DefectKind::crinkle: return { 0.025f, 1.0f };
        case DefectKind::drag: return { 0.2f, 0.015f };
        case DefectKind::dropout:
        case DefectKind::flutter: break;
    }

    return { 0.12f, 0.08f };
}
} // namespace

StripGestures::StripGestures (Engine& machine, const TapePage& pageInView) : engine (machine), page (pageInView) {}

StripGestures::Press StripGestures::press (juce::Point<float> point, bool isRightButton, juce::uint32 nowMs)
{
    // The unsigned difference stays right when the millisecond counter wraps round to zero between
    // two clicks.
    if (isRightButton || (lastClickMs.has_value() && nowMs - *lastClickMs < doubleClickMs))
    {
        // Forgotten, so that a third quick click starts a gesture instead of asking for the menu
        // again.
        lastClickMs.reset();
        return Press::asksForTrackMenu;
    }

    lastClickMs = nowMs;

    // Flags come before the brush, so they can still be dragged while a brush is chosen.
    if (const auto flag = getFlags().flagAt (point, strip.getHeight()))
    {
        gesture = *flag == LoopFlag::in ? Gesture::inFlag : Gesture::outFlag;
    }
    else if (defectBrush.has_value())
    {
        gesture = Gesture::brush;
        // Stamps at once, so that a click without movement also leaves a mark.
        drag (point);
    }
    else
    {
        startScrub (point.x);
    }

    return Press::taken;
}

void StripGestures::drag (juce::Point<float> point)
{
    if (isDraggingFlag())
        dragFlagTo (tapeSecondsAt (point.x));
    else if (gesture == Gesture::scrub)
        scrubX = point.x;
    else if (gesture == Gesture::brush && defectBrush.has_value())
        stamp (*defectBrush, point);
}

void StripGestures::release (juce::Point<float> point, bool hasMoved)
{
    // Ends whatever gesture was under way. Only a scrub has taken hold of the transport and must
    // give it back.
    if (std::exchange (gesture, Gesture::none) != Gesture::scrub)
        return;

    engine.status.tapeHeldByHand = false;
    engine.status.scrubVelocity = 0.0f;
    engine.transport.setTransportState (TransportState::stop);

    // A scrub that never moved was a plain click, which locates the tape.
    if (! hasMoved)
        locateToX (point.x);
}

void StripGestures::sendScrubVelocity()
{
    if (gesture != Gesture::scrub)
        return;

    // The exchange makes each stretch of movement count once, so a hand at rest lets the speed die
    // away. Four pixels in a tick give a hand speed of 1.0, and from rest the smoothed speed goes
    // to 0.4 and then to 0.64.
    const auto handSpeed = (scrubX - std::exchange (lastScrubX, scrubX)) * speedPerPixel;
    scrubVelocity = juce::jmap (scrubSmoothing, handSpeed, scrubVelocity);
    engine.status.scrubVelocity = scrubVelocity;
}

void StripGestures::locateToX (float x)
{
    if (strip.isEmpty())
        return;

    const auto seconds = tapeSecondsAt (std::clamp (x, 0.0f, strip.getWidth()));
    // The page may reach beyond the end of the reel, so the target is held to the reel's length.
    engine.reel.locateAllTracks (std::min (seconds, engine.reel.getLengthSeconds()));
}

LoopFlags StripGestures::getFlags() const
{
    // The press handler asks here too, so flags that are not shown cannot be grabbed.
    if (engine.parameters.lightGui.isOn())
        return {};

    // Taking off the start of the reel's page turns tape times into page times, which fall outside
    // the page for a loop point that lies elsewhere.
    const auto offset = TapePage::offsetOf (engine.reel.getPositionSeconds());
    return LoopFlags::layOut (page, engine.status.loopInSeconds - offset, engine.status.loopOutSeconds - offset, strip);
}

int StripGestures::laneAt (float y) const noexcept
{
    const auto height = std::clamp (1.0f - y / std::max (strip.getHeight(), 1.0f), 0.0f, 1.0f);
    // The top edge gives a height of exactly 1.0, which would be one lane too many without the
    // limit.
    return std::min ((int) (height * numTapeBands), numTapeBands - 1);
}

double StripGestures::pageTimeAt (float x) const noexcept
{
    return page.pageTimeAt ((double) x / std::max (strip.getWidth(), 1.0f));
}

// Held to the page, so a drag beyond the strip's edge cannot reach a neighbouring page.
double StripGestures::tapeSecondsAt (float x) const noexcept
{
    return TapePage::offsetOf (engine.reel.getPositionSeconds())
           + std::clamp (pageTimeAt (x), 0.0, TapePage::lengthSeconds);
}

void StripGestures::startScrub (float x)
{
    gesture = Gesture::scrub;
    scrubX = lastScrubX = x;
    scrubVelocity = 0.0f;

    engine.status.scrubVelocity = 0.0f;
    engine.status.tapeHeldByHand = true;
    engine.transport.setTransportState (TransportState::heldByHand);
}

/** A flag that is dragged past the other takes over its part, and leaves its own behind there. */
void StripGestures::dragFlagTo (double tapeSeconds)
{
    auto& loop = engine.loopPoints;
    const double in = engine.status.loopInSeconds, out = engine.status.loopOutSeconds;

    if (gesture == Gesture::inFlag)
    {
        // With a loop from 10 to 20, dragging the in flag to 25 sets the start to 20 and the end
        // to 25, and the hand goes on with the out flag.
        loop.setLoopStart (std::min (tapeSeconds, out));

        if (tapeSeconds > out)
        {
            loop.setLoopEnd (tapeSeconds);
            gesture = Gesture::outFlag;
        }
    }
    else
    {
        // The mirror case: the out flag dragged to 5 in a loop from 10 to 20 leaves a loop from 5
        // to 10, with the in flag in hand.
        if (tapeSeconds < in)
        {
            loop.setLoopStart (tapeSeconds);
            gesture = Gesture::inFlag;
        }

        loop.setLoopEnd (std::max (tapeSeconds, in));
    }
}

void StripGestures::stamp (DefectKind kind, juce::Point<float> point)
{
    const auto stroke = strokeOf (kind);
    const auto place = (float) (TapePage::pageTimeOf (pageTimeAt (point.x)) / TapePage::lengthSeconds);
    // With a quarter of the page in view, a splice's radius of 0.04 seconds shrinks to 0.01.
    const auto radiusSeconds = (float) (page.getVisibleSpan() / TapePage::lengthSeconds * stroke.radiusSeconds);

    // A splice goes through every lane, while other defects stay in the lane under the pointer.
    for (int lane = 0; lane < numTapeBands; ++lane)
        if (kind == DefectKind::splice || lane == laneAt (point.y))
            engine.reel.stampDefectOnAllTracks (place, lane, kind, radiusSeconds, stroke.strength);

    engine.changes.markDirty();
}
} // namespace corvan
