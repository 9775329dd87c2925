#pragma once

#include "harness/Messages.h"

#include <benchmark/benchmark.h>

namespace corvan::bench
{
/** Delivers messages and timers until the condition holds. One that never does stops the benchmark and says what did
    not come, since its figure would be only the time-out.
*/
[[nodiscard]] inline bool waitFor (benchmark::State& state, const juce::String& what,
                                   const std::function<bool()>& condition)
{
    if (test::runMessagesUntil (condition))
        return true;

    state.SkipWithError ((what + " did not come within the time-out.").toRawUTF8());
    return false;
}
} // namespace corvan::bench
