/*
 * Declares the call that paints the state of a motocross game into an area.
 */
#pragma once

#include "console/tapestrip/games/TapeMotocrossGame.h"

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
void renderMotocross (juce::Graphics&, const TapeMotocrossGame&, juce::Rectangle<float> area);
} // namespace corvan
