#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace corvan
{
/** Asks before the counter is zeroed, with a warning if `AutomationLanes::hasAutomationCurves`. The callback does not
    run once the caller has gone.
*/
void showResetCounterDialog (juce::Component& caller, bool hasAutomation, std::function<void()> onConfirmed);
} // namespace corvan
