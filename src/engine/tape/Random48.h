#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace corvan
{
/** The 48-bit linear congruential generator behind hiss, wear and scrambling. Each user holds its own. */
class Random48
{
public:
    using Seed = std::uint64_t;

    explicit Random48 (Seed seed = systemSeed()) noexcept : state (seed << unusedBits) {}

    static Seed systemSeed() { return std::random_device()(); }

    /** From 0 to just below 1. */
    float nextFloat() noexcept { return std::min ((float) nextBits() * 0x1p-32f, 0.9999999f); }

    /** From -1 to just below 1. */
    float nextBipolar() noexcept { return 2.0f * nextFloat() - 1.0f; }

    /** From 0 to `bound` - 1. */
    int nextInt (int bound) noexcept { return (int) ((nextBits() * (std::uint64_t) bound) >> 32); }

    bool nextBool() noexcept { return (nextBits() & (1u << 30)) != 0; }

    /** Moves on as far as this many draws would, in a few steps however many they are. */
    void skip (std::uint64_t draws) noexcept
    {
        auto stepMultiplier = multiplier, stepIncrement = increment;
        std::uint64_t totalMultiplier = 1, totalIncrement = 0;

        for (; draws > 0; draws >>= 1)
        {
            if ((draws & 1) != 0)
            {
                totalMultiplier *= stepMultiplier;
                totalIncrement = totalIncrement * stepMultiplier + stepIncrement;
            }

            stepIncrement *= stepMultiplier + 1;
            stepMultiplier *= stepMultiplier;
        }

        state = state * totalMultiplier + totalIncrement;
    }

private:
    /** The state sits at the top of its word, where overflow does the work of a mask. */
    static constexpr int unusedBits = 16;
    static constexpr std::uint64_t multiplier = 25214903917u, increment = std::uint64_t { 11 } << unusedBits;

    std::uint32_t nextBits() noexcept
    {
        state = state * multiplier + increment;
        return (std::uint32_t) (state >> 32);
    }

    std::uint64_t state;
};
} // namespace corvan
