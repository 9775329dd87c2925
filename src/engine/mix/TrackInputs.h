#pragma once

#include "engine/Routing.h"
#include "engine/rack/EffectRack.h"

namespace corvan
{
/** Fetches what each track is to record, and runs its input inserts. */
class TrackInputs
{
public:
    TrackInputs (const Parameters&, const Routing&, EffectRack&);

    /** Audio thread, after the rack. Moves the device's inputs to `hardwareInputs`, fills `trackInputs`, and clears
        the device buffer and the mix bus for the stages that add to them. A track fed by another track gets silence
        here, because only the deck can follow that sample by sample.
    */
    void gather (Block&, int numTracks) noexcept;

private:
    void fetchLiveSource (Block&, int track) noexcept;
    void fetchLastBlocksSource (Block&, int track) noexcept;

    const Parameters& parameters;
    const Routing& routing;
    EffectRack& effects;
};
} // namespace corvan
