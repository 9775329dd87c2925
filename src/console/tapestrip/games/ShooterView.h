/*
 * Declares the call that paints the shooter's current screen into an area.
 */
#pragma once

#include "console/tapestrip/games/TapeShooterGame.h"

namespace corvan
{
void renderShooter (juce::Graphics&, const TapeShooterGame&, juce::Rectangle<float> area);
} // namespace corvan
