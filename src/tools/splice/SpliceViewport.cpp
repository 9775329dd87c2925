/*
 * Converts between samples and pixels, and keeps the zoomed window on the tape. The window's
 * length follows from total and zoom, so each change to the view alters those or the start and
 * then clamps the start.
 */
#include "tools/splice/SpliceViewport.h"

namespace corvan
{
float SpliceScale::xOf (double sample) const noexcept
{
    const auto share = shown.isEmpty() ? 0.0 : (sample - shown.getStart()) / shown.getLength();
    return (float) (strip.getX() + share * strip.getWidth());
}

double SpliceScale::sampleAt (float x) const noexcept
{
    const auto share = strip.isEmpty() ? 0.0 : ((double) x - strip.getX()) / strip.getWidth();
    return shown.clipValue (shown.getStart() + share * shown.getLength());
}

void SpliceViewport::setTotal (double totalSamples)
{
    total = totalSamples;
    clampView();
}

void SpliceViewport::zoomAbout (double sample, double factor)
{
    const auto oldZoom = std::exchange (zoom, std::clamp (zoom * factor, 1.0, maxZoom));
    // With 1000 samples at zoom 1, doubling about sample 400 gives 400 - 400 * 1 / 2 = 200. The
    // window is then 200 to 700, and 400 still lies 0.4 of the way along.
    start = sample - (sample - start) * oldZoom / zoom;
    clampView();
}

void SpliceViewport::scrollBy (double share)
{
    start += share * total / zoom;
    clampView();
}

void SpliceViewport::clampView()
{
    // A zoom of at least 1 keeps the upper limit from falling below zero, which std::clamp needs.
    start = std::clamp (start, 0.0, total - total / zoom);
}

double spliceRulerStepSeconds (double shownSeconds, int width)
{
    struct Step
    {
        double aboveSeconds, seconds;
    };

    constexpr Step steps[] {
        { 2.4, 1.0 }, { 6.0, 2.0 }, { 16.0, 5.0 }, { 40.0, 10.0 }, { 120.0, 20.0 }, { 240.0, 40.0 }
    };
    constexpr auto labelRoom = 44.0;
    auto seconds = 0.5;

    // The last row exceeded wins, so the rows must ascend.
    for (const auto& step : steps)
        if (shownSeconds > step.aboveSeconds)
            seconds = step.seconds;

    // 60 seconds over 200 pixels start at a step of 10, about 33 pixels, and double to 20, about
    // 67.
    while (seconds * std::max (width, 1) < labelRoom * shownSeconds)
        seconds *= 2.0;

    return seconds;
}
} // namespace corvan
