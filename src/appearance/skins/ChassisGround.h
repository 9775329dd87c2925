#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Marks the component across whose whole bounds the face draws the chassis picture, below its children. */
void markChassisCanvas (juce::Component&);

/** The text colour wanted, made to read on the part of the chassis picture that lies under that area of the
    component (in its own coordinates). Text on a component that does not lie on the marked canvas keeps its colour.
    Message thread.
*/
juce::Colour readableOnChassis (const juce::Component&, juce::Rectangle<int> area, juce::Colour wanted);
} // namespace corvan
