#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace corvan::test
{
/** Metadata that claims more than the file holds, counts in the billions or hundreds of thousands of small pieces,
    beside a second of a 1 kHz tone at half of full scale, mono at this rate, in those that hold a tone.
*/
inline constexpr double hostileToneRate = 48000.0;

struct HostileAudioFile
{
    const char* kind;
    const char* extension;
    juce::MemoryBlock bytes;

    /** Otherwise the file may as well be refused. */
    bool holdsTone = true;
};

std::vector<HostileAudioFile> hostileAudioFiles();
} // namespace corvan::test
