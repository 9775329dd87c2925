/*
 * Paints knobs and fader caps from the skin's images and lays the marks for MIDI learn and the
 * lamp over them. For a knob, the component id picks an image slot, and the image is then either
 * cut into frames or rotated to show the value. Nothing is kept between calls: skin options and
 * slider properties are read afresh at each drawing. The layers go from back to front, so their
 * order decides what covers what.
 */
#include "appearance/looks/SkinnedSliders.h"

#include "appearance/ScaledImages.h"
#include "appearance/looks/LookParts.h"

namespace corvan::skinned
{
namespace
{
juce::Rectangle<float> circleAt (juce::Point<float> centre, float radius)
{
    return juce::Rectangle (2.0f * radius, 2.0f * radius).withCentre (centre);
}

bool isLampOn (const juce::Slider& slider)
{
    // A slider without the property gives an empty value, which converts to false.
    return slider.getProperties()["ledOn"];
}

// Images the skin does not replace are taken as filmstrips. For a replaced one the skin's mode
// decides, and automatic goes by shape: 64 by 128 is a strip of at least two frames, while 64 by
// 100 is a single picture to be turned.
bool isFilmstrip (const SkinManager& skin, SkinImageSlot slot, const juce::Image& image)
{
    if (! skin.replaces (slot))
        return true;

    const auto mode = skin.optionsInForce().knobModes[slot];
    return mode == KnobMode::automatic ? image.getHeight() >= 2 * image.getWidth() : mode == KnobMode::filmstrip;
}

void drawKnobShadow (juce::Graphics& g, juce::Point<float> knobCentre, float radius)
{
    const auto centre = knobCentre.translated (0.02f * radius, 0.055f * radius);

    // A radial gradient that reaches full transparency at the same radius as the circle filled
    // below, so the shadow has no hard rim.
    juce::ColourGradient shadow (juce::Colour (0x61000000), centre, juce::Colours::transparentBlack,
                                 centre.translated (radius, 0.0f), true);
    shadow.addColour (0.7, juce::Colour (0x4c000000));
    shadow.addColour (0.88, juce::Colour (0x17000000));

    g.setGradientFill (shadow);
    g.fillEllipse (circleAt (centre, radius));
}

void drawTurned (juce::Graphics& g, const juce::Image& image, juce::Point<float> centre, float radius, float angle)
{
    // The longer side fills the diameter: an image of 200 by 100 at radius 50 is drawn 100 by 50.
    // The caller has already turned away null images, so the divisor is not zero.
    const auto scale = 2.0f * radius / (float) juce::jmax (image.getWidth(), image.getHeight());

    const juce::Graphics::ScopedSaveState saved (g);
    g.addTransform (juce::AffineTransform::rotation (angle, centre.x, centre.y));
    drawShrunk (g, image, (image.getBounds().toFloat() * scale).withCentre (centre));
}

void drawTicks (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Range<float> travel)
{
    constexpr int divisions = 10;
    constexpr auto inset = 0.25f;
    g.setColour (juce::Colours::white.withAlpha (0.6f));

    // Ten divisions need eleven ticks, hence the inclusive bound. Over a travel from 4 to 8
    // radians the inset puts the first at 4.25 and the last at 7.75, 0.35 apart.
    for (int tick = 0; tick <= divisions; ++tick)
    {
        const auto angle = juce::jmap ((float) tick / divisions, travel.getStart() + inset, travel.getEnd() - inset);
        g.drawLine ({ centre.getPointOnCircumference (0.79f * radius, angle),
                      centre.getPointOnCircumference (0.995f * radius, angle) });
    }
}

void drawKnobLearnRing (juce::Graphics& g, juce::Rectangle<float> ring)
{
    g.setColour (juce::Colours::cyan);
    g.drawEllipse (ring, 3.0f);
    g.setColour (juce::Colours::cyan.withAlpha (0.4f));
    // The wider translucent stroke reaches one pixel past the solid one on either side, which
    // softens its edge.
    g.drawEllipse (ring, 5.0f);
}

void drawKnobLamp (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    // Ordered from large to small, since a larger disc drawn later would cover the smaller ones.
    // For a lamp of radius 10 they measure 18, 14 and 11.
    for (const auto& [size, argb] : { std::pair { 1.8f, 0x26ffffffu }, { 1.4f, 0x33ffffffu }, { 1.1f, 0xb2000000u } })
    {
        g.setColour (juce::Colour (argb));
        g.fillEllipse (circleAt (centre, size * radius));
    }

    const auto lamp = circleAt (centre, radius);
    g.setGradientFill (
        { juce::Colour (0xfff8f8ff), centre, juce::Colour (0xffb0b8c0), centre.translated (radius, 0.0f), true });
    g.fillEllipse (lamp);

    g.setColour (juce::Colours::white.withAlpha (0.7f));
    g.drawEllipse (lamp, 1.2f);
    g.setColour (juce::Colours::white.withAlpha (0.85f));
    g.fillEllipse (circleAt (centre.translated (0.0f, -0.3f * radius), 0.4f * radius));
}
} // namespace

// The order settles ids that match twice: "EQ_PAN" is red although it ends in "_PAN". Trim and pan
// knobs use their own slot only if the skin replaces it, and otherwise share the white or yellow
// image.
SkinImageSlot knobSlotFor (const SkinManager& skin, const juce::String& id)
{
    using enum SkinImageSlot;

    if (id.startsWith ("EQ_"))
        return knobRed;

    if (id.startsWith ("TRIM"))
        return skin.replaces (knobTrim) ? knobTrim : knobWhite;

    if (id.startsWith ("PAN") || id.endsWith ("_PAN"))
        return skin.replaces (knobPan) ? knobPan : knobYellow;

    return id.startsWith ("AUX") ? knobYellow : knobWhite;
}

// Frames are squares as wide as the strip, stacked downwards. A strip of 64 by 6464 has 101, so a
// proportion of 0.5 picks frame 50 at y 3200. Rounding is downwards, so the last frame appears
// only at the full proportion, and an incomplete frame at the bottom is ignored.
juce::Rectangle<int> filmstripFrame (const juce::Image& strip, float proportion)
{
    const auto side = juce::jmax (strip.getWidth(), 1);
    const auto lastFrame = juce::jmax (strip.getHeight() / side, 1) - 1;
    const auto frame = juce::jlimit (0, lastFrame, (int) ((float) lastFrame * proportion));

    return { 0, frame * side, side, juce::jmin (strip.getHeight(), side) };
}

void drawKnob (juce::Graphics& g, const SkinManager& skin, const juce::Slider& slider, juce::Rectangle<float> area,
               float proportion, juce::Range<float> travel)
{
    const auto slot = knobSlotFor (skin, slider.getComponentID());
    const auto image = skin.imageInForce (slot);

    // Without an image nothing is drawn, not even the ring or the lamp.
    if (image.isNull())
        return;

    const auto centre = area.getCentre();
    const auto radius = 0.5f * juce::jmin (area.getWidth(), area.getHeight());

    if (skin.optionsInForce().knobShadow)
        drawKnobShadow (g, centre, radius);

    // The frames are square: stretched over an oblong area, the knob would part from its shadow and its ticks.
    if (isFilmstrip (skin, slot, image))
        drawShrunk (g, image, filmstripFrame (image, proportion), circleAt (centre, radius));
    else
        drawTurned (g, image, centre, radius, travel.getStart() + proportion * travel.getLength());

    if (skin.optionsInForce().knobTicks)
        drawTicks (g, centre, radius, travel);

    if (isLearnTarget (slider))
        drawKnobLearnRing (g, area.reduced (5.0f));

    if (isLampOn (slider))
        drawKnobLamp (g, centre, 0.2f * radius);
}

// Keeps the image's proportions: a cap of 60 by 120 on a fader 30 wide is 60 high. A null image
// gives 0, as the width is raised to 1 before dividing.
float faderCapHeight (const juce::Image& cap, float faderWidth) noexcept
{
    return faderWidth / (float) juce::jmax (cap.getWidth(), 1) * (float) cap.getHeight();
}

void drawFaderCap (juce::Graphics& g, const juce::Image& cap, const juce::Slider& slider, juce::Rectangle<float> area)
{
    drawShrunk (g, cap, area);

    if (isLampOn (slider))
    {
        // A cap 40 wide gets a faint glow of radius 10 around a solid core of radius 5.
        const auto glowRadius = 0.25f * area.getWidth();
        g.setColour (juce::Colours::cyan.withAlpha (0.15f));
        g.fillEllipse (circleAt (area.getCentre(), glowRadius));
        g.setColour (juce::Colours::cyan);
        g.fillEllipse (circleAt (area.getCentre(), 0.5f * glowRadius));
    }

    // Comes after the lamp, so the learn tint lies over it.
    if (isLearnTarget (slider))
    {
        const auto box = area.reduced (5.0f, 1.0f);
        g.setColour (juce::Colours::cyan.withAlpha (0.5f));
        g.fillRoundedRectangle (box, 2.0f);
        g.setColour (juce::Colours::cyan);
        g.drawRoundedRectangle (box, 2.0f, 1.0f);
    }
}
} // namespace corvan::skinned
