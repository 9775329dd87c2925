/*
 * Paints the still background in one pass: the desk and chassis first, either flat from a palette
 * or from the skin's pictures, then the fixed deck parts and the lettering. The chassis is drawn
 * in editor coordinates and the rest in those of the plan, with the transform added in between.
 * Since the result is buffered, follow() compares the settings that show here and asks for a
 * repaint when one differs.
 */
#include "app/face/Scenery.h"

#include "app/face/DeckPainter.h"
#include "appearance/CachedLayer.h"
#include "appearance/Fonts.h"
#include "appearance/TiledBuffer.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "console/MaskingTape.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
namespace
{
/** In the order of `FaceLayout::tapeKnobs`. */
constexpr std::array knobCaptions { "VARI-SPEED", "WOW",  "FLUTTER",    "INPUT DRIVE",
                                    "TAPE AGE",   "HISS", "STICKINESS", "HEAD GAP" };
} // namespace

Scenery::Scenery (SpoolvaneDelayAudioProcessor& machine, const FacePlan& layout) : processor (machine), plan (layout)
{
    // Opaque holds because both ways of painting the chassis begin by filling the whole area.
    // Clicks pass through to whatever lies behind.
    setOpaque (true);
    TiledBuffer::attachTo (*this);
    setInterceptsMouseClicks (false, false);
}

void Scenery::follow()
{
    auto& parameters = processor.engine.parameters;
    const std::tuple now { isMaskingTapeShown (parameters), parameters.lightGui.isOn() };

    // The tie holds references to the two members, so the assignment below stores both new values
    // before the repaint reads them.
    if (auto shown = std::tie (showMaskingTape, lowCpu); shown != now)
    {
        shown = now;
        repaint();
    }
}

void Scenery::paint (juce::Graphics& g)
{
    const auto* look = minimalLookOf (*this);
    const auto* palette = look != nullptr ? &look->palette : nullptr;

    if (palette != nullptr)
        paintFlatChassis (g, *palette);
    else
        paintSkinnedChassis (g);

    // Must follow the chassis, whose area has already been put through this transform and would
    // otherwise be transformed twice.
    g.addTransform (plan.toEditor);
    DeckPainter::makeFor (*this)->paintFixedParts (g, plan.deck);
    paintKnobCaptions (g, palette);
    paintSmallKnobLabels (g, palette);
}

void Scenery::paintFlatChassis (juce::Graphics& g, const ThemePalette& palette) const
{
    constexpr auto corner = 10.0f, edge = 1.5f;
    const auto chassis = chassisArea();

    g.fillAll (palette.cBg);
    // Two faint black shapes, 8 and 3 lower than the chassis, add up to a soft shadow that is
    // darkest close to it.
    g.setColour (juce::Colours::black.withAlpha (0.1f));
    g.fillRoundedRectangle (chassis.translated (0.0f, 8.0f), 16.0f);
    g.setColour (juce::Colours::black.withAlpha (0.05f));
    g.fillRoundedRectangle (chassis.translated (0.0f, 3.0f), 12.0f);

    g.setColour (palette.cChassis1);
    g.fillRoundedRectangle (chassis, corner);
    // A lighter line just inside the edge and a darker one on it give the flat plate a bevel.
    g.setColour (palette.cChassis1.brighter (0.25f).withAlpha (0.6f));
    g.drawRoundedRectangle (chassis.reduced (1.0f), corner, edge);
    g.setColour (palette.cChassis1.darker (0.35f).withAlpha (0.7f));
    g.drawRoundedRectangle (chassis, corner, edge);
}

void Scenery::paintSkinnedChassis (juce::Graphics& g) const
{
    const auto desk = getLocalBounds().toFloat();

    // The gradient shows wherever the backdrop picture does not cover the desk.
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xffc0c0c0), juce::Colour (0xff555555), desk));
    g.fillAll();
    drawLargePicture (g, skin->imageInForce (SkinImageSlot::backdrop), desk);
    drawLargePicture (g, skin->imageInForce (SkinImageSlot::chassis), chassisArea());

    if (showMaskingTape && skin->optionsInForce().tapeStrip)
        paintMaskingTape (g);
}

