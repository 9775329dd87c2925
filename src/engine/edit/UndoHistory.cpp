/*
 * Keeps undo steps in a queue, oldest at the front, and empties it once a recording has made them
 * stale. push() and pop() check the transport's stale flag before they touch the queue, so steps
 * from before a recording are not handed out. The destructor removes the folder set aside for
 * their audio.
 */
#include "engine/edit/UndoHistory.h"

#include "platform/UserFolders.h"

namespace corvan
{
namespace
{
juce::File spillFolderFor (const void* owner)
{
    // The address keeps two histories apart that are made in the same millisecond.
    const auto address = juce::String::toHexString ((juce::pointer_sized_int) owner);
    return temporaryFolder().getChildFile ("QVZCorvan_undo_" + juce::String (juce::Time::getMillisecondCounter()) + "_"
                                           + address);
}
} // namespace

UndoHistory::UndoHistory (TransportStatus& transportStatus)
    : status (transportStatus),
      spillFolder (spillFolderFor (this))
{
}

UndoHistory::~UndoHistory()
{
    spillFolder.deleteRecursively();
}

void UndoHistory::push (UndoEntry entry)
{
    retireIfStale();

    if (size() >= maxEntries)
        entries.pop_front();

    entries.push_back (std::move (entry));
}

std::optional<UndoEntry> UndoHistory::pop()
{
    retireIfStale();

    if (entries.empty())
        return std::nullopt;

    auto newest = std::move (entries.back());
    entries.pop_back();
    return newest;
}

void UndoHistory::clearUndoHistory()
{
    entries.clear();
    retireIfStale();
}

bool UndoHistory::retireIfStale()
{
    // Read and lowered in one step, so that a recording which raises the flag meanwhile is not
    // missed.
    if (! status.undoStale.exchange (false))
        return false;

    // A take that is still running will spoil the steps pushed from now on as well.
    if (status.isRecording())
        status.undoStale = true;

    return ! std::exchange (entries, {}).empty();
}

juce::File UndoHistory::nextSpillFile()
{
    // The number is not reused when a step is dropped: u0.bin, u1.bin and so on.
    return spillFolder.getChildFile ("u" + juce::String (spillCounter++) + ".bin");
}
} // namespace corvan
