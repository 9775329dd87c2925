/*
 * Exchanges two tracks of the reel by trading what is kept under their numbers, one store after
 * another. swapTracks() turns down pairs it cannot swap before it touches anything, then empties
 * the undo history and takes tape access for the exchanges. The channel strips are traded setting
 * by setting, through two lists in the same order.
 */
#include "engine/edit/TrackSwapper.h"

namespace corvan
{
namespace
{
// Fewer than 14 entries would still compile and leave null pointers at the end, which
// swapChannelStrips() would follow.
std::array<Parameter*, 14> settingsOf (const TrackParameters& track)
{
    return { &track.volume,    &track.pan,   &track.trim,        &track.eqHigh,   &track.eqMidHz,
             &track.eqMidGain, &track.eqLow, &track.aux1Send,    &track.aux2Send, &track.mute,
             &track.solo,      &track.phase, &track.monitorTape, &track.eqPreTape };
}

void swapChannelStrips (Parameters& parameters, int first, int second)
{
    const auto firstSettings = settingsOf (parameters.track (first));
    const auto secondSettings = settingsOf (parameters.track (second));

    // Both values are read before either is written; otherwise both tracks would end up with the
    // same one.
    for (size_t index = 0; index < firstSettings.size(); ++index)
    {
        const auto firstValue = firstSettings[index]->getNormalised();
        const auto secondValue = secondSettings[index]->getNormalised();
        firstSettings[index]->setNormalised (secondValue);
        secondSettings[index]->setNormalised (firstValue);
    }

    const auto firstName = parameters.getTrackName (first);
    parameters.setTrackName (first, parameters.getTrackName (second));
    parameters.setTrackName (second, firstName);
}
} // namespace

bool TrackSwapper::swapTracks (int first, int second) const
{
    if (first == second || ! reel.hasTrack (first) || ! reel.hasTrack (second))
        return false;

    // An arm alone does not prevent a swap, nor does a take on other tracks.
    if (status.isRecording() && (reel.track (first).isArmed() || reel.track (second).isArmed()))
        return false;

    history.clearUndoHistory();

    const ScopedTapeAccess access (locks);

    reel.track (first).getBuffer().swapWith (reel.track (second).getBuffer());
    std::swap (routing.tracks[(size_t) first], routing.tracks[(size_t) second]);
    automation.swapChannels (first, second);
    groups.swapChannels (first, second);
    swapChannelStrips (parameters, first, second);

    // For tracks 2 and 5, an insert on 2 goes to 5 and one on 5 goes to 2. Its target is read
    // once, so it is not moved back.
    for (const auto& insert : trackInserts)
        if (const int target = insert->targetTrack; target == first || target == second)
            insert->targetTrack = target == first ? second : first;

    changes.markDirty();
    return true;
}
} // namespace corvan
