#pragma once

#include <bit>
#include <cstdint>
#include <span>

namespace corvan
{
/** Whether every sample is zero, of either sign. A stage may rest only on this: any other value, however small,
    would go on through its filters and be heard in what follows.
*/
inline bool isSilent (std::span<const float> samples) noexcept
{
    constexpr std::uint32_t allButTheSign = 0x7fffffff;
    std::uint32_t bits = 0;

    // Without an early way out, so that the loop runs on whole registers.
    for (const auto sample : samples)
        bits |= std::bit_cast<std::uint32_t> (sample) & allButTheSign;

    return bits == 0;
}
} // namespace corvan
