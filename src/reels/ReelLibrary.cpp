#include "reels/ReelLibrary.h"

#include "platform/FileTimes.h"
#include "platform/FolderLock.h"
#include "platform/PlainFiles.h"
#include "platform/UserFolders.h"
#include "reels/ReelFolderLock.h"
#include "reels/ReelHold.h"
#include "reels/Shelf.h"
#include "support/AtomicFile.h"
#include "support/CommitJournal.h"
#include "support/NotedDrafts.h"
#include "support/SafeNames.h"
#include "support/XmlFiles.h"

namespace corvan
{
namespace
{
constexpr int backupCompressionLevel = 4;

juce::File libraryPathFile()
{
    return settingsFolder().getChildFile ("library_path.txt");
}

juce::File chosenLibraryFolder()
{
    const auto path = readTextFile (libraryPathFile()).value_or (juce::String()).trim();
    return juce::File::isAbsolutePath (path) && juce::File (path).isDirectory() ? path : defaultLibraryFolder();
}

juce::Result nameTaken()
{
    return juce::Result::fail ("A tape with this name already exists.");
}

juce::Result notInLibrary (const juce::String& name)
{
    return juce::Result::fail ("The library has no reel named '" + name + "'.");
}

/** Whether a save that was cut short has left anything in the reel's folders for its completion to move or sweep. */
bool hasUnfinishedSaves (const juce::File& reelFolder)
{
    for (const auto& folder : foldersOfReel (reelFolder))
        for (const auto& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
            if (isCommitJournal (child) || isUnfinishedWrite (child))
                return true;

    return false;
}

/** Runs `use` while no save can change the reel, once every save that was cut short has been completed. A reel that
    another copy of the program has open is left to it, before any of its locks is waited for.
*/
juce::Result whileWhole (const juce::File& reelFolder, FolderHold::Use holding,
                         const std::function<juce::Result()>& use, const ProgressCallback& onProgress)
{
    // Those that share a hold only read, so a reel whose saves are to be completed first is held alone.
    const ReelHold hold (reelFolder, hasUnfinishedSaves (reelFolder) ? FolderHold::Use::sole : holding);

    if (hold.getStatus().failed())
        return hold.getStatus();

    const ReelFolderLock whole (reelFolder);
    CommitCompletion completion (onProgress);

    if (const auto finished = finishInterruptedSaves (reelFolder, completion); finished.failed())
        return finished;

    return use();
}

juce::XmlElement newReelSettings (const ReelFormat& format)
{
    juce::XmlElement root (reelKeys::root);
    root.setAttribute (reelKeys::reelLength, format.lengthSeconds);
    root.setAttribute (reelKeys::numTracks, format.numTracks);
    root.setAttribute (reelKeys::sampleRate, format.sampleRate);
    root.setAttribute (reelKeys::tapePosition, 0.0);
    root.setAttribute (reelKeys::mixBusSchema, 1);

    for (const auto& [id, value] : { std::pair { "LEGACY_MATH", "0.0" }, { "MIX_BUS_MODE", "0" } })
    {
        auto* parameter = root.createNewChildElement ("PARAM");
        parameter->setAttribute ("id", id);
        parameter->setAttribute ("value", value);
    }

    return root;
}

/** Keeps the files' times, by which a recovery copy is told to be the newer one. */
juce::Result copyContents (const juce::File& source, const juce::File& target)
{
    for (const auto& entry : entriesOfFolder (source))
    {
        const auto copy = descendantAt (target, entry.name);

        if (! copy)
            return juce::Result::fail (entry.name.quoted() + " cannot be copied under that name.");

        if (const auto copied = copyFile (entry.file, *copy, Links::refuse); copied.failed())
            return copied;

        std::ignore = setModificationTime (*copy, modificationTimeOf (entry.file));
    }

    return juce::Result::ok();
}

/** The names of the folders on the way from one path down to another, none for the same path, or nothing for a path
    outside it.
*/
std::optional<juce::StringArray> stepsBetween (juce::String from, const juce::String& to)
{
    if (to == from)
        return juce::StringArray();

    if (! from.endsWithChar ('/'))
        from << '/';

    if (! to.startsWith (from))
        return std::nullopt;

    auto steps = juce::StringArray::fromTokens (to.substring (from.length()), "/", "");
    steps.removeEmptyStrings();
    return steps;
}

/** Where the place leads once every link on its way is followed, or the place itself when it leads nowhere. */
juce::File resolvedOf (const juce::File& place)
{
    return juce::File (juce::String::fromUTF8 (resolvedPathOf (place).c_str()));
}

/** The names of the folders on the way from `folder` down to `place`, none for the folder itself, or nothing for a
    place outside it. Either may be reached through a link that the user made, so the way is also looked for between
    the folders that their names lead to.
*/
std::optional<juce::StringArray> stepsFrom (const juce::File& folder, const juce::File& place)
{
    if (auto named = stepsBetween (folder.getFullPathName(), place.getFullPathName()))
        return named;

    return stepsBetween (resolvedOf (folder).getFullPathName(), resolvedOf (place).getFullPathName());
}

/** From the place up to the root, the folders that hold it. */
template <typename Visit>
void forEachFolderAbove (const juce::File& place, Visit&& visit)
{
    for (auto each = place.getParentDirectory(); visit (each);)
    {
        const auto up = each.getParentDirectory();

        if (up == each)
            return;

        each = up;
    }
}

/** A copy brings the pointer file of the reel that it came from, whose name would lead a user who opens it to that
    reel. The copy's own takes its place, bearing the copy's name, as a rename makes it.
*/
juce::Result namePointerAfter (const juce::File& reelFolder, const juce::String& reelName)
{
    const auto own = childNamed (reelFolder, reelName + pointerExtension);

    if (! own || lookAt (*own).kind != FileKind::missing)
        return juce::Result::ok();

    for (const auto& each :
         reelFolder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + pointerExtension))
        if (lookAt (each).kind == FileKind::file && ! ReelLibrary::isArchive (each))
            return renameOver (each, *own);

    return writePointerFile (reelFolder, reelName);
}
} // namespace

bool isThrowawayName (const juce::String& name)
{
    return name == untitledName || name.endsWithIgnoreCase (juce::String (recoveredSuffix).trimStart());
}

ReelLibrary::ReelLibrary() : folder (chosenLibraryFolder())
{
    folder.createDirectory();
}

juce::Result ReelLibrary::setTapeLibraryFolder (const juce::File& chosen)
{
    if (! chosen.isDirectory())
        return juce::Result::fail ("The library must be a folder that exists.");

    const auto remembered = writeTextFile (libraryPathFile(), chosen.getFullPathName());

    if (remembered.wasOk())
        folder = chosen;

    return remembered;
}

juce::File ReelLibrary::folderOf (const juce::String& reelName) const
{
    return childNamed (folder, reelName).value_or (juce::File());
}

ReelLibrary::ReelToOpen ReelLibrary::checkReelFolder (const juce::File& chosen) const
{
    return checkReelFolder (folder, chosen);
}

ReelLibrary::ReelToOpen ReelLibrary::checkReelFolder (const juce::File& libraryFolder, const juce::File& chosen)
{
    const auto refuse = [&] (const juce::String& why) {
        return ReelToOpen { {},
                            juce::Result::fail ("'" + chosen.getFileName() + "' " + why + ", so it was not opened.") };
    };

    const auto insideReel = [] (const juce::String& reelName)
    { return "lies inside the reel '" + reelName + "' and is no reel of its own"; };

    const auto ownFolder = [&]
    { return refuse ("is the library's own folder, which holds the reels and is none of them"); };
    const auto holdsLibrary = [&] { return refuse ("holds the library's folder and is no reel"); };

    std::optional<juce::File> reelAbove;

    const auto findReelAbove = [&] (const juce::File& place)
    {
        forEachFolderAbove (place,
                            [&] (const juce::File& above)
                            {
                                if (isReelFolder (above))
                                    reelAbove = above;

                                return ! reelAbove;
                            });
    };

    // Where it leads decides first, whatever its names say: a link beside the reels, or anywhere else, may lead to the
    // library's folder or into a reel, whose files a save of it would write over.
    const auto leadsTo = resolvedOf (chosen).getFullPathName(), library = resolvedOf (libraryFolder).getFullPathName();

    if (const auto steps = stepsBetween (library, leadsTo))
    {
        if (steps->isEmpty())
            return ownFolder();

        if (steps->size() > 1)
            return refuse (insideReel ((*steps)[0]));
    }
    else if (stepsBetween (leadsTo, library))
    {
        return holdsLibrary();
    }
    else if (findReelAbove (juce::File (leadsTo)); reelAbove)
    {
        return refuse (insideReel (reelAbove->getFileName()));
    }

    if (const auto steps = stepsFrom (libraryFolder, chosen))
    {
        if (steps->isEmpty())
            return ownFolder();

        if (steps->size() > 1)
            return refuse (insideReel ((*steps)[0]));

        // By the library's own name of it, which the tape room lists unless it is one that the library keeps to itself.
        const juce::File reel (libraryFolder.getFullPathName() + "/" + (*steps)[0]);

        if (isThrowawayName (reel.getFileName()) || isUnfinishedWrite (reel))
            return refuse ("is not one of the library's reels");

        return { reel };
    }

    if (stepsFrom (chosen, libraryFolder))
        return holdsLibrary();

    if (findReelAbove (chosen); reelAbove)
        return refuse (insideReel (reelAbove->getFileName()));

    if (! isReelFolder (chosen))
        return refuse ("has no settings of a reel");

    return { chosen };
}

ReelLibrary::ReelToOpen ReelLibrary::findReelOfPointer (const juce::File& pointerFile) const
{
    // A pointer that lies in a reel stands for that reel, whatever it is called and however deep in it: a copy of an
    // older release brought the pointer of the reel that it came from, and anybody may put one in a copy's folder.
    const auto holder = pointerFile.getParentDirectory();
    std::optional<juce::File> enclosing;
    auto refusal = juce::Result::ok();

    if (const auto steps = stepsFrom (folder, holder))
    {
        if (steps->isEmpty())
            refusal = juce::Result::fail ("'" + pointerFile.getFileName()
                                          + "' lies in the library's own folder rather than in a reel, so no reel "
                                            "was opened.");
        else if (const juce::File reel (folder.getFullPathName() + "/" + (*steps)[0]); isReelFolder (reel))
            enclosing = reel;
    }
    else
    {
        // The outermost, since the copies in a reel's folder have the same files as the reel.
        if (isReelFolder (holder))
            enclosing = holder;

        forEachFolderAbove (holder,
                            [&] (const juce::File& above)
                            {
                                if (isReelFolder (above))
                                    enclosing = above;

                                return true;
                            });
    }

    if (enclosing)
    {
        auto found = checkReelFolder (*enclosing);

        if (found.status.wasOk())
            return found;

        refusal = found.status;
    }

    if (const auto named = folderOf (pointerFile.getFileNameWithoutExtension()); isReelFolder (named))
        return checkReelFolder (named);

    return { {}, refusal };
}

juce::Result ReelLibrary::checkAllowedName (const juce::String& name) const
{
    if (! isSafeName (name) || ! isSafeName (name + pointerExtension))
        return juce::Result::fail ("A tape's name cannot be empty or very long, begin with '~', or contain a slash.");

    if (isThrowawayName (name) || isUnfinishedWrite (folderOf (name)))
        return juce::Result::fail ("'" + name + "' is reserved. Please choose another name.");

    return juce::Result::ok();
}

bool ReelLibrary::isTaken (const juce::String& name) const
{
    return checkAllowedName (name).wasOk() && folderOf (name).exists();
}

juce::Result ReelLibrary::checkNewName (const juce::String& name) const
{
    if (const auto allowed = checkAllowedName (name); allowed.failed())
        return allowed;

    return isTaken (name) ? nameTaken() : juce::Result::ok();
}

juce::String ReelLibrary::freeNameLike (const juce::String& wanted) const
{
    const auto cleaned = cleanName (wanted).trimCharactersAtStart (".~ ");
    const auto canBeNumbered = isSafeName (wanted) && ! isUnfinishedWrite (folderOf (wanted))
                               && isSafeName (wanted + " (1000000)" + pointerExtension);

    const auto base = canBeNumbered ? wanted : cleaned.isNotEmpty() ? cleaned : "Untitled Tape";
    auto name = base;

    for (int number = 2; checkNewName (name).failed(); ++number)
        name = base + " (" + juce::String (number) + ")";

    return name;
}

juce::Result ReelLibrary::createNewReel (const juce::String& name, const ReelFormat& format) const
{
    if (const auto checked = checkNewName (name); checked.failed())
        return checked;

    const auto hasName = [&] (const ShelfEntry& entry) { return entry.name.equalsIgnoreCase (name); };

    if (std::ranges::any_of (loadShelfLayout (folder), hasName))
        return nameTaken();

    if (! format.isPlausible())
        return juce::Result::fail ("A reel cannot have that length, sample rate or number of tracks.");

    const auto fill = [&] (const juce::File& aside)
    {
        const auto pointer = writePointerFile (aside, name);
        return pointer.wasOk() ? writeXmlFile (settingsFileIn (aside), newReelSettings (format)) : pointer;
    };

    return createFolder (folderOf (name), fill);
}

juce::Result ReelLibrary::renameTapeFolder (const juce::String& oldName, const juce::String& newName,
                                            const ProgressCallback& onProgress) const
{
    if (! folderOf (oldName).isDirectory())
        return notInLibrary (oldName);

    if (newName == oldName)
        return juce::Result::ok();

    if (const auto checked = checkNewName (newName); checked.failed())
        return checked;

    const auto renamed = folderOf (newName);

    const auto move = [&]
    {
        if (const auto moved = renameOver (folderOf (oldName), renamed); moved.failed())
            return juce::Result::fail ("'" + oldName + "' could not be renamed. " + moved.getErrorMessage());

        // Without this the next save writes a new pointer, so nothing is lost if it fails.
        if (const auto pointer = childNamed (renamed, oldName + pointerExtension); pointer && pointer->existsAsFile())
            std::ignore = renameOver (*pointer, renamed.getChildFile (newName + pointerExtension));

        return juce::Result::ok();
    };

    if (const auto moved = whileWhole (folderOf (oldName), FolderHold::Use::sole, move, onProgress); moved.failed())
        return moved;

    loadShelfLayout (folder);
    return juce::Result::ok();
}

juce::Result ReelLibrary::duplicateTapeFolder (const juce::String& name, const juce::String& newName,
                                               const ProgressCallback& onProgress) const
{
    if (! folderOf (name).isDirectory())
        return notInLibrary (name);

    if (const auto checked = checkNewName (newName); checked.failed())
        return checked;

    const auto copy = [&]
    {
        return createFolder (folderOf (newName),
                             [&] (const auto& aside)
                             {
                                 const auto copied = copyContents (folderOf (name), aside);

                                 // As after a rename, the next save writes the pointer if this fails.
                                 if (copied.wasOk())
                                     std::ignore = namePointerAfter (aside, newName);

                                 return copied;
                             });
    };

    return whileWhole (folderOf (name), FolderHold::Use::shared, copy, onProgress);
}

juce::Result ReelLibrary::deleteReelFolder (const juce::String& name) const
{
    if (! folderOf (name).isDirectory())
        return notInLibrary (name);

    const ReelHold hold (folderOf (name), FolderHold::Use::sole);

    if (hold.getStatus().failed())
        return hold.getStatus();

    return folderOf (name).deleteRecursively() ? juce::Result::ok()
                                               : juce::Result::fail ("'" + name + "' could not be deleted completely.");
}

juce::Result ReelLibrary::zipTapeFolder (const juce::String& name, const juce::File& target,
                                         const ProgressCallback& onProgress) const
{
    if (! folderOf (name).isDirectory())
        return notInLibrary (name);

    // Written beside a target that the user chose, where no sweep looks: a run that is killed leaves it to the next.
    const auto draft = unfinishedNameBeside (target);
    const NotedDraft noted (draftNotesFolder(), draft);

    if (noted.getStatus().failed())
        return juce::Result::fail ("'" + name + "' was not backed up. " + noted.getStatus().getErrorMessage());

    const auto pack = [&]
    { return packArchive (target, entriesOfFolder (folderOf (name)), backupCompressionLevel, onProgress, draft); };

    return whileWhole (folderOf (name), FolderHold::Use::shared, pack, onProgress);
}

void ReelLibrary::sweepLeftOvers() const
{
    sweepNotedDrafts (draftNotesFolder());
    deleteUnfinishedWrites (folder);
}

juce::File ReelLibrary::draftNotesFolder()
{
    return settingsFolder().getChildFile ("Drafts");
}

bool ReelLibrary::isArchive (const juce::File& file)
{
    return file.existsAsFile() && ! Archive (file).getFileNames().isEmpty();
}

ReelLibrary::Import ReelLibrary::importZipReel (const juce::File& archive, const ProgressCallback& onProgress) const
{
    const auto noReel = juce::Result::fail (archive.getFileName().quoted() + " is not a reel archive, or is damaged.");

    if (! isArchive (archive))
        return { noReel, {} };

    const auto name = freeNameLike (archive.getFileNameWithoutExtension());

    // An archive may hold a save that was cut short. It is completed before the reel takes its name, where another copy
    // of the program could open it, and a reel that it would leave unable to open never takes it.
    const auto completeAside = [&] (const juce::File& aside)
    {
        const auto finished = finishInterruptedSaves (aside);

        if (finished.failed())
            return juce::Result::fail (archive.getFileName().quoted() + " was not imported. "
                                       + finished.getErrorMessage().replace (aside.getFileName(), name));

        if (! isReelFolder (aside))
            return noReel;

        std::ignore = namePointerAfter (aside, name);
        return finished;
    };

    const auto unpacked =
        Archive (archive).unpackTo (folderOf (name), Archive::defaultLimitBytes, onProgress, completeAside);

    if (unpacked.failed())
        return { unpacked, {} };

    return { unpacked, name };
}

juce::Result ReelLibrary::installBuiltInReel (const juce::String& name, const EmbeddedFile& archive) const
{
    if (folderOf (name).exists())
        return juce::Result::ok();

    const auto fill = [&] (const juce::File& aside)
    {
        if (const auto unpacked = Archive (archive.data, archive.size).unpackTo (aside); unpacked.failed())
            return unpacked;

        const auto pointer = writePointerFile (aside, name);
        return pointer.wasOk() ? aside.getChildFile (".installed_ok").create() : pointer;
    };

    return createFolder (folderOf (name), fill);
}
} // namespace corvan
