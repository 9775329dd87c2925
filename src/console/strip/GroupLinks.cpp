/*
 * Carries a change on one track to the tracks linked with it: each public method asks `tracksWith`
 * for the tracks concerned and applies one value to them.
 */
#include "console/strip/GroupLinks.h"

namespace corvan
{
void GroupLinks::spread (const TrackFamily& family, int track, Reach reach) const
{
    const auto value = family.of (engine.parameters, track).getNormalised();

    // The source track already has the value and is skipped. A track that is not on the reel gives
    // an empty list, so nothing is written.
    for (const auto other : tracksWith (track, family.link, reach))
        if (other != track)
            family.of (engine.parameters, other).setNormalised (value);
}

void GroupLinks::setArmed (int track, bool armed, Reach reach) const
{
    for (const auto member : tracksWith (track, {}, reach))
        engine.reel.track (member).setArmed (armed);
}

void GroupLinks::setAutomationMode (int track, AutomationMode mode) const
{
    for (const auto member : tracksWith (track, {}, Reach::group))
        engine.automation.setAutomationMode (member, mode);
}

std::vector<int> GroupLinks::tracksWith (int track, std::optional<GroupLink> link, Reach reach) const
{
    if (! engine.reel.hasTrack (track))
        return {};

    const auto& groups = engine.groups;
    const auto group = groups.activeGroupOf (track);
    // Without a `link`, being in the same active group is enough.
    const auto shared = group != TrackGroups::noGroup && (! link || groups.isLinked (group, *link));

    std::vector<int> tracks;

    // Say 0 and 2 of four tracks share an active, linked group: track 0 gives 0 and 2, or 0 alone
    // if unlinked, and `allTracks` gives all four.
    for (int other = 0; other < engine.reel.getNumTracks(); ++other)
        if (other == track || reach == Reach::allTracks || (shared && groups.getChannelGroup (other) == group))
            tracks.push_back (other);

    return tracks;
}
} // namespace corvan
