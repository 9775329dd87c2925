#pragma once

#include "engine/Routing.h"
#include "engine/automation/TrackGroups.h"

/** The ROUTING element of the rack state: the master pair, the groups, and where each track comes from and goes to. */
namespace corvan
{
void writeRoutingState (juce::XmlElement&, const Routing&, const TrackGroups&);
void readRoutingState (const juce::XmlElement&, Routing&, TrackGroups&);
} // namespace corvan
