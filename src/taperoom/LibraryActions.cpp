/*
 * Carries out what the user asks of the reels in the library. The show, choose and confirm methods
 * gather an answer and hand it to a method that checks it with acceptName and isFree before
 * anything is touched. Quick work runs at once, while renaming, duplicating, backing up and
 * importing go through a ProgressJob. The results end in conclude, which has the page list the
 * reels again and reports a failure. Callbacks of alerts and jobs are wrapped in whileAlive, as
 * they may come after this object has gone.
 */
#include "taperoom/LibraryActions.h"

#include "reels/Shelf.h"
#include "support/SafeNames.h"
#include "taperoom/NewReelDialog.h"
#include "taperoom/ReelJobs.h"

namespace corvan
{
namespace
{
constexpr auto nameTakenTitle = "Name Taken";

void askForName (const juce::String& title, const juce::String& message, const juce::String& suggestion,
                 const juce::String& confirmButton, std::function<void (const juce::String&)> onConfirmed)
{
    // The name is trimmed before it goes on, so the checks and the folder see the same text
    // without blanks at its ends.
    askForText (std::make_unique<TapeRoomAlert> (title, message),
                { .initialText = suggestion, .confirmButton = confirmButton },
                [onConfirmed] (const juce::String& typed) { onConfirmed (typed.trim()); });
}
} // namespace

// Both references are kept, and whileAlive watches only this object, so the library and the page
// have to live at least as long as it does.
LibraryActions::LibraryActions (ReelLibrary& reelLibrary, Page& owner) : library (reelLibrary), page (owner) {}

void LibraryActions::doNew()
{
    auto dialog = std::make_unique<NewReelDialog> (page.getOpenDevice());

    // The plain pointer is taken before the dialog is moved into showAlert, since the unique_ptr
    // is empty after that. It is used only while an answer is being handled.
    const auto onAnswer = [this, answered = dialog.get()] (int answer)
    {
        if (answer == NewReelDialog::create)
            createTape (answered->getReelName(), answered->getFormat());
        else if (answer == NewReelDialog::changeDevice)
            page.showAudioSetup (whileAlive ([this] { doNew(); }));
    };

    showAlert (std::move (dialog), whileAlive (onAnswer));
}

void LibraryActions::createTape (const juce::String& name, const ReelFormat& format)
{
    const auto hasName = [&] (const ShelfEntry& reel) { return reel.name.equalsIgnoreCase (name); };

    // A rename that is under way may be moving a reel to this name, in the second before its window shows.
    if (! acceptName (name) || ! isFree ("Tape Not Created", name, "created"))
        return;

    // This only picks the title of a possible notice. Whether the reel can be made is decided by
    // createNewReel, and the reel is opened only if that went well.
    const auto isTaken = std::ranges::any_of (loadShelfLayout (library.getLibraryFolder()), hasName);

    if (conclude (isTaken ? nameTakenTitle : "Tape Not Created", library.createNewReel (name, format)))
        page.openReel (library.folderOf (name));
}

void LibraryActions::showRenameDialog (const juce::String& reelName)
{
    // bind_front fixes the old name, and the typed one arrives as the last argument, newName.
    askForName ("Rename Tape", "Enter new name for: " + reelName, reelName, "Rename",
                whileAlive (std::bind_front (&LibraryActions::rename, this, reelName)));
}

void LibraryActions::rename (const juce::String& reelName, const juce::String& newName)
{
    // An unchanged name ends quietly, without a notice. The comparison is exact, so going from
    // "Demo" to "demo" still passes on to the checks. Both the old and the new folder must be
    // free.
    if (newName == reelName || ! acceptName (newName) || ! isFree ("Tape Not Renamed", reelName, "renamed", newName))
        return;

    // The window goes on answering while the reel's saves that were cut short are completed, which may take long.
    constexpr int quickMs = 1000;
    // The job gets its own copy of the library, not the reference, so the work doesn't depend on
    // this object, which may be destroyed while it runs.
    const auto move = [from = library, reelName, newName] (const ProgressCallback& report)
    { return from.renameTapeFolder (reelName, newName, report); };

    // Both folders are named, so that isFree turns away other actions on the old name and on the
    // new one until the job is done.
    const ProgressJob::Style style { .title = "Renaming Tape...",
                                     .showAfterMs = quickMs,
                                     .folders = { library.folderOf (reelName), library.folderOf (newName) },
                                     .whenCancelled = cancelled ("Renaming '" + reelName + "'", "'" + reelName + "'") };

    ProgressJob::launch (std::make_unique<ProgressJob> (style, move),
                         whileAlive (
                             [this, reelName, newName] (const juce::Result& renamed)
                             {
                                 // The page learns of the new folder before conclude has it list
                                 // the reels again. After a failure the reel is not followed
                                 // anywhere.
                                 if (renamed.wasOk())
                                     page.followReel (library.folderOf (reelName), library.folderOf (newName));

                                 conclude ("Tape Not Renamed", renamed);
                             }));
}

void LibraryActions::showDuplicateDialog (const juce::String& reelName)
{
    askForName ("Duplicate Tape", "Enter name for the duplicated tape:", reelName + " Copy", "Duplicate",
                whileAlive (std::bind_front (&LibraryActions::duplicate, this, reelName)));
}

void LibraryActions::duplicate (const juce::String& reelName, const juce::String& newName)
{
    if (! acceptName (newName) || ! isFree ("Tape Not Duplicated", reelName, "duplicated", newName))
        return;

    // The library is copied here for the same reason as in rename.
    const auto copy = [from = library, reelName, newName] (const ProgressCallback& report)
    { return from.duplicateTapeFolder (reelName, newName, report); };

    // This job can't be cancelled, so unlike the one in rename it needs no words for that case.
    const ProgressJob::Style style { .title = "Duplicating Tape...",
                                     .canCancel = false,
                                     .folders = { library.folderOf (reelName), library.folderOf (newName) } };

    // Only the title is bound. The job's result fills the last parameter of conclude when it ends.
    ProgressJob::launch (std::make_unique<ProgressJob> (style, copy),
                         whileAlive (std::bind_front (&LibraryActions::conclude, this, "Tape Not Duplicated")));
}

void LibraryActions::confirmDeleteTape (const juce::String& reelName)
{
    const auto onAnswer = [this, reelName] (int answer)
    {
        // isFree is asked after the answer and not before the question, since a job may begin on
        // the reel while the window stands open. An answer other than 1 leaves the reel alone.
        if (answer == 1 && isFree ("Tape Not Deleted", reelName, "deleted"))
            conclude ("Tape Not Deleted", library.deleteReelFolder (reelName));
    };

    auto question = std::make_unique<TapeRoomAlert> (
        "Delete Tape", "Are you absolutely sure you want to delete '" + reelName + "'?\nThis cannot be undone.",
        juce::MessageBoxIconType::WarningIcon);

    question->addConfirmAndCancel ("Delete Forever");
    showAlert (std::move (question), whileAlive (onAnswer));
}

void LibraryActions::chooseBackupTarget (const juce::String& reelName)
{
    // Asked early, so that nobody picks a target for a backup that would be refused anyway. backUp
    // has to ask again.
    if (! isFree ("Backup Failed", reelName, "backed up"))
        return;

    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    fileChooser.chooseToSave ("Backup Reel", home.getChildFile (cleanName (reelName, "Backup") + pointerExtension),
                              std::bind_front (&LibraryActions::backUp, this, reelName));
}

void LibraryActions::backUp (const juce::String& reelName, const juce::File& target)
{
    // A job may have begun on it while the target was chosen.
    if (! isFree ("Backup Failed", reelName, "backed up"))
        return;

    ProgressJob::launch (std::make_unique<BackupThread> (library, reelName, target),
                         whileAlive (std::bind_front (&LibraryActions::conclude, this, "Backup Failed")));
}

void LibraryActions::chooseTapeFile()
{
    // The pattern should admit the same endings as isTapeFile. A file with another ending could be
    // chosen here and would then be dropped without a word by openTapeFile.
    fileChooser.chooseFileOrFolder ("Open Reel", library.getLibraryFolder(), "*.reel;*.zip",
                                    std::bind_front (&LibraryActions::openTapeFile, this));
}

void LibraryActions::openTapeFile (const juce::File& file)
{
    // Folders come first, because a reel's folder need not have one of the endings that isTapeFile
    // wants and would be passed over by it.
    if (isReelFolder (file))
        return page.openReel (file);

    if (! isTapeFile (file.getFullPathName()))
        return;

    if (ReelLibrary::isArchive (file))
        importArchives ({ file }, [this] (const juce::String& name) { page.openReel (library.folderOf (name)); });
    else if (const auto found = library.findReelOfPointer (file); found.folder != juce::File())
        page.openReel (found.folder);
    else if (found.status.failed())
        showTapeRoomWarning ("Open Failed", found.status.getErrorMessage());
    else
        showTapeRoomWarning ("Missing Audio", "This is a pointer file missing its audio folder.");
}

void LibraryActions::takeDroppedFiles (const juce::StringArray& paths)
{
    juce::Array<juce::File> archives;
    std::optional<ReelLibrary::ReelToOpen> pointedAt;

    for (const auto& path : paths)
    {
        if (! isTapeFile (path))
            continue;

        // Archives are all gathered, but only one pointer counts: the first that gives either a
        // folder or a refusal. One that leads nowhere leaves the place open for the next. Two good
        // pointers and a zip dropped together open the first reel and import the zip.
        if (ReelLibrary::isArchive (path))
            archives.add (path);
        else if (! pointedAt.has_value())
            if (auto found = library.findReelOfPointer (path); found.folder != juce::File() || found.status.failed())
                pointedAt = std::move (found);
    }

    // A pointer to no reel is passed by, as ever; one that may not be opened is refused in words.
    if (pointedAt.has_value() && pointedAt->folder != juce::File())
        page.openReel (pointedAt->folder);
    else if (pointedAt.has_value() && pointedAt->status.failed())
        showTapeRoomWarning ("Open Failed", pointedAt->status.getErrorMessage());

    // The empty callback is what keeps the imported reels on the shelf without opening them.
    if (! archives.isEmpty())
        importArchives (archives, [] (const juce::String&) {});
}

/** When none has failed, the callback gets the name of the last. */
void LibraryActions::importArchives (const juce::Array<juce::File>& archives, NameCallback onImported)
{
    // Each takes its name on the worker, as "Name (2)" when it is taken: not one that a job under way is giving a reel.
    juce::Array<juce::File> free;

    // An archive that isn't free gets its own notice and is left out, and the others are still
    // imported. With none left, no job is started.
    for (const auto& archive : archives)
        if (isFree ("Import Failed", library.freeNameLike (archive.getFileNameWithoutExtension()), "imported"))
            free.add (archive);

    if (free.isEmpty())
        return;

    // Shared, because both the job and the callback hold on to it after this method has returned.
    const auto lastName = std::make_shared<juce::String>();

    const auto onComplete = [this, lastName, onImported] (const juce::Result& result)
    {
        // If the import as a whole failed, onImported is not called, even when some of the
        // archives did get through.
        if (conclude ("Import Failed", result))
            onImported (*lastName);
    };

    ProgressJob::launch (std::make_unique<ImportThread> (library, free, lastName), whileAlive (onComplete));
}

void LibraryActions::chooseLibraryFolder()
{
    // conclude is called on success too, as the page has to list the reels of the new folder.
    const auto onChosen = [this] (const juce::File& folder)
    { conclude ("Library Not Changed", library.setTapeLibraryFolder (folder)); };

    fileChooser.chooseFolder ("Select New Library Folder", library.getLibraryFolder(), onChosen);
}

juce::String LibraryActions::titleOfRefusal (const ReelLibrary& library, const juce::String& name)
{
    return library.isTaken (name) ? nameTakenTitle : "Name Not Allowed";
}

bool LibraryActions::isTapeFile (const juce::String& path)
{
    // Case doesn't matter, so "Mix.ZIP" counts. The disk is not touched, and whether the file
    // exists is left to the caller.
    return path.endsWithIgnoreCase (pointerExtension) || path.endsWithIgnoreCase (".zip");
}

bool LibraryActions::acceptName (const juce::String& name) const
{
    const auto checked = library.checkNewName (name);

    // The title is worked out only after a refusal, and the message is the library's own.
    if (checked.failed())
        showTapeRoomWarning (titleOfRefusal (library, name), checked.getErrorMessage());

    return checked.wasOk();
}

bool LibraryActions::isFree (const juce::String& title, const juce::String& reelName, const juce::String& notDone,
                             const juce::String& newName)
{
    // The notice names the reel that was asked about, even when it is the folder of its new name
    // that is in use.
    const auto tell = [&] (const juce::String& name)
    {
        const auto free = ProgressJob::checkNoneUses ("'" + reelName + "' was not " + notDone, library.folderOf (name));

        if (free.failed())
            showTapeRoomWarning (title, free.getErrorMessage());

        return free.wasOk();
    };

    // The second check runs only if the first one passed, so the user sees one notice at most.
    // When A is to become B and both are busy, only the one about A appears. An empty newName
    // skips the second check.
    return tell (reelName) && (newName.isEmpty() || tell (newName));
}

bool LibraryActions::conclude (const juce::String& failureTitle, const juce::Result& result)
{
    // Listed again after failures as well, since work that broke off may have changed the library:
    // three archives may be imported before a fourth fails.
    page.buildReelInfoCards();

    // A cancelled job also comes back as a failed result, so it is told apart here to get its own
    // title. The return value lets callers go on only after success.
    if (result.failed())
        showTapeRoomWarning (isCancel (result) ? cancelledTitle : failureTitle, result.getErrorMessage());

    return result.wasOk();
}
} // namespace corvan
