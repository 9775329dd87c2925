#pragma once

#include "engine/loop/LoopBenchState.h"
#include "engine/sync/Tempo.h"

namespace corvan
{
/** The project's tempo as the benches count it: never below 40 BPM, so that no count or grid grows without end. */
inline double benchBeatSeconds (const Tempo& tempo) noexcept
{
    return 60.0 / std::max (tempo.projectTempo.get(), 40.0);
}

inline int benchBeatsPerBar (const Tempo& tempo) noexcept
{
    return std::max (tempo.meterNumerator.get(), 1);
}

/** A bench's rate for turning seconds into frames, never below 8 kHz. */
inline double benchFrameRate (const LoopBenchState& state) noexcept
{
    return std::max (state.getSampleRate(), 8000.0);
}
} // namespace corvan
