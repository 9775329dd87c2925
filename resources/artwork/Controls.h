#pragma once

#include "Canvas.h"
#include "Palette.h"

namespace corvan::artwork
{
struct Filmstrip
{
    int side, frames;

    /** The knob's share of a frame; the look draws its ticks in the rest. */
    float fill = 0.74f;
};

Canvas paintKnob (const KnobStyle&, Filmstrip, bool withShadow);

Canvas paintVerticalFaderCap (const Palette&);
Canvas paintHorizontalFaderCap (const Palette&);

/** Pressed, it lights a blue lamp along its top. */
Canvas paintButton (const Palette&, int width, int height, bool pressed);
Canvas paintRoundButton (const Palette&, bool pressed);

/** The labels "<<" and ">>" become arrowheads. */
Canvas paintTransportKey (const Palette&, const juce::String& label, Rgb lamp, bool lit);
} // namespace corvan::artwork
