/*
 * Picks sign, scale and decimals for a knob's value from its control's unit.
 */
#include "editors/instruments/ValueText.h"

namespace corvan
{
namespace
{
juce::String signedWhole (double value)
{
    const auto whole = juce::roundToInt (value);
    // A negative number brings its own minus sign, so only the plus is added.
    return (value > 0.0 ? "+" : "") + juce::String (whole);
}
} // namespace

juce::String instrumentValueText (const juce::String& unit, double value)
{
    if (unit == "oct")
        return signedWhole (value);

    if (unit == "st" || unit == "ct")
        return signedWhole (value) + " " + unit;

    if (unit == "Hz")
    {
        // 1500 reads "1.5 kHz", 440 reads "440 Hz" and 0.5 reads "0.5 Hz".
        if (value >= 1000.0)
            return juce::String (value / 1000.0, 1) + " kHz";

        return value < 10.0 ? juce::String (value, 1) + " Hz" : juce::String (juce::roundToInt (value)) + " Hz";
    }

    if (unit == "ms")
        return value >= 1000.0 ? juce::String (value / 1000.0, 1) + " s"
                               : juce::String (juce::roundToInt (value)) + " ms";

    // Without a unit, trimming takes off the space that was left at the end.
    return (juce::String (value, 1) + " " + unit).trimEnd();
}
} // namespace corvan
