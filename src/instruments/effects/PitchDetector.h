#pragma once

#include <optional>
#include <span>

namespace corvan
{
/** The fundamental of a steady note, between 27 Hz and 4.5 kHz; nothing for silence or noise.
    The samples must span at least five periods of the lowest of these.
*/
std::optional<double> detectPitch (std::span<const float> samples, double sampleRate);
} // namespace corvan
