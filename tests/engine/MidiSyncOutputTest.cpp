/*
 * Runs MidiSyncOutput block by block against a simulated tape counter and collects the MIDI it
 * sends to outside gear. The fixture sorts the output into clock pulses, system exclusive position
 * messages and transport commands. The counter carries over from one run to the next, so a test
 * moves the tape by assigning to it and then looks at what the following run sends.
 */
#include "engine/midi/MidiSyncOutput.h"
#include "ControlBench.h"
#include "harness/Allocations.h"

namespace corvan
{
namespace
{
struct OutboardGear : test::ControlBench
{
    OutboardGear()
    {
        // Removes the delay of the head gap, so that starts can be expected in the very first run.
        parameters.headGapMs.set (0.0f);
        parameters.midiClock.setOn (true);
    }

    struct Heard
    {
        int pulses = 0;
        juce::StringArray positions, commands;

        juce::String sequence() const { return commands.joinIntoString (", "); }
    };

    Heard run (double seconds)
    {
        Heard heard;

        for (auto blocks = juce::roundToInt (seconds / blockSeconds); blocks > 0; --blocks)
        {
            buses.midiOut.clear();
            auto block = blockAt (counter);
            EXPECT_EQ (test::heapCallsIn ([&] { output.process (block); }), 0);

            for (const auto event : buses.midiOut)
            {
                // By the MIDI standard f8 is the clock pulse and f0 opens a system exclusive
                // message. What is left is fa for start, fb for continue, fc for stop and f2 for
                // the song position.
                if (event.data[0] == 0xf8)
                    ++heard.pulses;
                else
                    (event.data[0] == 0xf0 ? heard.positions : heard.commands)
                        .add (juce::String::toHexString (event.data, event.numBytes));
            }

            // The tape moves after the block is handled, at its varispeed, and stands still unless
            // rolling.
            if (status.isRolling())
                counter += blockSeconds * parameters.varispeed.get();
        }

        return heard;
    }

    MidiSyncOutput output { status, tempo, parameters };
    double counter = 0.0;
};

TEST_F (OutboardGear, IsStartedRelocatedAndStoppedWithTheTape)
{
    status.transportState = TransportState::play;
    EXPECT_EQ (run (1.0).sequence(), "fc, f2 00 00, fa");

    counter = 60.0;
    // 60 seconds at 120 beats a minute are 480 sixteenths, or 3 * 128 + 96, sent low seven bits
    // first as 60 03. Away from the song's start the gear is continued, not started.
    EXPECT_EQ (run (1.0).sequence(), "fc, f2 60 03, fb") << "480 sixteenths";

    counter = 2.0;
    // Two seconds are 16 sixteenths, 10 in hex. One block is run, so the counter ends at 2.01.
    EXPECT_EQ (run (blockSeconds).sequence(), "fc, f2 10 00, fb");

    parameters.midiOffsetMs.set (150.0f);
    // 2.01 + 0.15 seconds falls within sixteenth 17, which begins at 2.125 and is 11 in hex.
    EXPECT_EQ (run (1.0).sequence(), "fc, f2 11 00, fb");

    status.transportState = TransportState::stop;
    const auto stopped = run (1.0);
    EXPECT_EQ (stopped.sequence(), "fc");
    EXPECT_EQ (stopped.pulses, 0);
}

TEST_F (OutboardGear, IsClockedAtTheChosenResolutionAndTheTapesSpeed)
{
    status.transportState = TransportState::play;

    // Choice 0 gives 24 pulses a quarter, thus 48 a second at 120 beats a minute; half speed
    // halves that.
    for (auto [choice, speed, pulsesPerSecond] :
         { std::tuple { 0, 1.0f, 48 }, { 1, 1.0f, 96 }, { 2, 1.0f, 192 }, { 3, 1.0f, 24 }, { 0, 0.5f, 24 } })
    {
        parameters.midiPpqn.set ((float) choice);
        parameters.varispeed.set (speed);
        // Lets the start and any relocation pass, so that the measured run shows steady clocking
        // with no commands.
        run (1.0);

        const auto heard = run (10.0);
        EXPECT_NEAR (heard.pulses, 10 * pulsesPerSecond, 1) << choice;
        EXPECT_EQ (heard.sequence(), "");
    }
}

TEST_F (OutboardGear, WaitsUntilTheStartOfTheSongIsHeard)
{
    parameters.headGapMs.set (200.0f);
    status.transportState = TransportState::play;
    // The gap is 0.2 seconds: 0.18 falls short of it, and the next 0.05 crosses it.
    EXPECT_EQ (run (0.18).sequence(), "");
    EXPECT_EQ (run (0.05).sequence(), "fc, f2 00 00, fa");

    parameters.midiClock.setOn (false);
    EXPECT_EQ (run (1.0).sequence(), "fc");
}

TEST_F (OutboardGear, HearsTheCounterOnceForEachQuarterSecond)
{
    counter = 65.3;
    // The tape is stopped, so one message serves the whole second. 65.3 seconds are sent as 1
    // minute and 5 seconds, after a zero for the sign.
    EXPECT_EQ (run (1.0).positions, juce::StringArray ("f0 7d 51 56 5a 7f 00 01 05 f7"));

    counter = -0.3;
    // Below zero the sign byte is 1 and the seconds round away from zero, so -0.3 becomes 1.
    EXPECT_EQ (run (1.0).positions, juce::StringArray ("f0 7d 51 56 5a 7f 01 00 01 f7"));

    status.transportState = TransportState::play;
    // Rolling from -0.3 to 1.7 crosses eight quarter-second marks, from -0.25 to 1.5.
    EXPECT_EQ (run (2.0).positions.size(), 8);
}
} // namespace
} // namespace corvan
