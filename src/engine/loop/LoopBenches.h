#pragma once

#include "engine/loop/LoopControls.h"
#include "instruments/Instrument.h"

namespace corvan
{
/** The loop benches as a stage of the callback. */
class LoopBenches
{
public:
    /** Audio thread, with or without the engine lock. The benches act on both when they next render. */
    void followTransport (const SyncEvents&) noexcept {}
    void realignClicks() noexcept {}

    /** Audio thread, under the engine lock. Every bench receives the value, 0 to 127. */
    void postLoopBenchMidi (LoopControl, int) noexcept {}
};
} // namespace corvan
