/*
 * Computes a complete FacePlan for one face variant and window size. A builder for the variant
 * fills in the canvas, controls and deck, then planFace fits that canvas into the editor and
 * finally moves the top keys to where they can be seen. Nothing is kept between calls, so a resize
 * just needs a new plan.
 */
#include "app/face/FacePlan.h"

#include "app/face/WideLayout.h"

namespace corvan
{
namespace
{
constexpr int widestCanvas = 2400;
constexpr float largestZoom = 2.5f;

/** How much of a canvas that is too tall is cut off at its top. */
constexpr float shareCutAtTop = 0.33f;

// The canvas takes the window's aspect ratio between its two limits; outside them fitCanvas leaves
// a margin. An editor without height gets the ratio 1.5, which avoids a division by zero.
int wideCanvasWidth (juce::Rectangle<int> editor)
{
    const auto aspect = editor.getHeight() >= 1 ? editor.toFloat().getAspectRatio() : 1.5f;
    return juce::jlimit (geometry::canvasWidth, widestCanvas, (int) (aspect * geometry::canvasHeight));
}

juce::AffineTransform fitCanvas (juce::Rectangle<float> canvas, juce::Rectangle<float> editor,
                                 const SkinFraming& framing)
{
    // The smaller ratio shows the whole canvas, and since the zoom is at least 1, the result never
    // falls below that fit except for the floor of 0.01.
    const auto fit = std::min (editor.getWidth() / canvas.getWidth(), editor.getHeight() / canvas.getHeight());

    // The framework cannot invert a transform that scales to nothing.
    const auto scale = std::max (0.01f, juce::jlimit (1.0f, largestZoom, framing.viewZoom) * fit);
    const auto spareWidth = editor.getWidth() - scale * canvas.getWidth();
    const auto spareHeight = editor.getHeight() - scale * canvas.getHeight();

    // The pan comes before the scaling, so it is in canvas units. Spare room is halved, but an
    // overhang of 100 moves the canvas up by 33, which cuts 33 off the top and 67 off the bottom
    // when there is no pan.
    return juce::AffineTransform::translation ((float) framing.panX, (float) framing.panY)
        .scaled (scale)
        .translated (spareWidth * 0.5f, spareHeight * (spareHeight < 0.0f ? shareCutAtTop : 0.5f));
}

juce::Rectangle<int> betweenTransportAndKnobs (const geometry::FaceLayout& controls)
{
    const auto keys = controls.transportKeys.front().getUnion (controls.transportKeys.back());
    const auto gap = controls.tapeKnobs.front().getY() - keys.getBottom();
    // A gap of 50 gives a key 32 high with 9 above and below it; a gap of 28 gives the least
    // height, 22, with 3 on either side.
    const auto height = juce::jlimit (22, 32, gap - 8);

    return { keys.getCentreX() - 75, keys.getBottom() + (gap - height) / 2, 150, height };
}

/** The keys above the chassis are the first thing that zooming in cuts off. */
void keepTopKeysInSight (FacePlan& plan)
{
    constexpr int leastMargin = 2;
    // The inverse transform takes the editor's top edge back to canvas units. If that gives 33, a
    // key at 10 moves down to 35, while one at 40 stays, as keys are never moved up.
    const auto visibleTop = juce::Point<float>().transformedBy (plan.toEditor.inverted()).y;

    for (auto* key : { &plan.controls.eject, &plan.controls.midiLearn, &plan.mixdownKey })
        key->setY (std::max (key->getY(), (int) std::ceil (visibleTop) + leastMargin));
}

FacePlan skinnedPlan()
{
    return { .variant = FaceVariant::skinned,
             .canvas = { geometry::canvasWidth, geometry::canvasHeight },
             .controls = geometry::skinnedFaceLayout(),
             .deck = geometry::skinnedDeck,
             .deckArea = { 902, 85, 660, 320 },
             .mixdownKey = { 782, 10, 140, 32 },
             .counterFontHeight = 22.0f };
}

FacePlan minimalPlan()
{
    const auto controls = geometry::minimalFaceLayout();

    return { .variant = FaceVariant::minimal,
             .canvas = { geometry::canvasWidth, geometry::canvasHeight },
             .controls = controls,
             .deck = geometry::minimalDeck,
             .deckArea = { 1002, 85, 660, 320 },
             .mixdownKey = betweenTransportAndKnobs (controls),
             .counterFontHeight = 26.0f };
}

FacePlan widePlan (int canvasWidth)
{
    const WideLayout wide (canvasWidth);
    const auto controls = wide.placeControls();

    return { .variant = FaceVariant::wide,
             .canvas = { canvasWidth, geometry::canvasHeight },
             .controls = controls,
             .deck = { wide.reelCentre().toFloat() },
             .deckArea = wide.deck.withHeight (320),
             .mixdownKey = betweenTransportAndKnobs (controls),
             .counterFontHeight = 30.0f };
}
} // namespace

FacePlan planFace (FaceVariant variant, juce::Rectangle<int> editorBounds, const SkinFraming& framing)
{
    auto plan = variant == FaceVariant::skinned   ? skinnedPlan()
                : variant == FaceVariant::minimal ? minimalPlan()
                                                  : widePlan (wideCanvasWidth (editorBounds));

    plan.toEditor =
        fitCanvas (plan.canvas.toFloat(), editorBounds.toFloat(), plan.isMinimal() ? SkinFraming() : framing);
    // This has to follow the assignment of toEditor, which it inverts.
    keepTopKeysInSight (plan);
    return plan;
}
} // namespace corvan
