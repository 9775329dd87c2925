#pragma once

#include "Canvas.h"

/** The small parts that every plate is fitted with. */
namespace corvan::artwork
{
inline constexpr Material steel { rgb (0xb4b6b8), Finish::polished },
    blackPlastic { rgb (0x1b1b1d), Finish::plastic, 0.55f };
inline constexpr Material darkness { rgb (0x070708), Finish::plastic, 0.1f };

/** A knob turns this far to either side of straight up. */
inline constexpr auto knobSweep = 0.8f * juce::MathConstants<float>::pi;

void drawScrew (Canvas&, Point centre, float radius);
void drawCornerScrews (Canvas&, Box plate, float inset, float radius);

/** A sheet of metal with a screw in each corner. */
void drawPlate (Canvas&, Box, const Material&);

/** A black frame standing round an opening that a display, or a row of keys, will fill. */
void drawBezel (Canvas&, Box opening, float frameWidth);

/** Upright cooling slots. */
void drawVents (Canvas&, Box, float pitch);
void drawJack (Canvas&, Point centre, float radius);

/** Eleven marks over a knob's sweep. */
void drawKnobScale (Canvas&, Point centre, float innerRadius, float outerRadius, Rgb ink);

/** A caption in the middle of a bracket that opens downwards over a group of controls. */
void drawLegend (Canvas&, const juce::String&, float left, float right, float y, Rgb ink);
} // namespace corvan::artwork
