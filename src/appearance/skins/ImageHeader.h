#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace corvan
{
struct ImageHeader
{
    juce::int64 width = 0, height = 0;
    bool isPng = false;

    juce::int64 pixelCount() const noexcept { return width * height; }
};

/** The size that a PNG, JPEG or GIF claims, found without decoding it: a few bytes can ask for gigabytes. */
std::optional<ImageHeader> readImageHeader (const juce::MemoryBlock& file);
} // namespace corvan
