#pragma once

#include "engine/Engine.h"

namespace corvan
{
/** Both ask where a new device's audio goes, and then call `continuation` whatever the answer. Nothing follows once
    the owner has gone, and an entry that has left the rack meanwhile is not routed.
*/
void showRouteInstrumentDialog (Engine&, juce::Component& owner, const std::shared_ptr<InstrumentPlugin>&,
                                std::function<void()> continuation);

void showRouteInsertDialog (Engine&, juce::Component& owner, const std::shared_ptr<InsertPlugin>&,
                            std::function<void()> continuation);
} // namespace corvan
