/*
 * Holds the settings shared by the bench faces, created on first use, and supplies JUCE's
 * high-resolution millisecond counter.
 */
#include "loopbench/BenchFaceSettings.h"

#include <juce_core/juce_core.h>

namespace corvan
{
BenchFaceSettings& BenchFaceSettings::shared()
{
    static BenchFaceSettings settings;
    return settings;
}

MillisecondClock systemMilliseconds()
{
    return [] { return juce::Time::getMillisecondCounterHiRes(); };
}
} // namespace corvan
