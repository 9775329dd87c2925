#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** How a control writes its value, and reads one that was typed. A text without a number counts as 0. */
struct ValueText
{
    juce::String (*toText) (double value);
    double (*fromText) (const juce::String&);
};

namespace valueTexts
{
/** Linear gains, in decibels. Only a return's fader does without the plus sign. */
extern const ValueText gain, returnGain;

extern const ValueText frequency, percent, pan;
} // namespace valueTexts

/** What a meter prints for a linear level: decibels to one decimal, or "-inf" at the foot of its scale. */
juce::String levelText (float level);

/** The same, with a plus sign above full scale. */
juce::String signedLevelText (float level);
} // namespace corvan
