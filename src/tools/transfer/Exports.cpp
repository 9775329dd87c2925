/*
 * Proposes and opens the places that exports go to, launches the renders, and words their outcome.
 * An offline render runs as a ProgressJob with a callback that holds copies of what it needs, so
 * it does not depend on the panel. The opened folder is shared between the request and the
 * callback, which asks it at the end where the files are. A live mix has no such job: it is split
 * into a start and a finish around a LiveBounce.
 */
#include "tools/transfer/Exports.h"

#include "appearance/widgets/Alerts.h"
#include "reels/ReelFolder.h"
#include "taperoom/ReelJobs.h"

namespace corvan
{
namespace
{
constexpr auto untitledMixName = "My_Mix";

/** A recovered session goes by a name whose folder is thrown away, so its exports go where the reel came from. */
juce::File exportFolderOf (const SpoolvaneDelayAudioProcessor& processor)
{
    const auto& session = processor.session;
    return session.isUntitled() ? processor.library.folderOf (untitledMixName) : session.getReelFolder();
}

// Callable with a result, so it can be a job's finishing callback itself or be called from within
// one, as startBounceToTape() does.
struct Report
{
    void operator() (const juce::Result& result) const
    {
        if (result.wasOk())
            showNotice (title, message);
        else
            reportFailure (failureTitle, result);
    }

    juce::String failureTitle, title, message;
};

/** Where the files really are once they are written: the folder they were written in may have been moved meanwhile. */
juce::String placeOf (const OpenFolder& folder, const juce::String& name = {})
{
    const auto where = folder.whereNow();

    // The old path is still given, as a hint to which folder was meant, but not as the place of
    // the files.
    if (! where)
        return "the folder once called " + folder.getPath().getFullPathName().quoted() + ", which is no longer there";

    // Without a name the folder itself is the answer, which is what a stem export needs.
    return (name.isEmpty() ? *where : where->getChildFile (name)).getFullPathName();
}

/** The message is made once the job is over, so that it names the place as it is then. */
struct ReportPlace
{
    void operator() (const juce::Result& result) const
    {
        Report { failureTitle, title, intro + placeOf (*folder, name) }(result);
    }

