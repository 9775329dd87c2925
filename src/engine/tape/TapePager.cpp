#include "engine/tape/TapePager.h"

namespace corvan
{
namespace
{
constexpr int pollMs = 25;

/** With no track armed there is nothing to page, and a hand that arms a track and then records takes longer. */
constexpr int idlePollMs = 200;

/** Either way, since the tape can be reversed at any moment. */
constexpr double reachSeconds = 1.0;
} // namespace

TapePager::TapePager (const Reel& reelToPage, const TransportStatus& transportStatus)
    : juce::Thread ("Tape Pager"),
      reel (reelToPage),
      status (transportStatus)
{
    startThread();
}

TapePager::~TapePager()
{
    stopThread (-1);
}

void TapePager::run()
{
    while (! threadShouldExit())
    {
        // Tape that is only wound past must go on costing nothing.
        const auto standingOrRolling = status.isRolling() || (status.is (TransportState::stop) && ! status.locating);

        if (status.isRecording() || (status.recordReady && standingOrRolling))
            prefaultRoundHeads();

        wait (reel.anyTrackArmed() ? pollMs : idlePollMs);
    }
}

void TapePager::prefaultRoundHeads() const
{
    const auto reach = (int) (reachSeconds * reel.getSampleRate());
    const auto head = (int) std::clamp (reel.getPositionSamples(), 0.0, (double) reel.getLengthSamples());

    for (const auto& track : reel.tracks())
        if (track.isArmed())
            track.getBuffer().prefault ({ head - reach, head + reach });
}
} // namespace corvan
