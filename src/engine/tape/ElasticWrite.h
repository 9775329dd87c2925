#pragma once

#include <array>

namespace corvan
{
/** How one sample is spread over the tape, so that it can be written between two places and at any speed. */
struct ElasticWrite
{
    /** The weights belong to the tape samples from `index` - `reach` to `index` + `reach`. */
    static constexpr int reach = 8;

    /** The erase head covers these distances ahead of `index`, both included. */
    static constexpr int nearestErased = 10, furthestErased = 29;

    /** A Blackman-windowed sinc round `position`, scaled down where slow tape takes several samples in one place. */
    static ElasticWrite at (double position, double speed) noexcept;

    int index = 0;
    bool forwards = true;
    std::array<float, 2 * reach + 1> weights {};
};
} // namespace corvan
