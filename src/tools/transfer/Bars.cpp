/*
 * Formats and parses times written as minutes and seconds, and supplies slider bars that carry
 * their value on them. Each bar owns a look that paints the fill, the outline and the centred
 * text, in the Minimal palette when there is one and in the skinned colours otherwise. Typed text
 * passes a check for finite numbers before it becomes a value.
 */
#include "tools/transfer/Bars.h"

#include "appearance/Fonts.h"
#include "appearance/looks/ModernLookAndFeel.h"

namespace corvan
{
namespace
{
// Gives zero when there is no colon, so that the minutes stand alone.
double secondsAfterColon (const juce::String& text)
{
    return text.fromFirstOccurrenceOf (":", false, false).getDoubleValue();
}

class BarLook : public juce::LookAndFeel_V4
{
public:
    explicit BarLook (juce::Colour fill) : skinnedFill (fill)
    {
        setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x66808080));
    }

    void drawLinearSlider (juce::Graphics& g, int, int, int, int, float position, float, float,
                           juce::Slider::SliderStyle, juce::Slider& slider) override
    {
        const auto* flat = minimalLook();
        g.fillAll (flat != nullptr ? flat->palette.cChassis2 : juce::Colour (0xff222222));
        g.setColour (flat != nullptr ? flat->palette.cAccent.withAlpha (0.3f) : skinnedFill);
        g.fillRect (slider.getLocalBounds().toFloat().withRight (position));
    }

    void drawLabel (juce::Graphics& g, juce::Label& label) override
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
        g.drawRect (label.getLocalBounds());

        // The outline above is drawn in either case, but the text is left to the editor while it
        // is open.
        if (label.isBeingEdited())
            return;

        const auto* flat = minimalLook();
        g.setColour (flat != nullptr ? flat->palette.cDark : juce::Colours::white);
        g.setFont (getLabelFont (label));
        g.drawText (label.getText(), label.getLocalBounds(), juce::Justification::centred);
    }

    juce::Font getLabelFont (juce::Label& label) override { return monoFont (label.getHeight() > 30 ? 17.0f : 15.0f); }

    juce::Label* createSliderTextBox (juce::Slider& slider) override
    {
        auto* label = LookAndFeel_V4::createSliderTextBox (slider);
        label->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff111111));

        // The label makes a new editor for each edit, so the centring has to be applied whenever
        // one is shown.
        label->onEditorShow = [label]
        { label->getCurrentTextEditor()->setJustification (juce::Justification::centred); };

        return label;
    }

private:
    const juce::Colour skinnedFill;
};
} // namespace

juce::String formatTimeBoxText (double seconds)
{
    // Rounding to whole milliseconds before the split lets 59.9996 carry over to "01:00.000"
    // instead of reading 60 seconds.
    const auto ms = (int) (std::abs (seconds) * 1000.0 + 0.5);

    // The sign depends on the rounded figure too, so -0.0004 reads "00:00.000" without a minus.
    return (seconds < 0.0 && ms > 0 ? "-" : "")
           + juce::String::formatted ("%02d:%02d.%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
}

double parseMinutesSeconds (const juce::String& text)
{
    // "1:30.5" gives 60 + 30.5 = 90.5, while "1.5" is cut to one minute and gives 60.
    return 60.0 * std::trunc (text.getDoubleValue()) + secondsAfterColon (text);
}

double parseTimeBoxText (const juce::String& text)
{
    // The minus goes first and returns at the end, because "-00" is zero and would lose it:
    // "-00:05.000" gives 5, then -5. Fractions of a minute count here, so "1.5" gives 90.
    const auto digits = text.removeCharacters ("-");
    const auto seconds = 60.0 * digits.getDoubleValue() + secondsAfterColon (digits);
    return text.containsChar ('-') ? -seconds : seconds;
}

BarSlider::BarSlider (const juce::String& name, juce::Colour skinnedFill)
    : Slider (name),
      look (std::make_unique<BarLook> (skinnedFill))
{
    setSliderStyle (LinearBar);
    setLookAndFeel (look.get());
}

BarSlider::~BarSlider()
{
    // The slider base outlives the look member, so it must let go of the look before that is
    // destroyed.
    setLookAndFeel (nullptr);
}

double BarSlider::getValueFromText (const juce::String& text)
{
    const auto value = Slider::getValueFromText (text);
    // Falling back on the current value leaves the slider where it was.
    return std::isfinite (value) ? value : getValue();
}

SecondSnapSlider::SecondSnapSlider (const juce::String& name, double longestSeconds) : BarSlider (name)
{
    // The fine step is for typed values; snapValue rounds drags to whole seconds.
    setRange (0.0, longestSeconds, 0.001);
}
} // namespace corvan
