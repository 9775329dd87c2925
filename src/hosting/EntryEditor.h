#pragma once

#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
/** Opens or raises the window of whatever the entry holds. Does nothing for a plug-in that is missing, and for an
    entry that is null or has left the rack.
*/
void showEditorOf (SpoolvaneDelayAudioProcessor&, const std::shared_ptr<RackEntry>&);
} // namespace corvan
