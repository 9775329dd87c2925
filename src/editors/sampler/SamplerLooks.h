#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The sampler's colours in the minimal look (with its theme's accent) and in the skinned one. */
struct SamplerPalette
{
    /** Judged by the look in force. */
    static SamplerPalette current();

    void colourButton (juce::TextButton&) const;
    void colourSlider (juce::Slider&) const;

    bool skinned = true;
    juce::Colour accent, buttonFace, buttonText, kbdOn, recording, playing;
    juce::Colour sliderTrack, sliderBackground, sliderText;
    juce::Colour caption, title, micLabel, wave, progress;
};

inline constexpr juce::uint32 toggledOnFace = 0xffeadfc4, midiOnFace = 0xffe74c3c, shortcutsOnFace = 0xff1abc9c,
                              dawSyncOnFace = 0xff849c82, progressTrough = 0xff15171b, valueBoxOutline = 0x66808080;

/** The bar sliders' value text, and a trough under the bar. */
class ValueFontLNF : public juce::LookAndFeel_V4
{
public:
    juce::Font getLabelFont (juce::Label&) override;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
};
} // namespace corvan
