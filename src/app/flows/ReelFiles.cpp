/*
 * Sorts out what the user picked or the system handed over, and passes a reel folder on to
 * ReelOpening. Chosen files open at once, while those handed over queue up until a timer finds no
 * dialog open. Both ways meet in openFile(), where an archive is imported into the library first
 * and a pointer file is traced to its folder. It also moves the library to another folder.
 */
#include "app/flows/ReelFiles.h"

#include "support/SafeNames.h"
#include "taperoom/LibraryActions.h"
#include "taperoom/ReelJobs.h"

namespace corvan
{
namespace
{
void showMissingAudioFilesAlert()
{
    showWarning ("Missing Audio Files",
                 "This .reel file is just a session pointer and has been separated from its audio folder.\n\n"
                 "To share projects over email or AirDrop, please use the 'Backup Zip' option in the Tape Room.");
}
} // namespace

ReelFiles::ReelFiles (const CommandContext& context, ReelOpening& opener) : CommandFamily (context), opening (opener)
{
    const auto chooseReel = [this]
    {
        picker.chooseFileOrFolder ("Open Reel", library.getLibraryFolder(), {},
                                   std::bind_front (&ReelFiles::openChosen, this));
    };

    const auto chooseLibrary = [this]
    {
        picker.chooseFolder ("Select New Reels Library Folder", library.getLibraryFolder(),
                             std::bind_front (&ReelFiles::changeLibraryTo, this));
    };

    commands.add (command::openReel, chooseReel);
    commands.add (command::changeLibraryFolder, chooseLibrary);
}

ReelFiles::~ReelFiles()
{
    // The Timer base outlives the members that its callback uses, so it is stopped before they go.
    stopTimer();
}

// A file that the user picked is never deleted, so the flag is false even for an archive. A file
// of another kind is ignored without a message.
void ReelFiles::openChosen (const juce::File& chosen)
{
    if (isReelFile (chosen))
        openFile (chosen, false);
    else if (isReelFolder (chosen))
        opening.open (chosen);
    else if (chosen.isDirectory())
        showWarning ("Invalid Reel", "The selected folder does not appear to be a valid reel (missing settings.xml).");
}

void ReelFiles::openHandedOver (const juce::File& file)
{
    constexpr int delayMs = 500;

    // A file that is already waiting is not queued twice, and each new one starts the wait of half
    // a second again.
    handedOver.addIfNotAlreadyThere (file);
    startTimer (delayMs);
}

void ReelFiles::timerCallback()
{
    // One entry is handled per tick, so a dialog that it brings up holds back the next one. The
    // timer ends on the first tick that finds the queue empty.
    if (handedOver.isEmpty())
        return stopTimer();

    // The queue is left as it is, and the next tick tries again.
    if (juce::Component::getCurrentlyModalComponent() != nullptr)
        return;

    // Taken out of the queue before it is opened, so a failure is reported once and not tried
    // again. What is neither a reel file nor a folder is dropped.
    if (const auto file = handedOver.removeAndReturn (0); isReelFile (file))
        openFile (file, file.isAChildOf (juce::File::getSpecialLocation (juce::File::tempDirectory)));
    else if (file.isDirectory())
        explainFolder (file);
}

void ReelFiles::explainFolder (const juce::File& folder)
{
    constexpr auto title = "Folder Not Opened";
    constexpr auto rule = "A reel is opened from the command line by its .reel file or a .zip backup";

    // The user is given a file to name only if the folder passes as a reel and holds a pointer
    // file with the folder's own name. In other cases the general rule is shown.
    if (const auto pointer = childNamed (folder, folder.getFileName() + pointerExtension);
        isReelFolder (folder) && library.checkReelFolder (folder).status.wasOk() && pointer && isReelFile (*pointer))
        return showWarning (title, juce::String (rule) + ", not by its folder: name '" + pointer->getFullPathName()
                                       + "' instead.");

    showWarning (title, juce::String (rule) + ", and '" + folder.getFullPathName() + "' is a folder.");
}

void ReelFiles::openFile (const juce::File& file, bool deleteArchive)
{
    // The order matters: archives are not looked up as pointers. A lookup that finds no folder but
    // reports no failure means that the pointer has been parted from its audio.
    if (ReelLibrary::isArchive (file))
        importAndOpen (file, deleteArchive);
    else if (const auto found = library.findReelOfPointer (file); found.folder != juce::File())
        opening.open (found.folder);
    else if (found.status.failed())
        reportFailure ("Open Failed", found.status);
    else
        showMissingAudioFilesAlert();
}

void ReelFiles::importAndOpen (const juce::File& archive, bool deleteArchive)
{
    // Shared by the import and its completion, which both outlast this call. The completion reads
    // the name only after a successful import.
    const auto name = std::make_shared<juce::String>();

    const auto onComplete = [this, archive, deleteArchive, name] (const juce::Result& imported)
    {
        if (imported.failed())
            return reportFailure ("Import Failed", imported);

        // Not sooner: after a failed import the archive may be the only copy.
        if (deleteArchive)
            archive.deleteFile();

        editor.rescanTapeRoom();
        opening.open (library.folderOf (*name));
    };

    ProgressJob::launch (std::make_unique<ImportThread> (library, juce::Array { archive }, name),
                         whileAlive (onComplete));
}

void ReelFiles::changeLibraryTo (const juce::File& folder)
{
    // On failure the tape room is not rescanned. On success no reels are moved, which the notice
    // tells the user.
    if (const auto changed = library.setTapeLibraryFolder (folder); changed.failed())
        return reportFailure ("Library Folder Not Changed", changed);

    editor.rescanTapeRoom();

    showNotice ("Library Folder Changed",
                "Your reels folder has been updated to:\n" + folder.getFullPathName()
                    + "\n\nAny existing reels in the old folder will need to be manually moved using your OS file "
                      "explorer.");
}

bool isReelFile (const juce::File& file)
{
    // A folder is not a reel file, even if its name ends like one.
    return file.existsAsFile() && LibraryActions::isTapeFile (file.getFullPathName());
}
} // namespace corvan
