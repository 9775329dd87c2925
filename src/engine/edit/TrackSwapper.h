#pragma once

#include "engine/EngineLocks.h"
#include "engine/Routing.h"
#include "engine/automation/AutomationLanes.h"
#include "engine/automation/TrackGroups.h"
#include "engine/edit/UndoHistory.h"
#include "engine/rack/InsertPlugin.h"

namespace corvan
{
/** Reorders the tracks of the reel. */
struct TrackSwapper
{
    EngineLocks& locks;
    ChangeFlag& changes;
    Reel& reel;
    const TransportStatus& status;
    UndoHistory& history;
    Parameters& parameters;
    Routing& routing;
    AutomationLanes& automation;
    TrackGroups& groups;
    const InsertList& trackInserts;

    /** Message thread. Exchanges audio, channel settings, names, routing, automation, groups and track inserts.

        Arms and tape defects stay with the track number. False when the two are not different tracks of the reel,
        or one of them is recording: its take would carry on over the other's audio.
    */
    bool swapTracks (int first, int second) const;
};
} // namespace corvan
