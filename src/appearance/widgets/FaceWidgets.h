#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** The scan lines and dark corners of the CRT display mode. Clicks pass through it. */
class CrtScanlineOverlay : public juce::Component
{
public:
    CrtScanlineOverlay();

    void paint (juce::Graphics&) override;

private:
    /** Whatever moves beneath the overlay repaints it, and a radial gradient is slow to fill. */
    juce::Image rendered;
};

/** Marks a reel that still mixes through the legacy bus. It brings its own tooltip and cursor. */
class LegacyBusBadge : public juce::Component, public juce::SettableTooltipClient
{
public:
    LegacyBusBadge();

    void paint (juce::Graphics&) override;
    void mouseUp (const juce::MouseEvent&) override;

    std::function<void()> onClick;
};

/** The frame round a display in the Minimal UI. Clicks pass through it. */
class ScreenBezel : public juce::Component
{
public:
    ScreenBezel();

    void paint (juce::Graphics&) override;
};
} // namespace corvan
