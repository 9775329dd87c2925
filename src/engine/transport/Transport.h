#pragma once

#include "engine/Notices.h"
#include "engine/automation/AutomationLanes.h"
#include "engine/tape/Reel.h"
#include "engine/transport/TransportSounds.h"
#include "engine/transport/TransportStatus.h"

namespace corvan
{
/** The transport keys: what each does to the state, the arms and the monitors. The deck turns the state into motion.

    Message thread, or the audio thread for a learned key or an automatic punch.
*/
class Transport
{
public:
    Transport (TransportStatus&, Reel&, Parameters&, AutomationLanes&, TransportSounds&, Notices&);

    /** Asking for the present state does nothing, except that stop cancels a return to zero. */
    void setTransportState (TransportState) noexcept;

    /** Punches in or out while the tape rolls, and otherwise makes the next play a recording. */
    void recordButtonPressed() noexcept;

    /** From record to play, leaving every arm and monitor as it is. */
    void punchOutKeepArmed() noexcept;

    /** The same, but also ready to punch in again. */
    void punchOutForNextPass() noexcept;

    void returnToZero() noexcept;

    /** Returns the new zero point, in seconds of tape. */
    double setZeroHere() noexcept;

    double getCounterSeconds() const noexcept { return reel.getPositionSeconds() - status.zeroOffsetSeconds; }

    /** Where a pass of an automatic punch begins: the punch-in point, less the pre-roll if there is one. */
    double getPunchPassStart() const noexcept;

    /** Tells the user why the reel cannot record. */
    void showSampleRateMismatch() noexcept { readOnlyNotice.request(); }

private:
    void play (TransportState from) noexcept;
    void stop (TransportState from) noexcept;
    void record() noexcept;
    void autoDisarm() noexcept;

    TransportStatus& status;
    Reel& reel;
    Parameters& parameters;
    AutomationLanes& automation;
    TransportSounds& sounds;
    DeferredCall readOnlyNotice;
};
} // namespace corvan
