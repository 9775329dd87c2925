/*
 * Turns parameter values into the text a control shows, and typed text back into values, as pairs
 * of plain functions. The meter texts share the rounding and the sign with the gain texts, but
 * have their own threshold for "-inf".
 */
#include "console/controls/ValueTexts.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace corvan
{
namespace
{
constexpr float silentGain = 0.001f, quietestShownDb = -59.9f;
constexpr double centreWidth = 0.01;

/** A level a hair under unity would otherwise read "-0.0". */
juce::String oneDecimal (float decibels)
{
    return juce::String (std::abs (decibels) < 0.05f ? 0.0f : decibels, 1);
}

juce::String signOf (float gain)
{
    return gain > 1.0f ? "+" : "";
}

juce::String returnGainToText (double gain)
{
    // The threshold of 0.001 is -60 dB. Without it a gain of 0 would read "-100.0 dB", the floor
    // of gainToDecibels.
    return ((float) gain <= silentGain ? "-inf" : oneDecimal (juce::Decibels::gainToDecibels ((float) gain))) + " dB";
}

juce::String gainToText (double gain)
{
    return signOf ((float) gain) + returnGainToText (gain);
}

double gainFromText (const juce::String& text)
{
    // The number is read from the start and the unit after it ignored, so "-6.0 dB" gives about
    // 0.5. A text without a number is 0 dB, thus a gain of 1, not silence.
    return text.containsIgnoreCase ("inf") ? 0.0 : juce::Decibels::decibelsToGain (text.getFloatValue());
}

juce::String hundredths (double value)
{
    return juce::String (juce::roundToInt (value * 100.0));
}

double fromHundredths (const juce::String& text)
{
    return text.getDoubleValue() / 100.0;
}

juce::String panToText (double pan)
{
    if (std::abs (pan) <= centreWidth)
        return "C";

    // The side is told by the letter, so the number has no sign: -0.25 reads "L 25".
    return (pan < 0.0 ? "L " : "R ") + hundredths (std::abs (pan));
}

double panFromText (const juce::String& typed)
{
    const auto text = typed.trim().toUpperCase();

    if (text.startsWithChar ('L'))
        return -fromHundredths (text.substring (1));

    // "L 25" has returned -0.25 above. Without a letter the sign counts, so "-25" gives the same,
    // and "C" has no number and gives 0, the centre.
    return fromHundredths (text.startsWithChar ('R') ? text.substring (1) : text);
}
} // namespace

namespace valueTexts
{
const ValueText gain { gainToText, gainFromText };
const ValueText returnGain { returnGainToText, gainFromText };
const ValueText pan { panToText, panFromText };
const ValueText percent { [] (double share) { return hundredths (share) + " %"; }, fromHundredths };

const ValueText frequency { [] (double hz) { return juce::String (juce::roundToInt (hz)) + " Hz"; },
                            [] (const juce::String& text) { return text.getDoubleValue(); } };
} // namespace valueTexts

juce::String levelText (float level)
{
    const auto decibels = juce::Decibels::gainToDecibels (level);
    return decibels <= quietestShownDb ? "-inf" : oneDecimal (decibels);
}

juce::String signedLevelText (float level)
{
    return signOf (level) + levelText (level);
}
} // namespace corvan
