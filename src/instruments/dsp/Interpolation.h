#pragma once

namespace corvan
{
/** The value at the share `t` of the way from `b` to `c`, on a smooth curve through four neighbouring samples. */
constexpr float interpolateCubic (float a, float b, float c, float d, float t) noexcept
{
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}
} // namespace corvan
