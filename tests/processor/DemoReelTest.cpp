/*
 * Installs the first-run content, loads the demo reel from the library, presses play and measures
 * 31 seconds of output from the opening to the silence after the last note. The installation has
 * to finish before the reel can be loaded, so the test handles messages until it has.
 */
#include "harness/Machine.h"
#include "harness/Messages.h"

#include <gtest/gtest.h>

namespace corvan::test
{
TEST (DemoReel, PlaysAWholePieceAtThePressOfAKey)
{
    constexpr double rate = 48000.0;

    Machine machine (rate);
    auto& processor = machine.processor;
    processor.installFirstRunContent();
    ASSERT_TRUE (runMessagesUntil ([&] { return ! processor.isInstallingFirstRunContent(); }));
    ASSERT_TRUE (processor.session.loadReel (processor.library.folderOf ("Demo")));

    EXPECT_FALSE (processor.session.isReadOnly());
    EXPECT_TRUE (machine.parameters.parameterTree.state["ShowMaskingTape"]);
    ASSERT_EQ (machine.engine.reel.getNumTracks(), 8);

    // The machine's own sounds are switched off, so that the levels below are those of the music.
    machine.parameters.disableSfx.setOn (true);
    machine.engine.transport.setTransportState (TransportState::play);
    const auto heard = machine.run (31.0);
    const auto left = channelOf (heard, 0), right = channelOf (heard, 1);

    EXPECT_GT (peakOf (between (left, 0.0, 1.2, rate)), 0.05f);
    EXPECT_LT (std::max (peakOf (left), peakOf (right)), 0.9f);
    EXPECT_NEAR (decibels (rmsOf (left) / rmsOf (right)), 0.0, 1.0);

    // Eleven windows of two seconds cover 3 s to 25 s, and each must lie between -21 and -15 dB,
    // so no passage drops out or jumps forward.
    for (auto seconds = 3.0; seconds < 25.0; seconds += 2.0)
        EXPECT_NEAR (decibels (rmsOf (between (left, seconds, seconds + 2.0, rate))), -18.0, 3.0) << seconds;

    // It ends on D, and dies away.
    EXPECT_NEAR (pitchOf (between (left, 25.2, 26.2, rate), rate, 50.0, 100.0), 73.42, 0.5);
    EXPECT_LT (peakOf (between (left, 30.0, 31.0, rate)), 0.005f);

    for (int track = 0; track < 8; ++track)
    {
        EXPECT_TRUE (machine.parameters.getTrackName (track).isNotEmpty()) << track;
        EXPECT_TRUE (machine.parameters.track (track).monitorTape.isOn()) << track;
        EXPECT_GT (peakOf (machine.tapeOf (track, 0.0, 30.0)), 0.2f) << track;
    }
}
} // namespace corvan::test
