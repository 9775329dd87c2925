#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvan
{
/** The tempo of the last few taps on a key. A pause starts a new series. */
class TapTempo
{
public:
    /** Takes the time of the tap. Beats per minute, not yet held to any range; nothing for the first of a series. */
    std::optional<double> tap (std::int64_t nowMs)
    {
        if (! taps.empty() && nowMs - taps.back() > longestPauseMs)
            taps.clear();

        if (taps.size() == tapsKept)
            taps.erase (taps.begin());

        taps.push_back (nowMs);
        const auto intervalMs = double (taps.back() - taps.front()) / std::max (1.0, double (taps.size()) - 1.0);
        return intervalMs > 1.0 ? std::optional (60000.0 / intervalMs) : std::nullopt;
    }

private:
    static constexpr std::int64_t longestPauseMs = 2000;
    static constexpr std::size_t tapsKept = 5;

    std::vector<std::int64_t> taps;
};
} // namespace corvan
