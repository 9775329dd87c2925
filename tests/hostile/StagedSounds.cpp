#include "harness/Machine.h"
#include "harness/PlantedJournal.h"
#include "hostile/HostileInput.h"
#include "reels/ReelFolder.h"
#include "support/CommitJournal.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;

/** Begins as a track of the reel does, but its format chunk tells of no channels, which the WAV reader turns down, and
    its sound chunk claims 2 GB of the few bytes that follow.
*/
juce::MemoryBlock trackOfNoChannels()
{
    juce::MemoryOutputStream out;
    out.write ("RIFF", 4);
    out.writeInt (4 + 24 + 8 + 64);
    out.write ("WAVEfmt ", 8);
    out.writeInt (16);
    out.writeShort (1);
    out.writeShort (0);
    out.writeInt (48000);
    out.writeInt (96000);
    out.writeShort (2);
    out.writeShort (16);
    out.write ("data", 4);
    out.writeInt (0x7fff0000);

    for (int i = 0; i < 64; ++i)
        out.writeByte (0);

    return out.getMemoryBlock();
}
} // namespace

TEST (StagedSounds, AStagedTrackThatNoReaderTakesIsDecidedOnAtOnceAndLeavesTheReelAsItWas)
{
    Machine machine;
    auto& library = machine.processor.library;
    ASSERT_TRUE (library.createNewReel ("Song", { 2, 48000.0, 60.0 }));
    const auto song = library.folderOf ("Song");
    ASSERT_TRUE (machine.processor.session.loadReel (song));
    machine.putOnTape (0, sine (440.0, 0.5, 48000.0));
    ASSERT_TRUE (machine.processor.session.saveReel());

    plantJournal (song, { { stagedFileIn (song, trackOfNoChannels()), "track_1.wav" } });
    const auto track = bytesOf (trackFileIn (song, 0));

    // On a thread of its own, which is left behind if it goes round for ever.
    auto promise = std::make_shared<std::promise<void>>();
    auto done = promise->get_future();
    std::thread (
        [song, promise]
        {
            std::ignore = finishInterruptedSaves (song);
            promise->set_value();
        })
        .detach();

    ASSERT_EQ (done.wait_for (3s), std::future_status::ready) << "the completion is still reading the staged track";
    EXPECT_TRUE (bytesOf (trackFileIn (song, 0)) == track) << "the staged file took the track's place";
}
} // namespace corvan::test
