#pragma once

#include <juce_core/juce_core.h>

/** The punch points as the punch window shows and reads them: minutes and seconds from the counter's zero. */
namespace corvan
{
/** "01:05", or "-00:05" before the zero. */
juce::String formatPunchTime (double tapeSeconds, double zeroOffsetSeconds);

/** "1:30" or "-0:05"; a bare "2" is two minutes. Returns seconds of tape. */
double parsePunchTime (const juce::String& text, double zeroOffsetSeconds);
} // namespace corvan
