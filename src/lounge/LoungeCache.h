#pragma once

#include "lounge/LoungeService.h"

/** Tapes once heard are kept, so that they play again without a request. Any thread. */
namespace corvan
{
/** The lounge's own folder, beside the program's settings, which every lounge file lives in. */
juce::File loungeFolder();

/** Made when missing. */
juce::File loungeCacheFolder();

/** The MD5 digest of the tape's address, as it was listed, in lower-case hex, with ".ogg". */
juce::String loungeCacheFileName (const juce::String& tapeAddress);

/** A cached file this short is taken for a failed download, and fetched again. */
inline constexpr juce::int64 shortestCachedTapeBytes = 2001;

/** The cached file of the tape, if it has one worth playing. */
std::optional<juce::File> findCachedLoungeTape (const juce::String& tapeAddress);

/** Fetches the tape and keeps it in the cache. Only a whole, successful reply is kept, and an older file stays until
    it is replaced. Blocks; nothing when the download failed.
*/
std::optional<juce::File> downloadLoungeTape (const juce::String& tapeAddress, LoungeCancel* = nullptr);
} // namespace corvan
