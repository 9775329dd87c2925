/*
 * Gives track 1 a distinct value in everything a swap touches, swaps it with track 4 and checks
 * that the values turn up on the other side. The arm flag is the exception and stays with its
 * position. Refused swaps are tried first, while the change flag is still clear, so that a refusal
 * which altered something would show.
 */
#include "engine/edit/TrackSwapper.h"
#include "harness/BareProcessor.h"

#include <gtest/gtest.h>

namespace corvan::test
{
TEST (TrackSwapper, MovesEverythingButTheArmWithTheAudio)
{
    BareProcessor host;
    EngineLocks locks;
    ChangeFlag changes;
    Reel reel;
    TransportStatus status;
    UndoHistory history (status);
    Parameters parameters (host, changes);
    Routing routing;
    AutomationLanes automation (parameters, changes);
    TrackGroups groups (changes);
    const InsertList inserts { std::make_shared<InsertPlugin>(), std::make_shared<InsertPlugin>() };
    const TrackSwapper swapper {
        locks, changes, reel, status, history, parameters, routing, automation, groups, inserts
    };

    ASSERT_TRUE (reel.replaceTape (5, 48000.0, 2000));
    reel.track (1).getBuffer().write (100, std::vector (50, 0.5f));
    reel.track (1).setArmed (true);
    // Setting up marks tracks and project as changed, so the flags are cleared here and below;
    // what is dirty later was made so by the swap.
    reel.clearDirtyFlags();
    parameters.track (1).pan.set (-0.5f);
    parameters.track (4).mute.setOn (true);
    parameters.setTrackName (1, "Bass");
    routing.tracks[1].inputSource = 7;
    automation.setAutomationMode (1, AutomationMode::read);
    automation.fillLane (1, std::array { 0.125f });
    groups.setChannelGroup (1, 3);
    inserts[0]->targetTrack = 1;
    inserts[1]->targetTrack = 2;
    history.push ({});
    changes.clear();

    // With five tracks the valid indices are 0 to 4, so 5 and -1 are refused, as is swapping a
    // track with itself.
    EXPECT_FALSE (swapper.swapTracks (1, 1) || swapper.swapTracks (1, 5) || swapper.swapTracks (-1, 1));
    EXPECT_FALSE (changes.isDirty());
    ASSERT_TRUE (swapper.swapTracks (1, 4));

    // 50 samples written from 100 end at 150, so index 149 holds the last one.
    EXPECT_EQ (reel.track (4).getBuffer().getWrittenExtent(), 150);
    EXPECT_EQ (reel.track (4).getBuffer().getSamples()[149], 0.5f);
    EXPECT_EQ (reel.track (1).getBuffer().getWrittenExtent(), 0);
    EXPECT_TRUE (changes.isDirty() && reel.track (1).getBuffer().isDirty() && reel.track (4).getBuffer().isDirty());
    EXPECT_TRUE (reel.track (1).isArmed());
    EXPECT_FLOAT_EQ (parameters.track (4).pan.get(), -0.5f);
    EXPECT_TRUE (parameters.track (1).mute.isOn() && ! parameters.track (4).mute.isOn());
    EXPECT_EQ (parameters.getTrackName (4), "Bass");
    EXPECT_EQ (routing.tracks[4].inputSource, 7);
    EXPECT_EQ (automation.getAutomationMode (4), AutomationMode::read);
    EXPECT_EQ (automation.copyLane (4).front(), 0.125f);
    EXPECT_EQ (groups.getChannelGroup (4), 3);
    EXPECT_EQ (inserts[0]->targetTrack, 4);
    // An insert on a track outside the swap keeps its target.
    EXPECT_EQ (inserts[1]->targetTrack, 2);
    EXPECT_EQ (history.size(), 0);
}
} // namespace corvan::test
