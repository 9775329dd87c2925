#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** A stretch of samples spread over the width of a strip. */
struct SpliceScale
{
    juce::Rectangle<int> strip;
    juce::Range<double> shown;

    /** Not held to the strip. */
    float xOf (double sample) const noexcept;

    /** Held to what is shown. */
    double sampleAt (float x) const noexcept;

    bool operator== (const SpliceScale&) const = default;
};

/** Which part of the main tape the splice bench shows, in samples. It never leaves the tape. */
class SpliceViewport
{
public:
    static constexpr double maxZoom = 500.0;

    /** Keeps the zoom. */
    void setTotal (double totalSamples);

    juce::Range<double> getShown() const noexcept { return { start, start + total / zoom }; }

    /** The sample stays at its place on the strip. */
    void zoomAbout (double sample, double factor);
    void zoomAboutMiddle (double factor) { zoomAbout (start + 0.5 * total / zoom, factor); }

    /** By a share of what is shown. */
    void scrollBy (double share);

private:
    void clampView();

    double total = 1.0, zoom = 1.0, start = 0.0;
};

/** The seconds between two ticks of the ruler, which leave room for their labels. */
double spliceRulerStepSeconds (double shownSeconds, int width);
} // namespace corvan
