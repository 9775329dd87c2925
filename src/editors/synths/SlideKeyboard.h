#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The look of the glide synthesizer's slide: a rail, and a thumb with a red pointer. */
class TannerinSliderLook : public juce::LookAndFeel_V4
{
public:
    /** The thumb stops this far in from each end, which is where the keyboard picture starts. */
    static constexpr int thumbReach = 12;

    int getSliderThumbRadius (juce::Slider&) override { return thumbReach; }
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float position, float minPosition,
                           float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;
};

struct SlideTicks
{
    float cLength, whiteLength, blackLength, cThickness, otherThickness;
};

/** The four octaves from note 36 that a slide of the same width spans, lit where `pitch` lies when `lights` is on. */
void paintSlideKeyboard (juce::Graphics&, juce::Rectangle<float> area, float pitch, bool lights, SlideTicks);
} // namespace corvan
