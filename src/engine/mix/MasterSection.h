#pragma once

#include "engine/mix/LevelRamp.h"
#include "engine/rack/EffectRack.h"

namespace corvan
{
/** The mix bus's pad, the master inserts, the make-up of Unity Gain mode and the master fader. */
class MasterSection
{
public:
    MasterSection (const Parameters&, EffectRack&);

    void prepare (double sampleRate);

    /** Audio thread, or an offline render. Works on the mix bus in place. */
    void process (Block&) noexcept;

    /** Audio thread. What brings a signal that joins after the master to the level of a centred track. */
    float getMonitorGain() const noexcept;

    /** Audio thread. Whether the master fader has come to where it was set. */
    bool isSettled() const noexcept { return ! volume.isMoving(); }

private:
    const Parameters& parameters;
    EffectRack& effects;
    LevelRamp volume;
};

/** What is left of the pad after the master section: nothing in Unity Gain mode, all of it in Legacy. */
float mixBusGain (const Parameters&) noexcept;
} // namespace corvan
