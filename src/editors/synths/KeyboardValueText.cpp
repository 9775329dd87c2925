/*
 * Turns knob values into the text shown under them, choosing scale and decimals by the unit's
 * name.
 */
#include "editors/synths/KeyboardValueText.h"

#include "instruments/keys/StageKeyboardEngine.h"

namespace corvan
{
juce::String formatPianoValue (const juce::String& unit, double value)
{
    if (unit == "Hz")
        return juce::String (value, 2) + " Hz";

    if (unit == "%")
        return juce::String (juce::roundToInt (value * 100.0)) + " %";

    // Trimming drops the space left by an empty unit, so 0.5 reads "0.50".
    return (juce::String (value, 2) + " " + unit).trimEnd();
}

juce::String formatKeyboardValue (const juce::String& unit, double value)
{
    // 0.5 becomes "+6.0 dB"; zero gets no sign.
    if (unit == "dB")
        return (value > 0.0 ? "+" : "") + juce::String (value * StageKeyboardParams::toneRangeDb, 1) + " dB";

    if (unit == "Hz")
        return juce::String (value, 1) + " Hz";

    return (juce::String (value, 2) + " " + unit).trimEnd();
}
} // namespace corvan
