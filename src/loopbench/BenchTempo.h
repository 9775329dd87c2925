#pragma once

#include "engine/loop/LoopBenchState.h"
#include "engine/sync/Metronome.h"
#include "loopbench/BenchFaceSettings.h"

#include <deque>
#include <optional>

namespace corvan
{
/** One choice of the sync length box beside DAW SYNC, whose item ids count from 1. */
struct SyncLengthChoice
{
    const char* text;
    double bars;
};

/** The loop's length from the LENGTH knob or in whole bars under DAW SYNC, the BPM knob and TAP key that set the
    project's tempo, and TAP SYNC, which ties the MULTI TAPS delays to note divisions of that tempo.

    Message thread. It holds the values of those controls, which the face shows; DAW SYNC is the engine's flag,
    which the transport keys switch.
*/
class BenchTempo
{
public:
    static constexpr double shortestLengthKnobSeconds = 0.1, shortestLoopSeconds = 0.05;
    static constexpr double longestTapIntervalMs = 2000.0, slowestTapBpm = 40.0, fastestTapBpm = 240.0;
    static constexpr double shortestTapDelayMs = 10.0, longestTapDelayMs = 5000.0;

    BenchTempo (LoopBenchState&, Metronome&, const Tempo&, MillisecondClock);

    static const std::array<SyncLengthChoice, 12>& syncLengthChoices();

    /** What the LENGTH knob shows, in seconds. */
    double getLengthKnobSeconds() const noexcept { return lengthKnobSeconds; }

    /** The LENGTH knob moved. Under DAW SYNC it is not heard. */
    void setLengthKnob (double seconds);

    /** Shows a length that the bench already has, such as a loaded loop's, and leaves the loop as it is. */
    void showLengthKnob (double seconds);

    /** The sync length box, by item id. */
    void setSyncLength (int itemId);
    int getSyncLength() const noexcept { return syncLengthId; }

    /** From the LENGTH knob, or from the bars of the sync length box under DAW SYNC. Never below 64 frames. */
    void applyLoopLength();

    /** The BPM knob moved. */
    void setBpm (double bpm);

    /** One press of TAP. Gives the tempo that it set, or nothing when it only starts a series of taps. */
    std::optional<double> tapTempo();

    void setTapSync (bool on);

    /** The DELAY knob of a MULTI TAPS head, from 0. Gives what the knob is to show, snapped under TAP SYNC. */
    double setTapDelay (int head, double ms);
    double getTapDelay (int head) const { return tapDelaysMs[(size_t) head]; }

    /** Under TAP SYNC, snaps every tap's delay to the tempo as it is now. */
    void applyTapSync();

    /** The note division nearest the delay, of the tempo now. The shorter wins a tie. */
    double snapTapDelay (double ms) const;
    juce::String describeTapDivision (double ms) const;

    /** The DELAY knob's text: the division under TAP SYNC, else "750ms" or "1.25s". */
    juce::String formatTapDelay (double ms) const;

    /** Follows a tempo set elsewhere. The face's 33 ms timer calls it. */
    void tick();

private:
    struct Division
    {
        double beats;
        const char* name;
    };

    const Division& nearestDivision (double ms) const;
    double beatMs() const noexcept;

    LoopBenchState& state;
    Metronome& metronome;
    const Tempo& tempo;
    MillisecondClock now;

    double lengthKnobSeconds;
    int syncLengthId = 3;

    std::optional<double> lastTapMs;
    std::deque<double> tapIntervalsMs;

    bool tapSyncOn = false;
    std::array<double, LoopSettings::numTaps> tapDelaysMs {};
};
} // namespace corvan