// The strip may fill just part of its picture, so it is scaled about the middle of its visible
// content and not that of the picture. With that middle at 0.3 of a chassis 1000 wide, the point
// at 300 stays put while the picture grows around it. The skin's offset is added afterwards,
// brought to editor size by the plan's scale.
void Scenery::paintMaskingTape (juce::Graphics& g) const
{
    const auto tape = skin->imageInForce (SkinImageSlot::maskingTape);
    const auto framing = skin->optionsInForce().framing.limited();
    const auto middle = findOpaqueContentCentre (tape);
    const auto pivot = chassisArea().getRelativePoint (middle.x, middle.y);

    const auto placing = juce::AffineTransform::scale (framing.tapeScale, framing.tapeScale, pivot.x, pivot.y)
                             .translated (juce::Point (framing.tapeX, framing.tapeY).toFloat() * plan.scale());
    drawLargePicture (g, tape, chassisArea().transformedBy (placing));
}

void Scenery::paintKnobCaptions (juce::Graphics& g, const ThemePalette* palette) const
{
    const float textScale = processor.view.mainUiTextScale;
    const auto minimal = palette != nullptr;
    const auto ink = minimal ? palette->cDark
                             : skin->getColourOr (SkinColourSlot::knobCaption, findColour (juce::Label::textColourId));
    // The shadow lifts light lettering off the chassis. It is left out for dark ink, for the
    // minimal look and in the low CPU setting.
    const auto shadowed = ! minimal && ! lowCpu && ink.getBrightness() > 0.5f;

    // The Impact lettering is for the skinned look at normal text size; any other size takes the
    // bold font.
    if (minimal || textScale != 1.0f)
        g.setFont (boldFont ((minimal ? 10.5f : 12.0f) * textScale));
    else
        g.setFont (makeImpactFont (14.0f));

    for (std::size_t i = 0; i < knobCaptions.size(); ++i)
    {
        const auto knob = plan.controls.tapeKnobs[i];
        // The box is 60 wider than the knob on each side, so that long captions fit. For a minimal
        // knob ending at 200 with a text scale of 1.2, it starts at 209 and is 18 high.
        const auto box = knob.expanded (60, 0)
                             .withY (knob.getBottom() + (minimal ? 9 : 4))
                             .withHeight (juce::roundToInt (15.0f * textScale));

        if (shadowed)
        {
            g.setColour (juce::Colours::black.withAlpha (0.6f));
            g.drawText (knobCaptions[i], box.translated (0, 1), juce::Justification::centredTop);
        }

        g.setColour (ink);
        g.drawText (knobCaptions[i], box, juce::Justification::centredTop);
    }
}

void Scenery::paintSmallKnobLabels (juce::Graphics& g, const ThemePalette* palette) const
{
    const auto minimal = palette != nullptr;

    g.setFont (minimal ? boldFont (10.0f) : makeImpactFont (11.0f));
    g.setColour (minimal ? palette->cDark : juce::Colour (0xffe6e6e6));

    // The box is 12 high and raised by 12, so it ends at the knob's top edge; the minimal look
    // leaves 4 more.
    for (auto [label, knob] :
         { std::pair { "AMOUNT", plan.controls.wearRateKnob }, { "ZOOM", plan.controls.zoomKnob } })
        g.drawText (label, knob.expanded (20, 0).translated (0, minimal ? -16 : -12).withHeight (12),
                    juce::Justification::centredBottom);
}

// Finds the bounds of the visible pixels on a coarse grid. A null or wholly transparent picture
// gives its plain middle.
juce::Point<float> findOpaqueContentCentre (const juce::Image& image)
{
    constexpr int samplesAcross = 400, faintestAlpha = 8;
    constexpr juce::Point<float> middle { 0.5f, 0.5f };

    if (image.isNull())
        return middle;

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    // A picture of 1200 by 800 is read at every second pixel; one with a side under 400 still gets
    // a step of 1.
    const auto step = std::max (1, std::min (pixels.width, pixels.height) / samplesAcross);
    juce::Rectangle<int> content;

    for (int y = 0; y < pixels.height; y += step)
        for (int x = 0; x < pixels.width; x += step)
            if (pixels.getPixelColour (x, y).getAlpha() > faintestAlpha)
                content = content.getUnion ({ x, y, 1, 1 });

    if (content.isEmpty())
        return middle;

    // Content from pixel 20 to 39 spans 20 to 40 and has its centre at 30. Less the half, that is
    // 29.5, or 0.295 of a width of 100.
    const auto centre = content.toFloat().getCentre() - middle;
    return { centre.x / (float) pixels.width, centre.y / (float) pixels.height };
}
} // namespace corvan
