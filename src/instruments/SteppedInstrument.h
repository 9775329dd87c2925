#pragma once

#include "instruments/StepClock.h"

namespace corvan
{
/** An instrument driven by a step clock, which the tape can stop and launch while it is synced. */
class SteppedInstrument : public Instrument
{
public:
    /** Message thread: the run key. With `barLaunch`, a synced instrument waits for the next bar line to start. */
    void setRunning (bool shouldRun, bool barLaunch) noexcept;

    void followTransport (const SyncEvents&) noexcept final;
    bool startOnBarLine() noexcept final;

    Relaxed<bool> startPending;

protected:
    virtual Control& getRunSwitch() noexcept = 0;
    virtual bool isSynced() const noexcept = 0;

    StepClock clock;
};
} // namespace corvan
