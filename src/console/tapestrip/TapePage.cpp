/*
 * Keeps the visible part of the page as a start and a span. Every change to either goes through
 * show, which is told which page time should sit at which fraction of the view and clamps the
 * result to the page. A pan also sets a time before which follow does nothing.
 */
#include "console/tapestrip/TapePage.h"

#include <algorithm>
#include <cmath>

namespace corvan
{
namespace
{
constexpr double middle = 0.5;
constexpr double zoomPerWheelUnit = 1.5, spansPerWheelUnit = 0.5;
constexpr double followPauseMs = 4000.0;
} // namespace

double TapePage::offsetOf (double tapeSeconds) noexcept
{
    return lengthSeconds * std::floor (tapeSeconds / lengthSeconds);
}

void TapePage::setVisibleSpan (double spanSeconds, double anchorPageTime) noexcept
{
    const auto fraction = fractionOf (anchorPageTime);
    show (spanSeconds, anchorPageTime, fraction >= 0.0 && fraction <= 1.0 ? fraction : middle);
}

void TapePage::zoomAbout (double fraction, double wheelDelta) noexcept
{
    show ((1.0 - wheelDelta * zoomPerWheelUnit) * visibleSpan, pageTimeAt (fraction), fraction);
}

void TapePage::pan (double wheelDelta, double nowMs) noexcept
{
    if (visibleSpan >= lengthSeconds)
        return;

    // A positive delta moves the view back: 0.2 on a 10 s span takes 1 s off the start.
    show (visibleSpan, visibleStart, wheelDelta * spansPerWheelUnit);
    followPausedUntilMs = nowMs + followPauseMs;
}

void TapePage::follow (double headPageTime, double nowMs) noexcept
{
    if (nowMs >= followPausedUntilMs)
        show (visibleSpan, headPageTime, middle);
}

void TapePage::show (double spanSeconds, double pageTime, double atFraction) noexcept
{
    // The span has to be settled first, because it limits how late the view may start.
    visibleSpan = std::clamp (spanSeconds, narrowestSpanSeconds, lengthSeconds);
    visibleStart = std::clamp (pageTime - atFraction * visibleSpan, 0.0, lengthSeconds - visibleSpan);
}
} // namespace corvan
