#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** Decodes a PNG, JPEG or GIF that may come from anyone. JUCE's readers let the system's codecs carry on after an
    error, and trust the codes of a GIF, so a damaged file could bring the program down; all three are read here.
    An invalid image for what is damaged, of another format, or larger than `maxPixels`.
*/
juce::Image decodeImageFile (const void* data, std::size_t numBytes, juce::int64 maxPixels);
} // namespace corvan
