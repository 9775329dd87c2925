#pragma once

#include "platform/PlainFiles.h"
#include "reels/Shelf.h"

#include <functional>
#include <map>
#include <mutex>

namespace corvan
{
/** The cards of the library's reels, kept from one listing to the next. A listing lists the library, reads a reel's
    folder and settings again only when the reel has changed since it last read them, and asks every reel afresh
    whether another copy of the program has it. It waits for nobody: neither for another copy's save or backup, nor
    for a journal.

    Any thread; a listing waits for one that another thread has begun.
*/
class ReelShelf
{
public:
    struct Listing
    {
        /** Every reel, in the shelf's order. */
        std::vector<ReelInfoCard> cards;

        /** Counts the listings of this shelf, so that of two the later is told. */
        std::uint64_t number = 0;

        /** The library that was listed. */
        juce::File folder;
    };

    /** `shouldStop` may end the listing between two reels; it then lists nothing. */
    Listing list (const juce::File& libraryFolder, const std::function<bool()>& shouldStop = {});

private:
    /** When each folder of a reel and its settings were changed last, as the file system tells it. */
    using Look = std::vector<std::pair<juce::File, FileFacts>>;

    struct Kept
    {
        Look look;

        /** Only the texts that the folder's files tell. */
        ReelInfoCard card;

        /** Whether the look was taken long enough after the last change that no change can share its times. */
        bool isSettled = false;
    };

    static Kept read (const juce::File& reelFolder, juce::int64 nowNs);
    static bool isUnchanged (const Kept&);

    std::mutex listing;
    std::map<juce::String, Kept> kept;
    std::uint64_t numListings = 0;
};
} // namespace corvan
