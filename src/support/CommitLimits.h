#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace corvan
{
/** The new contents that a commit's journal puts in the place of one of its targets, if they are exactly what the
    commit wrote; null otherwise. They are read once, and shared by whoever asks again in the same completion.
*/
using JournalledContents = std::function<std::shared_ptr<const juce::MemoryBlock> (const juce::String& targetName)>;

/** The largest file that a commit could have written in the place of a target of this name. Anybody may put a file
    with a staged file's name and a journal's size beside a target, so a completion reads nothing larger, and the
    first line that cannot be obeyed ends its reading. A limit may ask what the same journal puts in the place of
    another target, as long as that one's own limit asks nothing of the kind.
*/
using LargestFiles = std::function<juce::int64 (const juce::String& targetName, const JournalledContents&)>;

/** Whether a file that is exactly what a journal says its commit wrote in the place of a target of this name is also
    of the kind that a commit writes there. Asked before the file is read through; it may look at the file's header.
*/
using WrittenFileKinds =
    std::function<bool (const juce::String& targetName, const juce::File&, const JournalledContents&)>;

/** What a commit could have written into a folder. */
struct CommitLimits
{
    template <typename Largest>
    requires std::is_convertible_v<Largest, LargestFiles> CommitLimits (Largest&& largest,
                                                                        WrittenFileKinds kinds = nullptr)
        : largestFiles (std::forward<Largest> (largest)),
          isOfItsKind (std::move (kinds))
    {
    }

    LargestFiles largestFiles;

    /** Null where any file within its size may have been written. */
    WrittenFileKinds isOfItsKind;
};

/** For a folder where nothing is ever committed: no file that a journal names there is read. */
inline juce::int64 nothingCommittedHere (const juce::String&, const JournalledContents&)
{
    return -1;
}
} // namespace corvan
