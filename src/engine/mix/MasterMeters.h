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

    void clearHolds() noexcept;
};
} // namespace corvan
