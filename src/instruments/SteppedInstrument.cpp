/*
 * Switches a stepped instrument on and off, either at once or through a pending flag that a bar
 * line or the tape's arming and launching settles.
 */
#include "instruments/SteppedInstrument.h"

namespace corvan
{
void SteppedInstrument::setRunning (bool shouldRun, bool barLaunch) noexcept
{
    const auto waits = shouldRun && barLaunch && isSynced();
    startPending = waits;

    if (! waits)
        getRunSwitch().set (shouldRun);
}

void SteppedInstrument::followTransport (const SyncEvents& sync) noexcept
{
    if (! isSynced())
        return;

    if (sync.armed || sync.launched)
    {
        startPending = false;
        getRunSwitch().set (sync.launched);
    }

    if (sync.launched || sync.resynced)
        clock.reset();
}

bool SteppedInstrument::startOnBarLine() noexcept
{
    // The exchange also clears the flag, so one request starts the clock just once.
    if (! startPending.exchange (false))
        return false;

    getRunSwitch().set (true);
    clock.reset();
    return true;
}
} // namespace corvan
