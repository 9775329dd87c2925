/*
 * Changes WAV files by loading them whole, appending after the last byte and correcting the RIFF
 * size at offset 4, and builds an XML document of nested entities. A file that can't be read or is
 * shorter than the 12-byte RIFF header is left alone and gives false.
 */
#include "harness/WavChunk.h"

namespace corvan::test
{
bool addWavChunk (const juce::File& wav, std::string_view name, const juce::String& text)
{
    juce::MemoryBlock bytes;

    if (name.size() != 4 || ! wav.loadFileAsData (bytes) || bytes.getSize() < 12)
        return false;

    const auto numBytes = text.getNumBytesAsUTF8();
    juce::MemoryOutputStream out (bytes, true);
    out.write (name.data(), 4);
    out.writeInt ((int) numBytes);
    out.write (text.toRawUTF8(), numBytes);

    // Chunks are padded to an even length that their size leaves out: 5 bytes of text take 6 under
    // a size of 5.
    if (numBytes % 2 != 0)
        out.writeByte (0);

    // Trims the block to what was written, as the stream may have grown it further; getSize would
    // be wrong without it.
    out.flush();
    const auto riffSize = (juce::uint32) bytes.getSize() - 8;
    bytes.copyFrom (&riffSize, 4, 4);
    return wav.replaceWithData (bytes.getData(), bytes.getSize());
}

bool cutShortInItsMetadata (const juce::File& wav)
{
    constexpr juce::uint32 claimed = 4096;
    juce::MemoryBlock bytes;

    if (! wav.loadFileAsData (bytes) || bytes.getSize() < 12)
        return false;

    juce::MemoryOutputStream out (bytes, true);
    out.write ("LIST", 4);
    out.writeInt ((int) claimed);
    out.write ("adtl", 4);
    out.flush();

    // Counts the list's claimed length in place of the 4 bytes that are there: 1000 bytes grow to
    // 1012, and the header says 5096, not 1004.
    const auto riffSize = (juce::uint32) bytes.getSize() - 8 - 4 + claimed;
    bytes.copyFrom (&riffSize, 4, 4);
    return wav.replaceWithData (bytes.getData(), bytes.getSize());
}

juce::String laughingDocument (const juce::String& rootTag)
{
    return "<!DOCTYPE " + rootTag + " [ <!ENTITY a \"aaaaaaaaaa\"> <!ENTITY b \""
           + juce::String::repeatedString ("&a;", 10) + "\"> ]><" + rootTag + " version=\"&b;\"/>";
}
} // namespace corvan::test
