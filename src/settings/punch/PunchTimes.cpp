/*
 * Converts between seconds of tape and the signed minutes and seconds counted from the counter's
 * zero.
 */
#include "settings/punch/PunchTimes.h"

namespace corvan
{
juce::String formatPunchTime (double tapeSeconds, double zeroOffsetSeconds)
{
    const auto fromZero = tapeSeconds - zeroOffsetSeconds;
    // Drops fractions: 65.9 gives "01:05". The sign is lost here and added back from fromZero.
    const auto whole = (int) std::abs (fromZero);
    return (fromZero < 0.0 ? "-" : "") + juce::String::formatted ("%02d:%02d", whole / 60, whole % 60);
}

double parsePunchTime (const juce::String& text, double zeroOffsetSeconds)
{
    double minutes = 0.0, seconds = 0.0;

    if (text.containsChar (':'))
    {
        minutes = text.upToFirstOccurrenceOf (":", false, false).getIntValue();
        seconds = text.fromFirstOccurrenceOf (":", false, false).getIntValue();
    }
    else
    {
        minutes = text.getIntValue();
    }

    // The sign comes from the text, because "-0" reads as plain 0. With the zero at 60, "-0:05"
    // gives -5 + 60 = 55.
    const auto magnitude = seconds + std::abs (minutes) * 60.0;
    return (text.containsChar ('-') ? -magnitude : magnitude) + zeroOffsetSeconds;
}
} // namespace corvan
