#include "reels/Shelf.h"

#include "platform/FileTimes.h"
#include "platform/PlainFiles.h"
#include "reels/ReelHold.h"
#include "reels/ReelLibrary.h"
#include "support/AtomicFile.h"
#include "support/XmlFiles.h"

#include <map>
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

juce::Array<juce::File> foldersByCreationTime (const juce::File& libraryFolder)
{
    auto folders = libraryFolder.findChildFiles (juce::File::findDirectories, false);
    std::ranges::sort (folders, {}, [] (const juce::File& each) { return creationTimeOf (each).toMilliseconds(); });
    return folders;
}

juce::int64 bytesIn (const juce::File& folder)
{
    juce::int64 bytes = 0;

    for (const auto& entry : entriesOfFolder (folder))
        bytes += entry.file.getSize();

    return bytes;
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
    states, and the cards are read again at every keystroke of a search.
*/
std::unique_ptr<juce::XmlElement> openingTagOf (const juce::File& settingsFile)
{
    constexpr int headBytes = 64 * 1024;
    const auto stream = openOrdinaryFile (settingsFile, Links::refuse);

    if (stream == nullptr)
        return nullptr;

    juce::MemoryBlock head;
    stream->readIntoMemoryBlock (head, headBytes);
    auto root = juce::XmlDocument (head.toString()).getDocumentElement (true);
    return root != nullptr && root->hasTagName (reelKeys::root) ? std::move (root) : nullptr;
}

ReelInfoCard cardOf (const ShelfEntry& entry)
{
    // A reel that another copy has open is that copy's, but what it saved last can be told all the same.
    const ReelHold hold (entry.folder, FolderHold::Use::shared, false);

    // The main copy as it stands, waiting for nobody: completing a save that was cut short would mean reading its
    // audio, and another copy may be backing the reel up for as long as it takes. The settings take their place
    // last, in one rename, so they tell of the save that was completed last.

    ReelInfoCard card { .name = entry.name,
                        .dateText = juce::Time (entry.modifiedMs).formatted ("%b %d, %Y  -  %I:%M %p"),
                        .sizeText = juce::String (bytesIn (entry.folder) / bytesPerMegabyte) + " MB",
                        .location = entry.folder.getFullPathName(),
                        .modifiedMs = entry.modifiedMs,
                        .heldText = hold.getStatus().getErrorMessage() };

    if (! isReelFolder (entry.folder))
    {
        describeTape (card, {});
        card.ramText = unknownRam;
    }
    else if (const auto settings = openingTagOf (settingsFileIn (entry.folder)))
    {
        describeTape (card, ReelFormat::from (*settings));
    }

    return card;
}
} // namespace

std::vector<ShelfEntry> loadShelfLayout (const juce::File& libraryFolder)
{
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

        if (isThrowawayName (name) || isUnfinishedWrite (folder))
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

std::vector<ReelInfoCard> buildReelInfoCards (const juce::File& libraryFolder, const juce::String& search,
                                              ReelOrder order)
{
    std::vector<ReelInfoCard> cards;

    for (const auto& entry : loadShelfLayout (libraryFolder))
        if (entry.name.containsIgnoreCase (search.trim()))
            cards.push_back (cardOf (entry));

    if (order == ReelOrder::name)
        std::ranges::sort (cards, [] (const auto& a, const auto& b) { return a.name.compareIgnoreCase (b.name) < 0; });
    else
        std::ranges::sort (cards, std::greater(), &ReelInfoCard::modifiedMs);

    return cards;
}
} // namespace corvan
