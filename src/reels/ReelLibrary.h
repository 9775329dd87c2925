#pragma once

#include "reels/ReelFolder.h"
#include "support/Archives.h"
#include "support/EmbeddedFile.h"

namespace corvan
{
inline constexpr auto untitledName = "Untitled";
inline constexpr auto recoveredSuffix = " (Recovered)";

/** The names of sessions that have no reel of their own. A folder with such a name is never listed. */
bool isThrowawayName (const juce::String&);

/** The folder that holds the user's reels, and what is done to whole reels in it.

    A name is one step of a path, never more. Whatever fails leaves the library as it was, and says why in a sentence
    for the user. Message thread; a worker takes a copy, which goes on using the folder that it had.
*/
class ReelLibrary
{
public:
    /** Finds the folder that the user chose, or else the default one, and creates it. */
    ReelLibrary();

    const juce::File& getLibraryFolder() const noexcept { return folder; }

    /** For this run and later ones. No reels are moved. */
    [[nodiscard]] juce::Result setTapeLibraryFolder (const juce::File&);

    /** Whether it exists or not. An empty path, which names no reel, for a name that is not safe. */
    juce::File folderOf (const juce::String& reelName) const;

    /** A reel to open, or why a place is none, in a sentence for the user. */
    struct ReelToOpen
    {
        /** Empty when there is no reel to open. */
        juce::File folder;

        /** Failed when a reel was found but may not be opened, or the place is one that no reel can be. */
        juce::Result status = juce::Result::ok();
    };

    /** Whether a folder may be opened as a reel, and by which name of it. Every way to open a reel asks this first.

        The library's own folder, a folder that holds it, and any folder inside a reel's folder (its copies, its
        bounces and stems, and whatever lies deeper) are never reels: opened as one, a save would write over the
        files of the reels or copies around it. In the library a reel is a folder right in it, of a name that the
        library gives; elsewhere it is a folder with the settings of a reel that lies in no other such folder.
    */
    ReelToOpen checkReelFolder (const juce::File& folder) const;

    /** As checkReelFolder(), for the library in that folder. Decides by where the folder's links lead as well as by its
        names: a link that the user made to a reel's own folder opens it, and one to any other folder is refused as
        that folder would be.
    */
    static ReelToOpen checkReelFolder (const juce::File& libraryFolder, const juce::File& folder);

    /** The reel that a ".reel" pointer file stands for: the one it lies in, at whatever depth, or else the library's
        reel of its name. Nothing, with an ok status, when it stands for none.
    */
    ReelToOpen findReelOfPointer (const juce::File& pointerFile) const;

    /** Refuses a name that is taken, reserved, or not fit for a folder. */
    [[nodiscard]] juce::Result checkNewName (const juce::String&) const;

    /** Whether another reel has the name, which checkNewName() then refuses; false for a name that no reel may have. */
    bool isTaken (const juce::String&) const;

    /** The name itself if it would be accepted, or else the first of "Name (2)", "Name (3)" and so on that would. */
    juce::String freeNameLike (const juce::String&) const;

    /** Also refuses a name that differs from another reel's only in case. */
    [[nodiscard]] juce::Result createNewReel (const juce::String& name, const ReelFormat&) const;

    /** Any thread. Each begins by completing the reel's saves that were cut short, which may take long: the progress
        of that is reported, and a cancel fails it.
    */
    [[nodiscard]] juce::Result renameTapeFolder (const juce::String& oldName, const juce::String& newName,
                                                 const ProgressCallback& = nullptr) const;
    [[nodiscard]] juce::Result duplicateTapeFolder (const juce::String& name, const juce::String& newName,
                                                    const ProgressCallback& = nullptr) const;
    [[nodiscard]] juce::Result deleteReelFolder (const juce::String& name) const;

    /** Backs the reel up, with all its slots. */
    [[nodiscard]] juce::Result zipTapeFolder (const juce::String& name, const juce::File& target,
                                              const ProgressCallback& = {}) const;

    /** For the start: removes the drafts that killed runs left, of backups and of new reels, but for those that
        another copy of the program is still writing. Any thread.
    */
    void sweepLeftOvers() const;

    /** Where a backup notes its draft while it writes it. */
    static juce::File draftNotesFolder();

    /** Whether a ".reel" or ".zip" file is something to import, rather than a pointer. */
    static bool isArchive (const juce::File&);

    struct Import
    {
        juce::Result result;

        /** Of the new reel; empty after a failure. */
        juce::String name;
    };

    [[nodiscard]] Import importZipReel (const juce::File& archive, const ProgressCallback& = {}) const;

    /** Does nothing when the library has anything of that name, whoever made it. */
    [[nodiscard]] juce::Result installBuiltInReel (const juce::String& name, const EmbeddedFile& archive) const;

private:
    [[nodiscard]] juce::Result checkAllowedName (const juce::String&) const;

    juce::File folder;
};
} // namespace corvan
