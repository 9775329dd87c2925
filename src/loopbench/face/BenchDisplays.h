#pragma once

#include "loopbench/face/BenchPalette.h"

namespace corvan
{
/** The status line of a bench: its counter and loop length, or the cue and count-in. */
class StatusDisplay : public juce::Component
{
public:
    StatusDisplay();

    /** Repaints only for a new text. */
    void setText (const juce::String&);
    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics&) override;

private:
    juce::String text { "0:00.00 / 0:00.00" };
};

/** The two VU meters of a bench's output. */
class BenchMeters : public juce::Component
{
public:
    BenchMeters();

    /** The engine's peaks: the needles rise at once and fall smoothly. Repaints only when a needle moves. */
    void follow (float leftPeak, float rightPeak);

    float getLevel (int side) const noexcept { return levels[(size_t) side]; }

    void paint (juce::Graphics&) override;

private:
    std::array<float, 2> levels {};
    std::array<int, 2> drawnAngles { -1, -1 };
};

/** One VU meter with its needle at the level, of which 1.4 pins it and anything above 1 lights its lamp. */
void drawBenchMeter (juce::Graphics&, juce::Rectangle<float>, float level, const juce::String& label);
} // namespace corvan
