#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** The state of a piano's library of samples, as its editor shows it.

    No pack comes with the program and none can be loaded, so the pianos sound through synthesized voices.
*/
class SoundPack
{
public:
    bool isLoaded() const noexcept { return false; }
    bool isLoading() const noexcept { return false; }
    float getProgress() const noexcept { return 0.0f; }
    juce::String getStatusText() const { return "No sound pack installed"; }
};

/** Each is shared by all the pianos of its kind. */
struct QXSamplerPack : SoundPack
{
};

struct QXRhodesPack : SoundPack
{
};
} // namespace corvan
