#pragma once

#include "engine/Block.h"

namespace corvan
{
/** The master's meters, as linear gains. The audio thread raises the holds and the message thread clears them. */
struct MasterMeters
{
    /** Left and right: the peak, falling by 20 dB a second, and the highest it has been. */
    std::array<Relaxed<float>, 2> level, heldPeak;

    /** The highest peak of the mix itself on either side, and the blocks in which it reached full scale. */
    Relaxed<float> heldOutputMaximum;
    Relaxed<bool> clipLit;
    Relaxed<unsigned> clipEventCount;

    /** Audio thread, straight after the master section. */
    void watchForClipping (const Block&) noexcept;

    /** Audio thread, once the fade-in and the lounge player have had the mix bus. */
    void followLevels (const Block&) noexcept;

    /** Whether the levels have fallen to nothing, after which silence changes nothing here. */
    bool isAtFloor() const noexcept { return level[0] == 0.0f && level[1] == 0.0f; }

    void clearHolds() noexcept;

private:
    /** The fall over a block as long as the last, which is nearly always the same length. */
    float fall = 1.0f;
    double fallSeconds = 0.0;
};
} // namespace corvan
