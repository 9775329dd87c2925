#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** The stream as JUCE's WAV and AIFF readers should see it: a header, the format chunk and the sound chunk, and no
    other. Those readers parse every other chunk that they know into metadata, trusting the counts and lengths that it
    claims, and may go round for ever at a chunk that claims more than the file holds; so a few bytes there could hold
    an open for ever or fill the memory. The program keeps none of that metadata. The file is walked once, each step
    forward by a whole chunk, so the walk ends within its size whatever the chunks claim, and it stops at the first
    chunk that claims more than the file holds: a file cut short in its trailing metadata still gives its sound. The
    sound chunk keeps the length it claims, of which what the file lacks reads as silence.
    A WAV's RF64 size chunk is kept too. Null for a WAV or AIFF file without a format chunk. Anything that is neither
    comes back as it is.

    Such a stream is for the reader of its own container alone: offered to the others in turn, as a format manager
    does, one that waits for more bytes at its end than the sound chunk holds may go round for ever.
*/
struct SoundStream
{
    enum class Container
    {
        other,
        wav,
        aiff
    };

    std::unique_ptr<juce::InputStream> stream;
    Container container = Container::other;
};

[[nodiscard]] SoundStream withOnlySoundChunks (std::unique_ptr<juce::InputStream>);
} // namespace corvan
