#pragma once

#include "engine/tape/DefectMap.h"

namespace corvan
{
/** The tape is shown a page at a time, and a page is as long as the defect map. This is the part of the page in view.

    Page times are seconds from the start of the page; a fraction runs from 0 to 1 across the view.
*/
class TapePage
{
public:
    static constexpr double lengthSeconds = DefectMap::lengthSeconds, narrowestSpanSeconds = 2.0;

    /** Where the page that holds this time begins, in seconds of tape. */
    static double offsetOf (double tapeSeconds) noexcept;
    static double pageTimeOf (double tapeSeconds) noexcept { return tapeSeconds - offsetOf (tapeSeconds); }

    double getVisibleStart() const noexcept { return visibleStart; }
    double getVisibleSpan() const noexcept { return visibleSpan; }

    double pageTimeAt (double fraction) const noexcept { return visibleStart + fraction * visibleSpan; }
    double fractionOf (double pageTime) const noexcept { return (pageTime - visibleStart) / visibleSpan; }

    /** An anchor in view keeps its place there; any other comes to the middle. */
    void setVisibleSpan (double spanSeconds, double anchorPageTime) noexcept;

    /** These take a turn of the wheel. */
    void zoomAbout (double fraction, double wheelDelta) noexcept;
    void pan (double wheelDelta, double nowMs) noexcept;

    /** Brings the head to the middle, unless the user has lately panned away from it. */
    void follow (double headPageTime, double nowMs) noexcept;

private:
    void show (double spanSeconds, double pageTime, double atFraction) noexcept;

    double visibleStart = 0.0, visibleSpan = lengthSeconds;
    double followPausedUntilMs = 0.0;
};
} // namespace corvan
