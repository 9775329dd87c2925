#pragma once

#include "Material.h"

namespace corvan::artwork
{
struct KnobStyle
{
    Material body, cap;
    Rgb pointer;
    int flutes;

    /** Both as shares of the knob's radius. */
    float fluteDepth, capRadius;
};

/** All that tells one machine from another. The face writes its captions on `panel` in the skin's caption colour, and
    its head and tool labels on `deck` and `bay` in white.
*/
struct Palette
{
    Material backdrop, cheeks, armrest, panel, deck, bay, trim, scribbleRail, flange;

    /** What is printed on the panels, on the dark plates, and on the trim. */
    Rgb panelInk, plateInk, trimInk;
    Rgb accent, secondAccent, meterFace;

    Material faderCap, button, transportKey;
    Rgb faderLine;
    KnobStyle plainKnob, eqKnob, auxKnob, panKnob, trimKnob;

    const char* model;

    /** For a skin that switches off the ticks, or the shadows, which the look would draw. */
    bool printsKnobScales = false, bakesShadows = false;
};

/** Walnut, slate enamel and aluminium. */
Palette stockPalette();

/** Rosewood, brown-black enamel and brass, with turned metal knobs. */
Palette garrowPalette();

/** Pale ash and white, with one orange. */
Palette haldenPalette();

/** Cream, plum, coral and sky blue, with chunky moulded knobs. */
Palette wexleyPalette();

/** The stock machine on green baize. */
Palette fenwickPalette();
} // namespace corvan::artwork
