#pragma once

#include <benchmark/benchmark.h>

namespace corvan::bench
{
/** Reports the counter xRealTime: seconds of audio per second spent. Call it after the timing loop. */
inline void reportRealTime (benchmark::State& state, double audioSecondsPerIteration)
{
    state.counters["xRealTime"] = { audioSecondsPerIteration, benchmark::Counter::kIsIterationInvariantRate };
}
} // namespace corvan::bench
