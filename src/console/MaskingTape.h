#pragma once

#include "engine/Parameters.h"

namespace corvan
{
/** In the reel's state: whether the console wears its tape with the tracks' names. Views follow it by themselves. */
inline const juce::Identifier showMaskingTapeProperty { "ShowMaskingTape" };

inline bool isMaskingTapeShown (const Parameters& parameters)
{
    return parameters.parameterTree.state.getProperty (showMaskingTapeProperty, false);
}

inline void toggleMaskingTape (Parameters& parameters)
{
    parameters.parameterTree.state.setProperty (showMaskingTapeProperty, ! isMaskingTapeShown (parameters), nullptr);
}
} // namespace corvan
