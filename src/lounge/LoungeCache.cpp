/*
 * Keeps lounge tapes on disk under a name derived from their address. `findCachedLoungeTape` looks
 * for a usable file without a request, and `downloadLoungeTape` fetches one into the same place,
 * so both must build the name through `loungeCacheFileName`.
 */
#include "lounge/LoungeCache.h"

#include "support/AtomicFile.h"

#include <juce_cryptography/juce_cryptography.h>

namespace corvan
{
namespace
{
constexpr int tapeTimeoutMs = 15000;
// Shifting by 20 multiplies by 1,048,576, so the upper limit is 536,870,912 bytes; the 64-bit type
// is set before the shift.
constexpr juce::int64 longestTapeBytes = juce::int64 { 512 } << 20, shortestDownloadBytes = 101;
} // namespace

juce::File loungeFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Quillfen");
}

juce::File loungeCacheFolder()
{
    auto folder = loungeFolder().getChildFile ("LoungeCache");
    std::ignore = folder.createDirectory();
    return folder;
}

juce::String loungeCacheFileName (const juce::String& tapeAddress)
{
    // A digest has a fixed length and holds no character that a file name forbids, whatever the
    // address contains.
    return juce::MD5 (tapeAddress.toUTF8()).toHexString() + ".ogg";
}

std::optional<juce::File> findCachedLoungeTape (const juce::String& tapeAddress)
{
    const auto cached = loungeCacheFolder().getChildFile (loungeCacheFileName (tapeAddress));

    if (cached.existsAsFile() && cached.getSize() >= shortestCachedTapeBytes)
        return cached;

    return std::nullopt;
}

std::optional<juce::File> downloadLoungeTape (const juce::String& tapeAddress, LoungeCancel* cancel)
{
    const auto cached = loungeCacheFolder().getChildFile (loungeCacheFileName (tapeAddress));

    // Written beside the cached file as it arrives, which it replaces only once the whole of it is there.
    const auto written =
        writeFile (cached,
                   [&] (juce::OutputStream& out)
                   {
                       // The position is checked after a successful fetch, so a reply of 100 bytes
                       // or fewer counts as a failure.
                       return fetchLoungeBody (tapeAddress, { tapeTimeoutMs, longestTapeBytes }, out, cancel)
                              && out.getPosition() >= shortestDownloadBytes;
                   });

    if (written.failed())
        return std::nullopt;

    return cached;
}
} // namespace corvan
