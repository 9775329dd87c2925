#pragma once

#include <juce_core/juce_core.h>

namespace corvan
{
/** The stream as JUCE's WAV reader should see it. That reader parses the iXML and axml chunks as documents with
    their declarations expanded, and recurses once for each level they nest, so a few bytes there could stall an open
    or exhaust the memory. Nothing of that metadata is kept, so those chunks are shown under a name the reader passes
    over, and the audio and every other chunk read as before. Null for a WAV whose chunks lead back to one already
    passed, which would have the reader go round them for ever. Anything that is no WAV comes back as it is.
*/
[[nodiscard]] std::unique_ptr<juce::InputStream> withoutXmlChunks (std::unique_ptr<juce::InputStream>);
} // namespace corvan
