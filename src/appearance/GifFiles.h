#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** The first picture of a GIF, at its own size, with its transparent colour clear. JUCE's reader trusts the codes of
    a damaged file. An invalid image for what cannot be read, or has more than `maxPixels`.
*/
juce::Image decodeGif (const void* data, std::size_t numBytes, juce::int64 maxPixels);
} // namespace corvan
