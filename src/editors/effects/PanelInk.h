#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The colours of an effect's panel in the interface that is in force. */
struct PanelInk
{
    juce::Colour title, caption, value;

    /** A display window: its ground, its scale, and what moves on it. */
    juce::Colour screen, scale, trace;

    static PanelInk current();

    /** Fills the area with an empty display window. */
    void drawScreen (juce::Graphics&, juce::Rectangle<float> area) const;
};
} // namespace corvan
