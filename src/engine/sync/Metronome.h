#pragma once

#include "engine/EngineLocks.h"
#include "engine/Parameters.h"
#include "engine/sync/ClickPattern.h"
#include "engine/sync/Tempo.h"
#include "engine/tape/Reel.h"
#include "engine/transport/TransportStatus.h"

namespace corvan
{
/** Sets the project's tempo and metre, keeps them in the reel's state, and prints the click track that follows them.

    Message thread. A new click is printed on a tape of its own and only swapped in, so a take runs on undisturbed.
*/
class Metronome
{
public:
    static constexpr double slowestBpm = 20.0, fastestBpm = 300.0;
    static constexpr int largestMeterPart = 64;

    Metronome (Tempo&, const TransportStatus&, Reel&, Parameters&, EngineLocks&);

    /** Each is held to its limits. */
    void setProjectTempo (double bpm, int numerator, int denominator);

    ClickSubdivision getSubdivision() const noexcept { return subdivision; }
    void setSubdivision (ClickSubdivision);

    /** All three at once, for the metronome settings. The click, if it is on, is printed afresh even when nothing has
        changed.
    */
    void setClickSettings (double bpm, int numerator, int denominator, ClickSubdivision);

    /** The click stays as it was when there is no memory for it. */
    void setClickTrack (bool on);
    void toggleClickTrack() { setClickTrack (! reel.hasClickTrack()); }

    /** Prints the click afresh if it is on. Also from whichever thread has just prepared or loaded the reel. */
    void renderClickTrack();

    /** Takes tempo, metre and subdivision from the reel's state, after that has been replaced. Prints nothing. */
    void readState();

private:
    void holdTempo (double bpm, int numerator, int denominator) noexcept;
    void writeState();
    void printClick();

    Tempo& tempo;
    const TransportStatus& status;
    Reel& reel;
    juce::ValueTree& state;
    EngineLocks& locks;
    Relaxed<ClickSubdivision> subdivision;
};
} // namespace corvan
