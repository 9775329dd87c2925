#pragma once

#include "console/tapestrip/games/ScopeScreen.h"
#include "console/tapestrip/games/TapeMotocrossGame.h"

namespace corvan
{
inline const juce::Colour warningAmber { 0xffffb040 };

/** The stretch of track round the player, with everything on it. */
void drawMotocrossCourse (const ScopeScreen&, const TapeMotocrossGame&);
} // namespace corvan
