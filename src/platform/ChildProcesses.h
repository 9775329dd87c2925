#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <functional>

namespace corvan
{
struct ProcessLimits
{
    std::chrono::milliseconds timeout = std::chrono::seconds (30);

    /** Of a longer output only the end is kept. */
    std::size_t maxOutputBytes = 4 << 20;

    /** Asked many times a second, on the waiting thread. */
    std::function<bool()> shouldCancel;
};

struct ProcessOutcome
{
    enum class Ending
    {
        notStarted,
        exited,
        crashed,
        timedOut,
        cancelled
    };

    Ending ending = Ending::notStarted;

    /** What the program returned when it exited; otherwise -1. */
    int exitCode = -1;

    /** Its standard output. What it writes to standard error is dropped. */
    juce::String output;
};

/** Runs a program that cannot be trusted to behave, without a shell, and waits for it. However it ends, it and the rest
    of its process group are killed before this returns. Any number of threads may call this at once.
*/
[[nodiscard]] ProcessOutcome runProcess (const juce::File& program, const juce::StringArray& arguments,
                                         const ProcessLimits& = {});
} // namespace corvan
