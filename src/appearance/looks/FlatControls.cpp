/*
 * Builds each control from a path and a few shared strokes and fills, with all state in the
 * arguments and the graphics context. The flat forms lay a shadow, then a filled and outlined
 * shape, then a mark such as a dot or line, in colours that mostly come from the caller. The
 * wireframe forms trace the outline in green with a glow instead. Caps, symbols and dots have
 * fixed pixel sizes and do not grow with the control.
 */
#include "appearance/looks/FlatControls.h"

#include "appearance/Fonts.h"
#include "appearance/looks/LookParts.h"
#include "appearance/themes/ThemePalette.h"

namespace corvan::flat
{
namespace
{
using Box = juce::Rectangle<float>;

constexpr float buttonCorner = 4.0f, shadowDrop = 2.0f, glowWidth = 3.0f;
const juce::Colour shadow { 0x26000000 };

juce::Path roundedBox (Box box, float corner)
{
    juce::Path path;
    path.addRoundedRectangle (box, corner);
    return path;
}

juce::Path disc (Box box)
{
    juce::Path path;
    path.addEllipse (box);
    return path;
}

// Must come before the shape itself, which covers all of the shadow but the part that drops below
// it.
void drawShadow (juce::Graphics& g, const juce::Path& shape)
{
    g.setColour (shadow);
    g.fillPath (shape, juce::AffineTransform::translation (0.0f, shadowDrop));
}

void drawSolid (juce::Graphics& g, const juce::Path& shape, juce::Colour fill, juce::Colour outline)
{
    g.setColour (fill);
    g.fillPath (shape);
    g.setColour (outline);
    g.strokePath (shape, juce::PathStrokeType (1.0f));
}

/** A green line in its own glow. Leaves the colour green. */
void drawTrace (juce::Graphics& g, const juce::Path& shape, float lineWidth, float glow = glowWidth)
{
    g.setColour (phosphorGreen.withAlpha (0.22f));
    g.strokePath (shape, juce::PathStrokeType (glow));
    g.setColour (phosphorGreen);
    g.strokePath (shape, juce::PathStrokeType (lineWidth));
}

// The arrow is 10 px high and centred on y 0. It points towards tipX, so a tip left of the base
// points left.
void addArrow (juce::Path& path, float baseX, float tipX)
{
    path.addTriangle (baseX, -5.0f, tipX, 0.0f, baseX, 5.0f);
}
} // namespace

juce::Colour outlineFor (juce::Colour surface)
{
    return isDarkColour (surface) ? darkLine : lightLine.withAlpha (0.5f);
}

void drawButton (juce::Graphics& g, juce::Rectangle<int> bounds, bool on, juce::Colour fill, juce::Colour outline)
{
    // The inset keeps the outline inside the bounds, as its 1 px line reaches half a pixel beyond
    // the shape.
    const auto shape = roundedBox (bounds.toFloat().reduced (1.0f), buttonCorner);

    if (! on)
        drawShadow (g, shape);

    drawSolid (g, shape, fill, outline);
}

void drawWireButton (juce::Graphics& g, juce::Rectangle<int> bounds, bool on)
{
    const auto shape = roundedBox (bounds.toFloat().reduced (1.0f), buttonCorner);

    // The tint is mixed into the ground first, so one fill gives the final colour.
    g.setColour (on ? phosphorGround.overlaidWith (phosphorGreen.withAlpha (0.2f)) : phosphorGround);
    g.fillPath (shape);
    drawTrace (g, shape, on ? 1.8f : 1.2f, on ? glowWidth : 2.4f);
}

void drawTransportSymbol (juce::Graphics& g, const juce::String& id, juce::Point<float> centre)
{
    // Symbols are built round the origin and moved to the centre at the end.
    juce::Path symbol;

    if (id == "play_button")
    {
        addArrow (symbol, -4.0f, 5.0f);
    }
    else if (id == "stop_button")
    {
        symbol.addRectangle (-4.0f, -4.0f, 8.0f, 8.0f);
    }
    else if (id == "rew_button" || id == "ff_button")
    {
        // The sign of the step turns both arrows: forwards they run from -5 to 0 and 0 to 5,
        // backwards from 5 to 0 and 0 to -5.
        const auto step = id == "ff_button" ? 5.0f : -5.0f;
        addArrow (symbol, -step, 0.0f);
        addArrow (symbol, 0.0f, step);
    }
    else if (id == "rtz_button")
    {
        // The arrow's tip at -3 touches the right edge of the bar, which spans -5 to -3.
        addArrow (symbol, 2.0f, -3.0f);
        symbol.addRectangle (-5.0f, -5.0f, 2.0f, 10.0f);
    }
    else if (id == "zero_button")
    {
        // The digit is drawn as text and leaves the path empty, so the fill below adds nothing.
        g.setFont (boldFont (12.0f));
        g.drawText ("0", Box (20.0f, 14.0f).withCentre (centre), juce::Justification::centred, false);
    }

    g.fillPath (symbol, juce::AffineTransform::translation (centre));
}

// The cap is centred on capY without any clamping, so the caller must keep it within the travel.
void drawFader (juce::Graphics& g, Box travel, float capY, const FaderColours& colours)
{
    const auto cap = Box (26.0f, 14.0f).withCentre ({ travel.getCentreX(), capY });
    const auto shape = roundedBox (cap, 3.0f);

    g.setColour (colours.track);
    g.fillRoundedRectangle (travel.withSizeKeepingCentre (4.0f, travel.getHeight()), 2.0f);

    drawShadow (g, shape);
    // A dark cap gets a lighter edge than outlineFor would give it, 0xff555555 instead of
    // 0xff444444.
    drawSolid (g, shape, colours.cap,
               isDarkColour (colours.cap) ? juce::Colour (0xff555555) : outlineFor (colours.cap));

    g.setColour (colours.line);
    g.fillRect (cap.withSizeKeepingCentre (20.0f, 2.0f));
}

void drawWireFader (juce::Graphics& g, Box travel, float capY)
{
    const auto cap = Box (24.0f, 12.0f).withCentre ({ travel.getCentreX(), capY });

    g.setColour (phosphorGreen.withAlpha (0.45f));
    g.fillRect (travel.withSizeKeepingCentre (2.0f, travel.getHeight()));

    // The cap is only traced, not filled, so the track shows through it. The bar below relies on
    // the green that drawTrace leaves set.
    drawTrace (g, roundedBox (cap, 2.0f), 1.4f);
    g.fillRect (cap.withSizeKeepingCentre (18.0f, 1.2f));
}

void drawKnob (juce::Graphics& g, Box circle, float angle, juce::Colour body, juce::Colour dot)
{
    const auto shape = disc (circle);
    // The dot sits at 0.65 of the radius: 13 px from the centre of a circle 40 px wide. The radius
    // comes from the width, so the box should be square.
    const auto dotCentre = circle.getCentre().getPointOnCircumference (0.65f * circle.getWidth() / 2.0f, angle);

    drawShadow (g, shape);
    drawSolid (g, shape, body, outlineFor (body));

    g.setColour (dot);
    g.fillEllipse (Box (7.0f, 7.0f).withCentre (dotCentre));
}

void drawWireKnob (juce::Graphics& g, Box circle, float angle)
{
    const auto shape = disc (circle);
    const auto radius = circle.getWidth() / 2.0f;

    g.setColour (phosphorGround);
    g.fillPath (shape);
    drawTrace (g, shape, 1.4f);

    juce::Path pointer;
    // The pointer starts away from the centre and stops short of the rim: for a radius of 20 it
    // runs from 6 to 19 px.
    pointer.startNewSubPath (circle.getCentre().getPointOnCircumference (0.3f * radius, angle));
    pointer.lineTo (circle.getCentre().getPointOnCircumference (0.95f * radius, angle));
    drawTrace (g, pointer, 1.5f);
}
} // namespace corvan::flat
