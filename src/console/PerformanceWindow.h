#pragma once

#include "appearance/widgets/ToolWindow.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** The four lines of the performance monitor. */
struct PerformanceFigures
{
    static PerformanceFigures of (const SpoolvaneDelayAudioProcessor&);

    float loadPercent = 0.0f;
    juce::String load, memory, plugins, format;

    bool operator== (const PerformanceFigures&) const = default;
};

/** A small window that follows the engine's load, memory, plug-ins and format. */
class PerformanceWindow : public ToolWindow
{
public:
    explicit PerformanceWindow (const SpoolvaneDelayAudioProcessor&);
};
} // namespace corvan
