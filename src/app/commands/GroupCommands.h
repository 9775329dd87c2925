#pragma once

#include "app/commands/CommandFamily.h"

namespace corvan
{
/** The Groups menu: creating, naming, filling, switching and deleting track groups. */
class GroupCommands : public CommandFamily
{
public:
    explicit GroupCommands (const CommandContext&);

private:
    void createGroup();
    void renameGroups();
    void deleteAllGroups();
    void assignTrack (int group, int track);
    void flipEnabled (int group);
    void addLinkSwitches (command::Range, GroupLink);

    TrackGroups& groups = engine.groups;
};

/** The group's name, or "Group " and its number when it has none. */
juce::String getGroupDisplayName (const TrackGroups&, int group);
} // namespace corvan
