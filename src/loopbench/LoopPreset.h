#pragma once

#include "engine/loop/LoopBenchHost.h"

/** A loop preset: one XML document with a bench's loop and every setting of it, as the Loop Bin and the loop files
    keep it. Message thread, while the bench plays on.
*/
namespace corvan
{
inline constexpr auto loopPresetTag = "LoopPreset";

/** Holds the audio only when the bench has a loop, so that it can also serve as a preset of settings alone. */
std::unique_ptr<juce::XmlElement> createLoopPresetXml (const LoopBenchState&);

/** Applies any element, whatever its tag: what it lacks, or holds beyond a control's range, takes the default or the
    nearest end. Without audio the loop is erased. Audio that was saved at another rate is resampled to the bench's.
*/
void applyLoopPresetXml (LoopBenchHost&, const juce::XmlElement&);
} // namespace corvan
