#include "lounge/LoungeCache.h"

#include "support/AtomicFile.h"

#include <juce_cryptography/juce_cryptography.h>

namespace corvan
{
namespace
{
constexpr int tapeTimeoutMs = 15000;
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
    return juce::MD5 (tapeAddress.toUTF8()).toHexString() + ".ogg";
}

std::optional<juce::File> findCachedLoungeTape (const juce::String& tapeAddress)
{
    const auto cached = loungeCacheFolder().getChildFile (loungeCacheFileName (tapeAddress));

    if (cached.existsAsFile() && cached.getSize() >= shortestCachedTapeBytes)
        return cached;

    return std::nullopt;
}

std::optional<juce::File> downloadLoungeTape (const juce::String& tapeAddress, const std::function<bool()>& shouldStop)
{
    const auto body = fetchLoungeBody (tapeAddress, { tapeTimeoutMs, longestTapeBytes }, shouldStop);

    if (! body || (juce::int64) body->getSize() < shortestDownloadBytes)
        return std::nullopt;

    const auto cached = loungeCacheFolder().getChildFile (loungeCacheFileName (tapeAddress));

    if (writeFile (cached, *body).failed())
        return std::nullopt;

    return cached;
}
} // namespace corvan
