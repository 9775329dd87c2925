#pragma once

#include "support/Relaxed.h"

namespace corvan
{
enum class TransportState
{
    stop = 0,
    play = 1,
    record = 2,
    rewind = 3,
    fastForward = 4,
    heldByHand = 5
};

/** What the keys, the hands and the callback have told the tape to do. Any thread. Times are seconds of tape. */
struct TransportStatus
{
    /** Changed through Transport, except that the deck itself starts and ends a scrub and ends a locate. */
    Relaxed<TransportState> transportState { TransportState::stop };
    Relaxed<bool> recordReady;

    /** The reel's rate is not the device's, so nothing may be recorded or saved. */
    Relaxed<bool> readOnlyMode;

    /** Where the counter reads zero, and whether the deck is winding there. */
    Relaxed<double> zeroOffsetSeconds;
    Relaxed<bool> locating;

    /** The loop, which is also the range of an automatic punch. */
    Relaxed<double> loopInSeconds { 0.0 }, loopOutSeconds { 5.0 };
    Relaxed<bool> loopActive;

    /** Where a post-roll ends or a looped punch starts again; not above 0 when neither is due. */
    Relaxed<double> autoStopSeconds { -1.0 };

    /** A recording has begun, so the undo history no longer matches the tape. */
    Relaxed<bool> undoStale;

    /** A hand on the take-up reel or the tape strip, and the speed it gives: 1 is playing speed. */
    Relaxed<bool> tapeHeldByHand;
    Relaxed<float> scrubVelocity;

    /** How hard a finger presses on the supply reel, 0 to 1. */
    Relaxed<float> reelBrake;

    bool is (TransportState state) const noexcept { return transportState.get() == state; }
    bool isRecording() const noexcept { return is (TransportState::record); }

    bool isRolling() const noexcept
    {
        const auto state = transportState.get();
        return state == TransportState::play || state == TransportState::record;
    }
};
} // namespace corvan
