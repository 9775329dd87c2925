/*
 * Turns mouse gestures on the tape strip into changes of the bench's shared loop state. A brush
 * stroke is mapped from a pixel to a place along the loop and a band across the tape, then stamped
 * into the defect maps. A hand on a reel becomes a signed speed push that lasts until the release.
 * Both classes keep only a reference to the state, so it has to outlive them.
 */
#include "loopbench/TapeHands.h"

namespace corvan
{
namespace
{
struct Stroke
{
    float radiusSeconds, strength;
};

// Flutter has no stroke of its own: `paintAt` gives it the one for dropouts.
constexpr Stroke spliceStroke { 0.048f, 2.0f }, dropoutStroke { 0.144f, 0.16f }, crinkleStroke { 0.03f, 2.0f },
    dragStroke { 0.24f, 0.03f };
constexpr double eraseRadiusSeconds = 0.08;

constexpr float reelReachPixels = 4.0f, pushPerPixel = 0.006f, hardestPush = 1.2f;
} // namespace

juce::String DefectBrush::getKeyText() const
{
    // Indexed by the value of `Kind`, so the names must stay in the order of that enum.
    static constexpr std::array names { "OFF", "DROPOUT", "SPLICE", "FLUTTER", "CRINKLE", "DRAG", "ERASE" };
    return juce::String ("BRUSH: ") + names[(size_t) kind];
}

void DefectBrush::choose (int itemId)
{
    if (itemId == clearAllItem)
        state.clearLoopDefects();
    else if (itemId == offItem)
        kind = Kind::off;
    else if (itemId >= (int) Kind::dropout && itemId <= (int) Kind::erase)
        kind = (Kind) itemId;
}

void DefectBrush::paintAt (juce::Point<int> point, juce::Rectangle<int> inner, int clipLength, int appliedTrimStart)
{
    if (kind == Kind::off || inner.getWidth() <= 0 || inner.getHeight() <= 0)
        return;

    auto place = juce::jlimit (0.0, 1.0, (double) (point.x - inner.getX()) / inner.getWidth());
    const auto height = 1.0 - (double) (point.y - inner.getY()) / inner.getHeight();
    // The very top of the area has height 1 and would give `numTapeBands`, one past the last band,
    // hence the second limit.
    const auto band = height < 0.0 ? 0 : std::min ((int) (std::min (height, 1.0) * numTapeBands), numTapeBands - 1);
    const auto loopFrames = std::max (state.loopLength.get(), 1);

    if (clipLength > 0)
    {
        // From a share of the clip to a share of the loop. With a clip of 1000 frames and a loop
        // of 400 that begins at 300, 0.5 becomes (500 - 300) / 400 = 0.5, while 0.2 becomes -0.25
        // and paints nothing.
        place = (std::max (clipLength, 1) * place - appliedTrimStart) / loopFrames;

        if (place < 0.0 || place > 1.0)
            return;
    }

    const auto stamp = [&] (DefectKind defect, Stroke stroke, int onBand)
    { state.paintLoopDefect (place, onBand, defect, stroke.radiusSeconds, stroke.strength); };

    switch (kind)
    {
        case Kind::splice:
            // A splice cuts across the whole tape, so the height of the point does not matter.
            for (int each = 0; each < numTapeBands; ++each)
                stamp (DefectKind::splice, spliceStroke, each);
            break;

        case Kind::erase: state.eraseLoopDefects (place, eraseRadiusSeconds); break;
        case Kind::dropout: stamp (DefectKind::dropout, dropoutStroke, band); break;
        case Kind::flutter: stamp (DefectKind::flutter, dropoutStroke, band); break;
        case Kind::crinkle: stamp (DefectKind::crinkle, crinkleStroke, band); break;
        case Kind::drag: stamp (DefectKind::drag, dragStroke, band); break;
        case Kind::off: break;
    }
}

bool ReelHand::grab (juce::Point<int> point, std::array<juce::Point<float>, 2> centres, float radius)
{
    for (int reel = 0; reel < (int) centres.size(); ++reel)
    {
        if (point.toFloat().getDistanceFrom (centres[(size_t) reel]) <= radius + reelReachPixels)
        {
            heldReel = reel;
            grabbedY = point.y;
            return true;
        }
    }

    return false;
}

void ReelHand::drag (juce::Point<int> point)
{
    // Measured from where the reel was grabbed, not from the last drag: 100 pixels up give 0.6,
    // and from 200 on the push stays at 1.2.
    if (heldReel != noReel)
        state.handSpeed = juce::jlimit (-hardestPush, hardestPush, (float) (grabbedY - point.y) * pushPerPixel);
}

void ReelHand::release()
{
    // Without a held reel the speed is left as it is.
    if (heldReel == noReel)
        return;

    heldReel = noReel;
    state.handSpeed = 0.0f;
}
} // namespace corvan
