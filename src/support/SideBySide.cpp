/*
 * Hands out indexes through one shared atomic counter, so a thread that finishes early takes the
 * next one.
 */
#include "support/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace corvan
{
void runSideBySide (int count, const std::function<void (int index)>& job)
{
    std::atomic<int> next { 0 };

    const auto work = [&]
    {
        for (auto index = next++; index < count; index = next++)
            job (index);
    };

    const auto numThreads = std::min (count, (int) std::max (1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> helpers;

    for (int helper = 1; helper < numThreads; ++helper)
        helpers.emplace_back (work);

    // The helpers join when destroyed on return, before the counter they use goes.
    work();
}
} // namespace corvan
