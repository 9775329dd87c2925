/*
 * Each constructor here hands ProgressJob two things: a style, with the title, the folders in use
 * and the words for a cancel, and the work to run. The styles are filled in as the job is
 * constructed, so they describe the disk as it was before the work began. The work gets its own
 * copies of requests, names and the library, but only a reference to the engine.
 */
#include "taperoom/ReelJobs.h"

namespace corvan
{
namespace
{
constexpr auto exportTitle = "Exporting Tape...";

// A save cannot be cancelled, so the style has no words for that case.
ProgressJob::Style saveStyle (const juce::String& title, const ReelSession& session)
{
    return {
        .title = title, .canCancel = false, .status = "Writing audio to disk...", .folders = { session.getReelFolder() }
    };
}

ProgressJob::Style backupStyle (const ReelLibrary& library, const juce::String& reelName, const juce::File& target)
{
    // The draft beside the target goes, so a backup that was there before is all that is left there.
    const auto left = target.existsAsFile() ? target.getFileName() : reelName;

    // With an existing target "old.zip" a cancel names 'old.zip' as what is left; with none it
    // names the reel.
    return { .title = "Backing up Tape...",
             .folders = { library.folderOf (reelName) },
             .whenCancelled = cancelled ("Backing up '" + reelName + "'", "'" + left + "'") };
}

/** The folders that the archives would take as the job begins, which no other action may take while it runs. */
ProgressJob::Style importStyle (const ReelLibrary& library, const juce::Array<juce::File>& archives)
{
    ProgressJob::Style style { .title = "Importing Tape...", .canCancel = false };

    for (const auto& archive : archives)
        style.folders.add (library.folderOf (library.freeNameLike (archive.getFileNameWithoutExtension())));

    return style;
}

/** A cancelled mixdown keeps what it wrote where nothing had the target's name, and leaves alone whatever had. */
ProgressJob::Style mixdownStyle (const MixdownRequest& request, bool isToldWhenCancelled)
{
    const auto name = request.target.getFileName();
    // Looked up before the render starts, since afterwards a file of that name could be the job's
    // own. A request with a folder is looked up by name within it, any other by its full path.
    const auto kind = request.folder != nullptr ? request.folder->lookAt (name).kind : lookAt (request.target).kind;
    const auto left = kind == FileKind::missing ? "the short '" + name + "' written by then"
                                                : "the '" + name + "' that was there before";

    return { .title = exportTitle,
             .whenCancelled = isToldWhenCancelled ? cancelled ("Exporting '" + name + "'", left) : juce::Result::ok() };
}

/** Prints nothing unless the whole mix was rendered. */
ProgressJob::Style bounceStyle (const BounceRequest& request)
{
    // Tracks count from 0 in the request and from 1 for the user: track 2 reads "3", or "3 & 4" in
    // stereo.
    const auto tracks =
        juce::String (request.track + 1) + (request.stereo ? " & " + juce::String (request.track + 2) : "");

    return { .title = exportTitle, .whenCancelled = cancelled ("Bouncing the mix to Track " + tracks, "the tape") };
}

/** Each stem is left as a mixdown is, by its own name. */
ProgressJob::Style stemsStyle (const StemsRequest& request)
{
    return { .title = "Exporting Stems...",
             .whenCancelled = cancelled ("Exporting stems to '" + request.folder.getFileName() + "'",
                                         "each new stem holds what was rendered by then; any that was there before") };
}

// The save was prepared beforehand, so only the writing is left for the job. It takes no notice of
// the progress callback and reports nothing through it.
ProgressJob::Work writing (ReelSession::PendingSave save)
{
    return [save] (const ProgressCallback&) { return save(); };
}

// Imports the archives one after another, in the order given. With none it succeeds and leaves
// `lastName` as it was.
ProgressJob::Work importing (const ReelLibrary& library, const juce::Array<juce::File>& archives,
                             std::shared_ptr<juce::String> lastName)
{
    return [library, archives, lastName] (const ProgressCallback& report)
    {
        auto outcome = juce::Result::ok();

        for (const auto& archive : archives)
        {
            const auto [result, name] = library.importZipReel (archive, report);
            // Keeps the first failure: if the second and third of three archives fail, the job
            // ends with the second's message. A later success does not hide it.
            outcome = outcome.wasOk() ? result : outcome;
            *lastName = name;
        }

        return outcome;
    };
}
} // namespace

// The session is read here, in the constructor, by prepareSave() or prepareSaveAs(); the job runs
// only the function that they return. An empty name means a save of the current reel to the slot.
SaveReelThread::SaveReelThread (ReelSession& session, ReelSaveSlot slot, const juce::String& newName)
    : ProgressJob (saveStyle ("Saving Reel...", session),
                   writing (newName.isEmpty() ? session.prepareSave (slot) : session.prepareSaveAs (newName)))
{
}

QuitSaveThread::QuitSaveThread (ReelSession& session)
    : ProgressJob (saveStyle ("Saving before quit...", session), writing (session.prepareSave()))
{
}

// Without std::ref, bind_front would store a copy of the engine. The request is copied, so the
// caller's may go once the job is constructed. The progress callback comes last, after the bound
// arguments.
OfflineExportThread::OfflineExportThread (Engine& engine, const MixdownRequest& request, bool isToldWhenCancelled)
    : ProgressJob (mixdownStyle (request, isToldWhenCancelled),
                   std::bind_front (renderMixdown, std::ref (engine), request))
{
}

OfflineExportThread::OfflineExportThread (Engine& engine, const BounceRequest& request)
    : ProgressJob (bounceStyle (request), std::bind_front (bounceToTape, std::ref (engine), request))
{
}

OfflineStemExportThread::OfflineStemExportThread (Engine& engine, const StemsRequest& request)
    : ProgressJob (stemsStyle (request), std::bind_front (renderStems, std::ref (engine), request))
{
}

// The library is bound by value as the object on which zipTapeFolder() is called, so the job does
// not lean on the caller's.
BackupThread::BackupThread (const ReelLibrary& library, const juce::String& reelName, const juce::File& target)
    : ProgressJob (backupStyle (library, reelName, target),
                   std::bind_front (&ReelLibrary::zipTapeFolder, library, reelName, target))
{
}

// `lastName` is shared with the caller, who can still read it when the job and its work are gone.
ImportThread::ImportThread (const ReelLibrary& library, const juce::Array<juce::File>& archives,
                            std::shared_ptr<juce::String> lastName)
    : ProgressJob (importStyle (library, archives), importing (library, archives, std::move (lastName)))
{
}
} // namespace corvan
