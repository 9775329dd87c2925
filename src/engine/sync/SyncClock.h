#pragma once

#include "engine/Block.h"
#include "engine/GlobalSettings.h"
#include "engine/sync/Tempo.h"
#include "engine/transport/TransportStatus.h"

namespace corvan
{
/** The time that tempo-synced devices keep, and when they are to start.

    Locked to the reel, it is the tape's time as heard while the tape rolls, and runs on from there when the tape stops.
    Otherwise it simply runs.
*/
class SyncClock
{
public:
    struct Cues
    {
        SyncEvents events;
        bool barLineCrossed = false;
    };

    SyncClock (const TransportStatus&, const Tempo&, const Parameters&, const GlobalSettings&);

    /** While nothing renders. */
    void prepare (double sampleRate) noexcept;

    /** Audio thread, first in a block: fills in its `time`. `drivenSpeed` is the slewed speed asked of the motor. */
    Cues advance (Block&, double drivenSpeed) noexcept;

    /** Any thread. Seconds, as of the latest block. */
    double getSyncPosition() const noexcept { return syncPosition; }

    /** Any thread. The seconds from now to the first bar line that is at least so far ahead. */
    double nextBarTime (double minimumSeconds) const noexcept;

private:
    /** Returns true when the heard time has jumped, or has just finished gliding to a new head gap. */
    bool followTape (const Block&, bool rolling, double longestStep) noexcept;

    SyncEvents decideLaunch (bool rolling, bool inAnotherBar, double drivenSpeed) noexcept;
    bool takeTempoChange() noexcept;

    const TransportStatus& status;
    const Tempo& tempo;
    const Parameters& parameters;
    const GlobalSettings& settings;

    juce::SmoothedValue<double> headGapSeconds;
    double elapsedSeconds = 0.0, tapeSeconds = 0.0, stopOffsetSeconds = 0.0, lastBlockSeconds = 0.0;
    std::tuple<double, int, int> lastTempo;
    bool wasRolling = false, launchPending = false;
    Relaxed<double> syncPosition;
};
} // namespace corvan
