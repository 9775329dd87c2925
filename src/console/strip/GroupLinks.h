#pragma once

#include "console/strip/TrackFamilies.h"

namespace corvan
{
/** Carries what the user does on one strip to the tracks that go with it. Faders are linked by the engine itself. */
class GroupLinks
{
public:
    enum class Reach
    {
        group,
        allTracks
    };

    explicit GroupLinks (Engine& machine) : engine (machine) {}

    /** Gives the others the value that the track has now. */
    void spread (const TrackFamily&, int track, Reach = Reach::group) const;

    /** These two set the track itself as well. */
    void setArmed (int track, bool armed, Reach) const;
    void setAutomationMode (int track, AutomationMode) const;

private:
    /** With the track itself; none when the reel lacks it. */
    std::vector<int> tracksWith (int track, std::optional<GroupLink>, Reach) const;

    Engine& engine;
};
} // namespace corvan
