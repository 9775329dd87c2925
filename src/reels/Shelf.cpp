#include "reels/Shelf.h"

#include "platform/FileTimes.h"
#include "platform/PlainFiles.h"
#include "reels/ReelHold.h"
#include "reels/ReelLibrary.h"
#include "support/AtomicFile.h"
#include "support/XmlFiles.h"

#include <map>
#include <mutex>
#include <set>

namespace corvan
{
namespace
{
constexpr juce::int64 bytesPerMegabyte = 1 << 20;
constexpr auto unknownRam = "Unknown RAM";

juce::File layoutFileIn (const juce::File& libraryFolder)
{
    return libraryFolder.getChildFile ("shelf_layout.xml");
}

std::map<juce::String, int> readShelfSlots (const juce::File& libraryFolder)
{
    std::map<juce::String, int> slots;

    if (const auto layout = readXmlFile (layoutFileIn (libraryFolder)))
        for (const auto* reel : layout->getChildIterator())
            slots[reel->getStringAttribute ("name")] = reel->getIntAttribute ("slot");

    return slots;
}

/** After a failure the next listing finds the same difference, and tries again. */
void saveShelfLayout (const juce::File& libraryFolder, const std::vector<ShelfEntry>& entries)
{
    juce::XmlElement layout ("LAYOUT");

    for (const auto& entry : entries)
    {
        auto* reel = layout.createNewChildElement ("REEL");
        reel->setAttribute ("name", entry.name);
        reel->setAttribute ("slot", entry.slot);
    }

    std::ignore = writeXmlFile (layoutFileIn (libraryFolder), layout);
}

/** Each folder's time is asked for once, not at every comparison. */
std::vector<juce::File> foldersByCreationTime (const juce::File& libraryFolder)
{
    std::vector<std::pair<juce::int64, juce::File>> timed;

    for (const auto& folder : libraryFolder.findChildFiles (juce::File::findDirectories, false))
        timed.emplace_back (creationTimeOf (folder).toMilliseconds(), folder);

    std::ranges::sort (timed, {}, &std::pair<juce::int64, juce::File>::first);
    std::vector<juce::File> folders;

    for (auto& [ms, folder] : timed)
        folders.push_back (std::move (folder));

    return folders;
}

/** A damaged file may hold any number. */
juce::String withDecimals (double value, int numDecimals)
{
    constexpr auto largestShown = 1.0e12;
    return juce::String::formatted ("%.*f", numDecimals, std::abs (value) < largestShown ? value : 0.0);
}

void describeTape (ReelInfoCard& card, const ReelFormat& format)
{
    // Such a reel cannot be opened, and its figures would only mislead.
    if (! format.isPlausible())
    {
        card.lengthText = juce::String ("Damaged: ") + ReelFormat::implausibleText;
        card.ramText = unknownRam;
        return;
    }

    const auto ramBytes = format.numTracks * format.sampleRate * format.lengthSeconds * sizeof (float);

    card.tracksText = juce::String (format.numTracks) + " Tracks";
    card.rateText = withDecimals (format.sampleRate / 1000.0, 1) + " kHz";
    card.lengthText = withDecimals (std::trunc (format.lengthSeconds / 60.0), 0) + " Min";
    card.ramText = withDecimals (ramBytes / bytesPerMegabyte, 1) + " MB";
}

/** The settings' opening tag, which holds the tape's figures. The rest may run to hundreds of megabytes of plug-in
    states, and a library may hold hundreds of reels.
*/
std::unique_ptr<juce::XmlElement> openingTagOf (const juce::File& settingsFile)
{
    constexpr int headBytes = 64 * 1024;
    const auto stream = openOrdinaryFile (settingsFile, Links::refuse);

    if (stream == nullptr)
        return nullptr;

    juce::MemoryBlock head;
    stream->readIntoMemoryBlock (head, headBytes);
    return parseOpeningTag (head.toString(), reelKeys::root);
}

} // namespace

std::vector<ShelfEntry> loadShelfLayout (const juce::File& libraryFolder)
{
    // Two listings of this run at once could each write the layout from what it found before the other's change.
    static std::mutex oneAtATime;
    const std::scoped_lock listing (oneAtATime);

    const auto stored = readShelfSlots (libraryFolder);
    const auto folders = foldersByCreationTime (libraryFolder);
    std::set<int> usedSlots;

    for (const auto& folder : folders)
        if (const auto found = stored.find (folder.getFileName()); found != stored.end())
            usedSlots.insert (found->second);

    std::vector<ShelfEntry> entries;
    auto freeSlot = 0;
    auto hasNewReels = false;

    for (const auto& folder : folders)
    {
        const auto name = folder.getFileName();

        // Nor a link beside the reels that leads to no reel of its own, which could be opened from its card.
        if (ReelLibrary::checkReelFolder (libraryFolder, folder).status.failed())
            continue;

        while (usedSlots.contains (freeSlot))
            ++freeSlot;

        const auto isNew = ! stored.contains (name);
        const auto slot = isNew ? freeSlot++ : stored.at (name);
        entries.push_back ({ name, folder, modificationTimeOf (folder).toMilliseconds(), slot });
        hasNewReels |= isNew;
    }

    if (hasNewReels || entries.size() != stored.size())
        saveShelfLayout (libraryFolder, entries);

    return entries;
}

void describeTapeOf (ReelInfoCard& card, const juce::File& reelFolder)
{
    // The main copy as it stands, waiting for nobody: completing a save that was cut short would mean reading its
    // audio, and another copy may be backing the reel up for as long as it takes. The settings take their place
    // last, in one rename, so they tell of the save that was completed last.

    if (! isReelFolder (reelFolder))
    {
        describeTape (card, {});
        card.ramText = unknownRam;
    }
    else if (const auto settings = openingTagOf (settingsFileIn (reelFolder)))
    {
        describeTape (card, ReelFormat::from (*settings));
    }
    else
    {
        // As the open refuses it.
        card.lengthText = "Damaged: the settings cannot be read";
        card.ramText = unknownRam;
    }
}

juce::String heldTextOf (const juce::File& reelFolder)
{
    // A reel that another copy has open is that copy's, but what it saved last can be told all the same.
    return ReelHold (reelFolder, FolderHold::Use::shared).getStatus().getErrorMessage();
}

std::vector<ReelInfoCard> filterReelInfoCards (const std::vector<ReelInfoCard>& all, const juce::String& search,
                                               ReelOrder order)
{
    const auto wanted = search.trim();
    std::vector<ReelInfoCard> cards;

    for (const auto& card : all)
        if (card.name.containsIgnoreCase (wanted))
            cards.push_back (card);

    if (order == ReelOrder::name)
        std::ranges::sort (cards, [] (const auto& a, const auto& b) { return a.name.compareIgnoreCase (b.name) < 0; });
    else
        std::ranges::sort (cards, std::greater(), &ReelInfoCard::modifiedMs);

    return cards;
}
} // namespace corvan
