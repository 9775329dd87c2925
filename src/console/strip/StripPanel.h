#pragma once

#include "console/controls/ParameterSliders.h"
#include "console/strip/StripStyle.h"

namespace corvan
{
/** Draws what lies under and between a strip's controls, skipping whatever the repaint does not reach. */
struct StripPanel
{
    const StripStyle& style;
    const geometry::StripLayout& layout;

    void drawGround (juce::Graphics&, juce::Rectangle<int> strip) const;
    void drawKnobCaption (juce::Graphics&, const juce::Component& knob) const;
    void drawFaderMarks (juce::Graphics&, ChannelFader&, int group) const;
};
} // namespace corvan
