/*
 * Checks the tempo side of a loop bench: tapped tempo, loop lengths tied to bars, and tap delays
 * snapped to note divisions. Values go in through BenchTempo, and the outcome is read from the
 * project tempo or primary.state. With DAW SYNC or tap sync on, a tempo change also moves lengths
 * and delays that were set earlier.
 */
#include "loopbench/BenchDesk.h"
#include "loopbench/BenchTempo.h"

namespace corvan::test
{
namespace
{
struct TempoDesk : BenchDesk
{
    // The clock that BenchTempo reads for its taps. Tests advance it by hand, so the intervals are
    // exact.
    double tapMs = 1000.0;
    BenchTempo tempo { primary.state, machine.engine.metronome, machine.engine.tempo, [this] { return tapMs; } };
    const Tempo& project = machine.engine.tempo;
};

TEST_F (TempoDesk, TapsSetTheProjectTempoAndKeepItsMetre)
{
    machine.engine.metronome.setProjectTempo (100.0, 3, 4);

    struct Case
    {
        // An interval gives 60000 / ms BPM: 200 ms would be 300 and is held at 240. In the
        // five-interval case the last four average 525 ms, or 114.29, rounded to 114. A 2500 ms
        // gap starts a new series, so that press returns nothing and the project stays at 120.
        std::vector<double> intervalsMs;
        std::optional<double> lastTempo;
        double projectTempo;
    };

    // The first press only starts a series, and the fifth and later ones average the last four.
    for (const auto& c :
         { Case { { 500.0 }, 120.0, 120.0 }, Case { { 200.0 }, 240.0, 240.0 },
           Case { { 500.0, 500.0, 500.0, 500.0, 600.0 }, 114.0, 114.0 },
           Case { { 500.0, 2500.0 }, std::nullopt, 120.0 }, Case { { 500.0, 2500.0, 400.0 }, 150.0, 150.0 } })
    {
        // Long enough to end the previous case's series, so the next press counts as a first one.
        tapMs += 5000.0;
        tempo.tapTempo();
        std::optional<double> last;

        for (const auto interval : c.intervalsMs)
        {
            tapMs += interval;
            last = tempo.tapTempo();
        }

        EXPECT_EQ (last, c.lastTempo) << c.intervalsMs.size();
        EXPECT_EQ (project.projectTempo, c.projectTempo);
        EXPECT_EQ (project.meterNumerator, 3);
    }
}

TEST_F (TempoDesk, DawSyncMakesTheLoopWholeBarsOfTheTempo)
{
    auto& keys = keysOf (primary);
    keys.setDawSync (true);

    struct Case
    {
        double bpm;
        int beatsPerBar, itemId;
        // Four beats at 120 BPM last 2 s, or 96000 frames at 48 kHz. The other two cases end on
        // the bounds that the length knob has as well, 0.1 s and 120 s.
        int expectedFrames;
        double knobSeconds;
    };

    for (const auto& c : { Case { 120.0, 4, 3, 96000, 2.0 }, Case { 240.0, 1, 1, 4800, 0.1 },
                           Case { 40.0, 4, 12, 120 * 48000, 120.0 } })
    {
        machine.engine.metronome.setProjectTempo (c.bpm, c.beatsPerBar, 4);
        tempo.setSyncLength (c.itemId);

        EXPECT_EQ (primary.state.loopLength, c.expectedFrames) << c.bpm;
        EXPECT_EQ (tempo.getLengthKnobSeconds(), c.knobSeconds) << c.bpm;
    }

    // The loop follows the BPM knob, and a tempo set elsewhere at the next tick.
    tempo.setSyncLength (3);
    tempo.setBpm (60.0);
    EXPECT_EQ (primary.state.loopLength, 4 * 48000);
    machine.engine.metronome.setProjectTempo (120.0, 4, 4);
    tempo.tick();
    EXPECT_EQ (primary.state.loopLength, 2 * 48000);

    // A take over the synced loop comes round at its length.
    loadTone (primary, 1.0);
    tempo.applyLoopLength();
    keys.sendTransportCommand (LoopTransport::play);
    // The tone lasts 1 s but the synced loop 2 s, so after 2.5 s the position is about 0.5 s into
    // the second round.
    play (2.5);
    EXPECT_NEAR (primary.state.getPosition(), (double) samplesPlayed - 2.0 * rate, 1.0);
}

TEST_F (TempoDesk, TheLengthKnobIsHeardOnlyWithoutDawSync)
{
    auto& keys = keysOf (primary);

    for (const auto& [seconds, frames] :
         { std::pair { 0.01, 4800 }, std::pair { 3.5, 168000 }, std::pair { 500.0, 120 * 48000 } })
    {
        tempo.setLengthKnob (seconds);
        EXPECT_EQ (primary.state.loopLength, frames) << seconds;
    }

    keys.setDawSync (true);
    tempo.applyLoopLength();
    // 7 s would be 336000 frames, but with sync on the knob leaves the loop at 96000.
    tempo.setLengthKnob (7.0);
    EXPECT_EQ (primary.state.loopLength, 96000);

    // Switching DAW SYNC off keeps the length that it set.
    keys.setDawSync (false);
    tempo.applyLoopLength();
    EXPECT_EQ (primary.state.loopLength, 96000);
}

TEST_F (TempoDesk, TapSyncSnapsTheDelaysToNoteDivisionsOfTheTempo)
{
    EXPECT_EQ (tempo.formatTapDelay (999.0), "999ms");
    EXPECT_EQ (tempo.formatTapDelay (1000.0), "1.00s");
    EXPECT_EQ (tempo.setTapDelay (0, 700.0), 700.0);

    tempo.setTapSync (true);
    // A quarter lasts 500 ms at 120 BPM, so 700 goes to the dotted quarter, 750. Turning sync on
    // snaps a delay that was set before it.
    EXPECT_EQ (tempo.getTapDelay (0), 750.0);
    EXPECT_EQ (primary.state.taps[0].gapMs, 750.0f);
    EXPECT_EQ (tempo.formatTapDelay (750.0), "1/4.");

    // Halfway between 500 and 750 ms, the shorter wins.
    EXPECT_EQ (tempo.setTapDelay (1, 625.0), 500.0);
    EXPECT_EQ (tempo.setTapDelay (2, 5.0), 125.0);
    EXPECT_EQ (tempo.describeTapDivision (9000.0), "4 bar");

    // A delay keeps its division, not its milliseconds: the sixteenth goes from 125 ms to 150.
    // Four bars would now last 9600 ms, so the 5000 below is an upper limit and not a division.
    tempo.setBpm (100.0);
    EXPECT_EQ (tempo.getTapDelay (2), 150.0);
    EXPECT_EQ (primary.state.taps[2].gapMs, 150.0f);
    EXPECT_EQ (tempo.snapTapDelay (20000.0), 5000.0);
}
} // namespace
} // namespace corvan::test
