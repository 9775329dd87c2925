#pragma once

#include "Canvas.h"
#include "Palette.h"

/** The backgrounds of the windows and pages around the machine. */
namespace corvan::artwork
{
/** An effect is a unit with rack ears; an instrument sits between wooden cheeks. */
Canvas paintEffectPanel (const Palette&, int pixelsWide);
Canvas paintInstrumentPanel (const Palette&, int pixelsWide);

Canvas paintStrumPlateFace (const Palette&);
Canvas paintTapeRoom (const Palette&);
} // namespace corvan::artwork
