#include "reels/ReelShelf.h"

#include "platform/FolderHold.h"
#include "reels/ReelFolder.h"
#include "support/AtomicFile.h"
#include "support/CommitJournal.h"

namespace corvan
{
namespace
{
constexpr juce::int64 bytesPerMegabyte = 1 << 20, nsPerMs = 1'000'000;

/** A file system gives the changes of a few milliseconds one and the same time. So a look taken this soon after a
    change may have missed another one that followed it, and the reel is read again at the next listing.
*/
constexpr juce::int64 settleNs = 2000 * nsPerMs;

/** The reel's folder may be a link that the user made; nothing inside it is followed. */
juce::File resolved (const juce::File& reelFolder)
{
    return reelFolder.isSymbolicLink() ? reelFolder.getLinkedTarget() : reelFolder;
}

/** Adds up the plain files below the folder, those that a copy or a backup would take, and notes each folder's time
    before its files are looked at, so that a change meanwhile shows at the next listing.
*/
juce::int64 walk (const juce::File& folder, std::vector<std::pair<juce::File, FileFacts>>& look)
{
    look.emplace_back (folder, lookAt (folder));
    juce::int64 bytes = 0;

    for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
    {
        if (child.getFileName() == FolderHold::formerFileName || isUnfinishedWrite (child) || isCommitJournal (child))
            continue;

        if (const auto facts = lookAt (child); facts.kind == FileKind::folder)
            bytes += walk (child, look);
        else if (facts.kind == FileKind::file)
            bytes += facts.bytes;
    }

    return bytes;
}
} // namespace

ReelShelf::Kept ReelShelf::read (const juce::File& reelFolder, juce::int64 nowNs)
{
    Kept kept;
    const auto settings = settingsFileIn (reelFolder);
    kept.look.emplace_back (settings, lookAt (settings));

    kept.card.sizeText = juce::String (walk (resolved (reelFolder), kept.look) / bytesPerMegabyte) + " MB";
    describeTapeOf (kept.card, reelFolder);

    kept.isSettled = std::ranges::all_of (kept.look, [nowNs] (const auto& stamp)
                                          { return stamp.second.modifiedNs < nowNs - settleNs; });
    return kept;
}

bool ReelShelf::isUnchanged (const Kept& kept)
{
    return kept.isSettled
           && std::ranges::all_of (kept.look, [] (const auto& stamp) { return lookAt (stamp.first) == stamp.second; });
}

ReelShelf::Listing ReelShelf::list (const juce::File& libraryFolder, const std::function<bool()>& shouldStop)
{
    const std::scoped_lock oneAtATime (listing);
    const auto nowNs = juce::Time::currentTimeMillis() * nsPerMs;
    std::map<juce::String, Kept> seen;
    Listing result;

    for (const auto& entry : loadShelfLayout (libraryFolder))
    {
        if (shouldStop != nullptr && shouldStop())
        {
            kept.merge (seen);
            return {};
        }

        const auto path = entry.folder.getFullPathName();

        // Asked every time, since taking or letting go of a reel changes nothing on the disk.
        const auto heldText = heldTextOf (entry.folder);

        auto found = kept.extract (path);
        auto& reel = seen[path] =
            ! found.empty() && isUnchanged (found.mapped()) ? std::move (found.mapped()) : read (entry.folder, nowNs);

        auto card = reel.card;
        card.name = entry.name;
        card.dateText = juce::Time (entry.modifiedMs).formatted ("%b %d, %Y  -  %I:%M %p");
        card.location = path;
        card.modifiedMs = entry.modifiedMs;
        card.heldText = heldText;
        result.cards.push_back (std::move (card));
    }

    kept = std::move (seen);
    result.number = ++numListings;
    result.folder = libraryFolder;
    return result;
}

std::vector<ReelInfoCard> buildReelInfoCards (const juce::File& libraryFolder, const juce::String& search,
                                              ReelOrder order)
{
    return filterReelInfoCards (ReelShelf().list (libraryFolder).cards, search, order);
}
} // namespace corvan
