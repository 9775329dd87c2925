#pragma once

#include <juce_graphics/juce_graphics.h>

namespace corvan
{
/** Where the sampler's parts lie on a face of that size: bands from the top, none taller than what is left. The
    skinned face keeps to the window of its panel image, under a painted title.
*/
struct SamplerLayout
{
    SamplerLayout (juce::Rectangle<int> bounds, bool skinned);

    /** Taken from the left of a row, then the gap after it; neither more than is left. */
    static juce::Rectangle<int> takeLeft (juce::Rectangle<int>& row, int width, int gapAfter = 0);

    /** Pads 0 to 3 make the top row, 4 to 7 the bottom one. */
    juce::Rectangle<int> padArea (int pad) const;

    juce::Rectangle<int> title, header, grid, padInfo, wave, controls, captions, looper, progress;
};
} // namespace corvan
