#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** As in "01:30.500", or "-00:05.000". */
juce::String formatTimeBoxText (double seconds);

/** Minutes, then seconds after a colon: a bare "2" is two minutes. The first takes whole minutes only; for the second,
    a minus sign anywhere makes the whole time negative.
*/
double parseMinutesSeconds (const juce::String&);
double parseTimeBoxText (const juce::String&);

/** A bar with its value written on it. A drag moves it, and a click lets the user type. */
class BarSlider : public juce::Slider
{
public:
    /** The colour is for the skinned interface; the Minimal UI has its own. */
    explicit BarSlider (const juce::String& name, juce::Colour skinnedFill = juce::Colour (0xff444444));
    ~BarSlider() override;

    /** The framework would pass "nan" on to the slider, past its limits. */
    double getValueFromText (const juce::String&) override;

private:
    std::unique_ptr<juce::LookAndFeel> look;
};

/** A bar of seconds. Typed values keep their fractions. */
class SecondSnapSlider : public BarSlider
{
public:
    SecondSnapSlider (const juce::String& name, double longestSeconds);

    double snapValue (double seconds, DragMode mode) override
    {
        return mode == notDragging ? seconds : std::round (seconds);
    }
};
} // namespace corvan
