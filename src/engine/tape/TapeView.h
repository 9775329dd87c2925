#pragma once

#include <cstdint>
#include <span>

namespace corvan
{
/** A tape to read from. Reads wrap round the ends of `samples`. */
struct TapeView
{
    std::span<const float> samples;

    /** From here on the tape is silent, and its memory is left untouched. */
    int writtenExtent = 0;

    float interpolate (double position) const noexcept
    {
        const auto whole = (std::int64_t) position;
        const auto inside = whole >= 0 && whole + 1 < writtenExtent;

        if (! inside && writtenExtent < 1)
            return 0.0f;

        const auto here = inside ? samples[(std::size_t) whole] : wrappedSample (whole);
        const auto next = inside ? samples[(std::size_t) whole + 1] : wrappedSample (whole + 1);
        return here + (next - here) * (float) (position - (double) whole);
    }

private:
    float wrappedSample (std::int64_t index) const noexcept
    {
        if (const auto length = std::ssize (samples); index < 0 || index >= length)
            index = (index % length + length) % length;

        return index < writtenExtent ? samples[(std::size_t) index] : 0.0f;
    }
};
} // namespace corvan
