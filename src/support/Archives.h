#pragma once

#include "support/Progress.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace corvan
{
/** A zip archive that may come from anyone. */
class Archive
{
public:
    /** More than the longest reel with all its slots. */
    static constexpr juce::int64 defaultLimitBytes = juce::int64 { 64 } << 30;

    explicit Archive (const juce::File&);

    /** The bytes must outlive the archive. */
    Archive (const void* data, std::size_t numBytes);

    /** The paths of its files, parted by "/". Empty for what is not an archive. */
    juce::StringArray getFileNames() const;

    /** Nothing when the entry is missing, a link, damaged or larger than the limit. */
    [[nodiscard]] std::optional<juce::MemoryBlock> read (const juce::String& name, juce::int64 maxBytes);

    /** Unpacks all of it as `folder`, which must be missing or empty. A link, a path that leaves the folder, more than
        `maxBytes` in all, damage or a failed write refuses the whole archive and leaves nothing behind. So does a
        failure of `beforeItTakesItsPlace`, which is given the unpacked folder while nobody else can see it under
        that name yet.
    */
    [[nodiscard]] juce::Result
    unpackTo (const juce::File& folder, juce::int64 maxBytes = defaultLimitBytes, const ProgressCallback& = {},
              const std::function<juce::Result (const juce::File&)>& beforeItTakesItsPlace = {});

private:
    juce::Result checkEntries (const juce::File& folder, juce::int64 maxBytes) const;
    bool extract (int index, juce::OutputStream&);

    juce::ZipFile zip;
};

/** One file of an archive to be packed. */
struct ArchiveEntry
{
    /** Its path in the archive, parted by "/". */
    juce::String name;

    /** What it holds, unless `file` is given. */
    juce::MemoryBlock bytes;
    juce::File file;
};

/** Every file under `folder`, named by its relative path after `prefix` (such as "My Reel/"). Links are left out, and so
    are the journals and the unfinished files of commits, and the file by which earlier releases held a folder.
*/
std::vector<ArchiveEntry> entriesOfFolder (const juce::File& folder, const juce::String& prefix = {});

/** Replaces `target` only with a whole archive, and refuses one that would pass the format's 4 GiB. The compression
    level runs from 0 (stored) to 9. It is written beside the target, under the `draft` name if one is given.
*/
[[nodiscard]] juce::Result packArchive (const juce::File& target, const std::vector<ArchiveEntry>&,
                                        int compressionLevel = 6, const ProgressCallback& = {},
                                        const juce::File& draft = {});
} // namespace corvan
