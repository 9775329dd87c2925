/*
 * Checks how TrackGroups hands out its twelve groups and how its settings pass through the XML of
 * a reel. The second test writes from one object and reads into another, so what it finds can only
 * have come from the XML or from defaults.
 */
#include "engine/automation/TrackGroups.h"

#include <gtest/gtest.h>

namespace corvan
{
TEST (TrackGroups, ClaimsTheFirstUnusedGroupUntilNoneIsLeft)
{
    ChangeFlag changes;
    TrackGroups groups (changes);

    for (const auto group : { 1, 2, 4 })
        groups.setGroupEnabled (group, true);

    EXPECT_EQ (groups.claimFreeGroup ("Drums"), 3);
    EXPECT_EQ (groups.getGroupName (3), "Drums");

    // Group 4 is in use already, so the claims go on at 5. An empty name gives the group its
    // default name.
    for (int expected = 5; expected <= 12; ++expected)
        EXPECT_EQ (groups.claimFreeGroup ({}), expected);

    EXPECT_EQ (groups.getGroupName (5), "Group 5");
    EXPECT_EQ (groups.claimFreeGroup ("One too many"), -1);
}

TEST (TrackGroups, SurviveTheReelsRoutingAndDropGroupsThatDoNotExist)
{
    ChangeFlag changes;
    TrackGroups saved (changes), loaded (changes);
    const auto group = saved.claimFreeGroup ("Choir");
    saved.setLinked (group, GroupLink::muteSolo, false);
    saved.setLinked (group, GroupLink::eqTrim, true);
    saved.setChannelGroup (23, group);

    juce::XmlElement routing ("ROUTING");
    saved.writeGroups (routing);
    saved.writeMembership (routing, 23);
    EXPECT_EQ (routing.getStringAttribute ("grpLnkEQ_1"), "1");
    EXPECT_EQ (routing.getStringAttribute ("group_23"), "1");

    // Groups run from 1 to 12, so 13 is just past the end and -5 below the start. Both have to be
    // read as 0, which means no group.
    routing.setAttribute ("group_0", 13);
    routing.setAttribute ("group_1", -5);
    loaded.readState (routing);

    EXPECT_EQ (loaded.activeGroupOf (23), 1);
    EXPECT_EQ (loaded.getGroupName (1), "Choir");
    EXPECT_FALSE (loaded.isLinked (1, GroupLink::muteSolo));
    EXPECT_TRUE (loaded.isLinked (1, GroupLink::eqTrim));
    // Group 2 was never touched, so its link is still at the default and has not taken over what
    // was switched off for group 1.
    EXPECT_TRUE (loaded.isLinked (2, GroupLink::muteSolo));
    EXPECT_EQ (loaded.getChannelGroup (0), 0);
    EXPECT_EQ (loaded.getChannelGroup (1), 0);
}
} // namespace corvan
