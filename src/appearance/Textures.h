#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** A square tile of grain, different at every call: half its pixels are black, with an alpha of up to `density`. */
juce::Image makeNoiseTexture (int size, float density);

/** The cross head of a steel screw. */
void drawScrew (juce::Graphics&, juce::Point<float> centre, float diameter);
} // namespace corvan
