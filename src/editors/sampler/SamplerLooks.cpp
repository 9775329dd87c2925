/*
 * Chooses the sampler's colours for the look in force and applies them to buttons and sliders.
 * current() returns a plain value, a snapshot that does not follow a later change of look, so it
 * has to be asked for again. ValueFontLNF works beside it: it reads the background colour that
 * colourSlider() stored in the slider and paints it as the trough of a bar.
 */
#include "editors/sampler/SamplerLooks.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/skins/SkinColours.h"

namespace corvan
{
SamplerPalette SamplerPalette::current()
{
    const auto white = juce::Colours::white;

    // A null minimalLook() is what selects the skinned colours further down. In the minimal look
    // the theme's accent also serves the slider track, the waveform and, slightly transparent, the
    // progress bar.
    if (const auto* minimal = minimalLook())
    {
        const auto accent = minimal->palette.cAccent;
        // The casts to uint8 in these colours pick the withAlpha() that counts from 0 to 255; a
        // bare int would be ambiguous with the float version. 0xa6 is 166 of 255, about 65 %
        // opaque, and 0xd9 about 85 %.
        return { .skinned = false,
                 .accent = accent,
                 .buttonFace = juce::Colour (0xff2c2f36),
                 .buttonText = white,
                 .kbdOn = juce::Colour (0xff1abc9c),
                 .recording = juce::Colour (0xffe74c3c),
                 .playing = juce::Colour (0xff1abc9c),
                 .sliderTrack = accent,
                 .sliderBackground = juce::Colour (0xff15171b),
                 .sliderText = white,
                 .caption = white.withAlpha ((juce::uint8) 0xa6),
                 .title = white,
                 .micLabel = white.withAlpha ((juce::uint8) 0x99),
                 .wave = accent,
                 .progress = accent.withAlpha ((juce::uint8) 0xd9) };
    }

    const auto deviceText = skinDeviceTextColour (juce::Colour (0xffe0e0e0));
    return { .skinned = true,
             .accent = juce::Colour (0xfff4efe2),
             .buttonFace = juce::Colour (0xffd0c0b0),
             .buttonText = juce::Colour (0xff2b2b2b),
             .kbdOn = juce::Colour (toggledOnFace),
             .recording = juce::Colour (0xffb5482f),
             .playing = juce::Colour (0xff6f8f4e),
             .sliderTrack = juce::Colour (0xffe9dfca),
             .sliderBackground = juce::Colour (0xffbdae90),
             .sliderText = juce::Colour (0xff2b2419),
             .caption = deviceText.withAlpha ((juce::uint8) 0xd9),
             .title = skinDeviceTextColour (juce::Colour (0xffe8dfd5)),
             .micLabel = deviceText.withAlpha ((juce::uint8) 0x99),
             .wave = juce::Colour (0xfff4efe2),
             .progress = juce::Colour (0xffe9dfca).withAlpha ((juce::uint8) 0xd9) };
}

void SamplerPalette::colourButton (juce::TextButton& key) const
{
    // The text keeps one colour whether the key is toggled or not. The face of a toggled key,
    // buttonOnColourId, is not set here.
    key.setColour (juce::TextButton::buttonColourId, buttonFace);
    key.setColour (juce::TextButton::textColourOffId, buttonText);
    key.setColour (juce::TextButton::textColourOnId, buttonText);
}

void SamplerPalette::colourSlider (juce::Slider& slider) const
{
    slider.setColour (juce::Slider::trackColourId, sliderTrack);
    slider.setColour (juce::Slider::backgroundColourId, sliderBackground);
    slider.setColour (juce::Slider::textBoxTextColourId, sliderText);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (valueBoxOutline));
}

juce::Font ValueFontLNF::getLabelFont (juce::Label&)
{
    // A slider's value box is a Label that takes its look from the slider, so this font reaches
    // the value text.
    return boldFont (15.5f);
}

void ValueFontLNF::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                     float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                     juce::Slider& slider)
{
    if (slider.isBar())
    {
        // Must come before the base class, which fills a bar only as far as its value and would
        // otherwise be covered. The half pixel at top and bottom matches the base class's own
        // fill.
        g.setColour (slider.findColour (juce::Slider::backgroundColourId));
        g.fillRect (juce::Rectangle ((float) x, (float) y + 0.5f, (float) width, (float) height - 1.0f));
    }

    LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}
} // namespace corvan
