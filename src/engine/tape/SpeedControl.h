#pragma once

#include "engine/Parameters.h"
#include "engine/tape/Capstan.h"
#include "engine/transport/TransportStatus.h"

namespace corvan
{
/** Decides once per block how fast the tape should go: by the transport, the hands, the loop and the tape's ends. */
class SpeedControl
{
public:
    SpeedControl (const Parameters&, TransportStatus&, Reel&, Capstan&);

    /** Any thread. Takes the shuttle knob as it stands, so that restoring it does not count as a turn. */
    void rememberScrubPosition() noexcept { scrubReference = parameters.scrub.get(); }

    /** Audio thread. May move the tape, and begin or end a scrub or end a locate. */
    double nextTarget (double blockSeconds) noexcept;

    /** The loop in seconds, or an empty range while it is off. */
    juce::Range<double> activeLoop() const noexcept;

    /** A recording without elastic writing, for which the tape runs steadily at exactly its nominal speed. */
    bool isRecordingRigidly() const noexcept { return status.isRecording() && parameters.disableElastic.isOn(); }

    /** Whether nextTarget() would change nothing and give 0 again: the tape stands within its ends, and no scrub is
        left to let go of.
    */
    bool isSettled() const noexcept;

private:
    void followShuttleKnob() noexcept;
    double wantedSpeed() noexcept;
    double locatingSpeed() noexcept;
    double windingSpeed() const noexcept;
    void wrapAtLoop (double target) noexcept;
    double limitedAtEnds (double target) noexcept;
    double springBackTo (double endSeconds, double inwardTarget) noexcept;
    void stopAt (double seconds) noexcept;

    const Parameters& parameters;
    TransportStatus& status;
    Reel& reel;
    Capstan& capstan;

    Relaxed<float> scrubReference;
    int blocksSinceScrub = 0;
    double secondsWinding = 0.0;
};
} // namespace corvan
