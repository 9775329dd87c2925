#pragma once

#include "appearance/widgets/Alerts.h"
#include "reels/render/BounceToTape.h"

namespace corvan
{
/** Asks which track, or pair of tracks, a bounce goes to. Answers 1 to go ahead. */
class BounceDialog : public SafeAlertWindow
{
public:
    BounceDialog (const Engine&, bool includeAuxReturns);

    /** What is chosen now, for that stretch of tape. */
    BounceRequest getRequest (juce::Range<double> range) const;

private:
    juce::ToggleButton includeAux;
};
} // namespace corvan
