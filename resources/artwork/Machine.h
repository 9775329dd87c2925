#pragma once

#include "Canvas.h"
#include "Palette.h"

/** The pictures of the machine's face. All but the flange and the backdrop span the face's whole design canvas. */
namespace corvan::artwork
{
Canvas paintChassis (const Palette&, int pixelsWide);
Canvas paintMaskingTape (int pixelsWide);
Canvas paintGlassCover (const Palette&);
Canvas paintReelFlange (const Palette&);
Canvas paintBackdrop (const Palette&);

/** The two halves of the chassis, each filling its side of the frame. */
void drawConsole (Canvas&, const Palette&, Box area);
void drawDeck (Canvas&, const Palette&, Box area);

/** What shows of the dark frame between two plates. */
inline constexpr auto seam = 1.6f;
} // namespace corvan::artwork
