/*
 * Keeps the time of the last tap and a short queue of accepted gaps between calls, and answers
 * with a tempo only on a tap that adds a gap.
 */
#include "editors/sampler/TapTempo.h"

#include <numeric>

namespace corvan
{
std::optional<double> TapTempo::tap (juce::uint32 nowMs)
{
    std::optional<double> tempo;

    if (lastTapMs != 0)
    {
        // Unsigned, so the gap stays right when the counter wraps past zero.
        const juce::uint32 gapMs = nowMs - lastTapMs;

        if (gapMs > longestGapMs)
        {
            intervalsMs.clear();
        }
        else if (gapMs > bounceMs)
        {
            intervalsMs.push_back ((double) gapMs);

            while (intervalsMs.size() > intervalsKept)
                intervalsMs.pop_front();

            const auto meanMs =
                std::accumulate (intervalsMs.begin(), intervalsMs.end(), 0.0) / (double) intervalsMs.size();
            // Gaps of 500 ms give 60000 / 500 = 120.
            tempo = juce::jlimit (slowestBpm, fastestBpm, 60000.0 / meanMs);
        }
    }

    lastTapMs = nowMs;
    return tempo;
}
} // namespace corvan
