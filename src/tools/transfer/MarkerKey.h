#pragma once

#include "engine/transport/LoopPoints.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** A key that hands over the tape's IN and OUT markers: when it is clicked, and by itself whenever they move.
    It is disabled while they enclose nothing.
*/
class MarkerKey : public juce::TextButton, private juce::Timer
{
public:
    struct Texts
    {
        juce::String caption, tooltip, tooltipWithoutMarkers;
    };

    /** The markers as they stand now do not count as having moved. */
    MarkerKey (const TransportStatus&, const Texts&);

    /** In seconds of tape. */
    std::function<void (juce::Range<double>)> onMarkers;

private:
    juce::Range<double> readMarkers() const noexcept { return { status.loopInSeconds, status.loopOutSeconds }; }
    void take (juce::Range<double> markers);

    void clicked() override { onMarkers (readMarkers()); }
    void timerCallback() override;

    const TransportStatus& status;
    const Texts texts;
    juce::Range<double> seen;
};
} // namespace corvan
