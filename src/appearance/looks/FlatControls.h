#pragma once

#include <juce_graphics/juce_graphics.h>

/** The shapes of the minimal look, each in its flat form and as the wireframe of the CRT display mode. */
namespace corvan::flat
{
inline const juce::Colour lightLine { 0xffbdc3c7 }, darkLine { 0xff444444 };

/** The edge that suits a surface of this colour. */
juce::Colour outlineFor (juce::Colour surface);

/** A button that is off stands on a shadow; one that is on lies flat. */
void drawButton (juce::Graphics&, juce::Rectangle<int> bounds, bool on, juce::Colour fill, juce::Colour outline);
void drawWireButton (juce::Graphics&, juce::Rectangle<int> bounds, bool on);

/** In the current colour; nothing for an id that is not one of the transport keys with an arrow, square or digit. */
void drawTransportSymbol (juce::Graphics&, const juce::String& componentId, juce::Point<float> centre);

struct FaderColours
{
    juce::Colour track, cap, line;
};

void drawFader (juce::Graphics&, juce::Rectangle<float> travel, float capY, const FaderColours&);
void drawWireFader (juce::Graphics&, juce::Rectangle<float> travel, float capY);

/** The angle is clockwise from straight up. */
void drawKnob (juce::Graphics&, juce::Rectangle<float> circle, float angle, juce::Colour body, juce::Colour dot);
void drawWireKnob (juce::Graphics&, juce::Rectangle<float> circle, float angle);
} // namespace corvan::flat