    juce::String failureTitle, title, intro;
    // Shared, so that the folder can still be asked for its place when the job ends, whatever the
    // job has done with its own pointer.
    std::shared_ptr<const OpenFolder> folder;
    juce::String name;
};
} // namespace

juce::File proposedMixdownFile (const SpoolvaneDelayAudioProcessor& processor)
{
    const auto reelFolder = exportFolderOf (processor);
    // For a reel folder called Demo this gives Demo/Bounces/Demo - Mixdown.wav. An untitled
    // session has no lasting folder of its own, so its file goes into the library's Bounces folder
    // and takes just the name from exportFolderOf().
    const auto parent = processor.session.isUntitled() ? processor.library.getLibraryFolder() : reelFolder;
    return parent.getChildFile ("Bounces/" + reelFolder.getFileName() + " - Mixdown.wav");
}

juce::File proposedStemsFolder (const SpoolvaneDelayAudioProcessor& processor)
{
    const auto reelFolder = exportFolderOf (processor);
    return reelFolder.getChildFile ("Stems_" + reelFolder.getFileName());
}

OwnFolder openExportFolder (const SpoolvaneDelayAudioProcessor& processor, const juce::File& folder)
{
    const auto& session = processor.session;
    // The first argument is the root that the export belongs under. A named reel also passes the
    // identity it holds for its folder, which an untitled session has no use for, as its root is
    // the library.
    if (session.isUntitled())
        return openOwnFolder (processor.library.getLibraryFolder(), folder);

    return openOwnFolder (session.getReelFolder(), folder, session.getHeldIdentity());
}

void startMixdown (Engine& engine, const juce::File& target, std::shared_ptr<const OpenFolder> folder,
                   juce::Range<double> range)
{
    // The file's name travels apart from the folder, since the full path in target may be out of
    // date by the time the message is made.
    const ReportPlace report { "Export Failed", "Export Complete", "Mixdown successfully saved to:\n", folder,
                               target.getFileName() };

    ProgressJob::launch (std::make_unique<OfflineExportThread> (
                             engine, MixdownRequest { .target = target, .range = range, .folder = folder }),
                         report);
}

void startLoungeMixdown (Engine& engine, const juce::File& target, std::shared_ptr<const OpenFolder> folder,
                         juce::Range<double> range, std::function<void (const juce::File&)> onRendered)
{
    // Both target and folder are captured by value, because this function has returned long before
    // the render ends.
    const auto finish = [target, folder, onRendered] (const juce::Result& result)
    {
        if (result.failed())
            return reportFailure ("Export Failed", result);

        // The file is handed on where it really is.
        if (const auto where = folder->whereNow())
            onRendered (where->getChildFile (target.getFileName()));
        else
            reportFailure ("Export Failed", juce::Result::fail ("The mixdown's folder was removed as it was written."));
    };

    // The last argument keeps the callback from being called after a cancel, so that the user gets
    // neither a failure message nor an upload prompt.
    ProgressJob::launch (std::make_unique<OfflineExportThread> (
                             engine, MixdownRequest { .target = target, .range = range, .folder = folder },
                             /* isToldWhenCancelled */ false),
                         finish);
}

void showUploadPrompt (const juce::File& mixdown,
                       std::function<void (const juce::File&, const juce::String& title)> upload)
{
    auto prompt = showSafeMessageBox (
        "Upload to Lounge",
        "Mixdown Complete.\nEnter details to upload (This will replace your existing tape in the Lounge).",
        juce::MessageBoxIconType::InfoIcon);
    prompt->addTextEditor ("songName", "My Song", "Song Name:");
    prompt->addTextEditor ("artistName", "My Artist Name", "Artist Name:");
    prompt->addButton ("Upload to Lounge", 1, juce::KeyPress (juce::KeyPress::returnKey));
    prompt->addButton ("Discard", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    // Taken before the window is moved into showAlert(), since prompt no longer leads to it
    // afterwards. The pointer turns null if the window is deleted before the answer is handled.
    const juce::Component::SafePointer<SafeAlertWindow> asked (prompt.get());

    showAlert (std::move (prompt),
               [asked, mixdown, upload] (int answer)
               {
                   // Discard answers 0. The text fields belong to the window, so they can be read
                   // only while it exists.
                   if (answer != 1 || asked == nullptr || ! upload)
                       return;

                   // Fields left as they are give "My Artist Name - My Song".
                   upload (mixdown, asked->getTextEditorContents ("artistName") + " - "
                                        + asked->getTextEditorContents ("songName"));
               });
}

void startStemExport (Engine& engine, std::shared_ptr<const OpenFolder> folder, juce::Range<double> range)
{
    // The path is the one the folder has at the start; the folder goes along with it so that the
    // request does not rest on the path alone.
    const auto request = StemsRequest::forAllTracks (engine, folder->getPath(), range, folder);

    // The report's name is left out and so stays empty, which makes placeOf() name the folder.
    ProgressJob::launch (std::make_unique<OfflineStemExportThread> (engine, request),
                         ReportPlace { "Stem Export Failed", "Stems Exported",
                                       "All tracks and auxes have been exported to:\n", folder });
}

void startLiveMixdown (LiveBounce& bounce, const juce::File& target, std::shared_ptr<const OpenFolder> folder)
{
    // The result of starting is handled here at once. The notice of a finished mix comes from
    // finishLiveMixdown().
    reportFailure ("Mixdown Failed", bounce.start (target, std::move (folder)));
}

void finishLiveMixdown (LiveBounce& bounce)
{
    // The recording is stopped before its place is asked for, so the message tells where the file
    // is after the stop. If the place is gone, the file's bare name is used.
    const auto stopped = bounce.stop();
    const auto where = bounce.whereNow();
    const Report report { "Mixdown Failed", "Mixdown Complete",
                          "Live mixdown saved to:\n"
                              + (where ? where->getFullPathName()
                                       : bounce.getFile().getFileName().quoted()
                                             + ", in a folder that is no longer there") };
    report (stopped);
}

void startBounceToTape (Engine& engine, const BounceRequest& request, std::function<void()> onPrinted)
{
    // Tracks count from 0 in the request and from 1 for the user: track 2 in stereo reads "3 & 4".
    const auto tracks =
        juce::String (request.track + 1) + (request.stereo ? " & " + juce::String (request.track + 2) : "");
    const Report report { "Bounce Failed", "Bounce Complete", "Mixdown successfully printed to Track " + tracks + "!" };

    // The follow-up runs after the notice has been requested, and is skipped on a failure.
    const auto finish = [report, onPrinted] (const juce::Result& result)
    {
        report (result);

        if (result.wasOk())
            onPrinted();
    };

    ProgressJob::launch (std::make_unique<OfflineExportThread> (engine, request), finish);
}
} // namespace corvan
