#pragma once

#include "loopbench/face/BenchPalette.h"

namespace corvan
{
/** What never moves on a bench's face: the ground, the title, the section plates, their captions and the heads of
    the MULTI TAPS columns, on the 1200 x 900 canvas.
*/
void paintBenchBackdrop (juce::Graphics&, const BenchPalette&);

/** A plate of the face with its title. */
void paintSectionPanel (juce::Graphics&, const BenchPalette&, juce::Rectangle<float>, const juce::String& title);
} // namespace corvan
