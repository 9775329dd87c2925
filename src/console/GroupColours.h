#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** The dot on the strips of a group's members. Groups count from 1; any other number is white. */
juce::Colour groupColour (int group);

/** What menus put after a group's name to say which dot is its own, such as " (Red)". */
juce::String groupColourSuffix (int group);
} // namespace corvan
