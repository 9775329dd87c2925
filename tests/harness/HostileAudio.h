#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace corvan::test
{
/** Each holds a second of a 1 kHz tone at half of full scale, mono at this rate, beside metadata that claims more
    than the file holds, counts in the billions or hundreds of thousands of small pieces.
*/
inline constexpr double hostileToneRate = 48000.0;

struct HostileAudioFile
{
    const char* kind;
    const char* extension;
    juce::MemoryBlock bytes;
};

std::vector<HostileAudioFile> hostileAudioFiles();
} // namespace corvan::test
