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
} // namespace

juce::File proposedMixdownFile (const SpoolvaneDelayAudioProcessor& processor)
{
    const auto reelFolder = exportFolderOf (processor);
    const auto parent = processor.session.isUntitled() ? processor.library.getLibraryFolder() : reelFolder;
    return parent.getChildFile ("Bounces/" + reelFolder.getFileName() + " - Mixdown.wav");
}

juce::File proposedStemsFolder (const SpoolvaneDelayAudioProcessor& processor)
{
    const auto reelFolder = exportFolderOf (processor);
    return reelFolder.getChildFile ("Stems_" + reelFolder.getFileName());
}

juce::Result checkExportPlace (const SpoolvaneDelayAudioProcessor& processor, const juce::File& place)
{
    const auto& session = processor.session;
    return checkOwnFolders (session.isUntitled() ? processor.library.getLibraryFolder() : session.getReelFolder(),
                            place);
}

void startMixdown (Engine& engine, const juce::File& target, juce::Range<double> range)
{
    const auto message = "Mixdown successfully saved to:\n" + target.getFullPathName();

    ProgressJob::launch (
        std::make_unique<OfflineExportThread> (engine, MixdownRequest { .target = target, .range = range }),
        Report { "Export Failed", "Export Complete", message });
}

void startLoungeMixdown (Engine& engine, const juce::File& target, juce::Range<double> range,
                         std::function<void (const juce::File&)> onRendered)
{
    const auto finish = [target, onRendered] (const juce::Result& result)
    {
        if (result.failed())
            return reportFailure ("Export Failed", result);

        onRendered (target);
    };

    ProgressJob::launch (
        std::make_unique<OfflineExportThread> (engine, MixdownRequest { .target = target, .range = range }), finish);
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

    const juce::Component::SafePointer<SafeAlertWindow> asked (prompt.get());

    showAlert (std::move (prompt),
               [asked, mixdown, upload] (int answer)
               {
                   if (answer != 1 || asked == nullptr || ! upload)
                       return;

                   upload (mixdown, asked->getTextEditorContents ("artistName") + " - "
                                        + asked->getTextEditorContents ("songName"));
               });
}

void startStemExport (Engine& engine, const juce::File& folder, juce::Range<double> range)
{
    const auto request = StemsRequest::forAllTracks (engine, folder, range);
    const auto message = "All tracks and auxes have been exported to:\n" + folder.getFullPathName();

    ProgressJob::launch (std::make_unique<OfflineStemExportThread> (engine, request),
                         Report { "Stem Export Failed", "Stems Exported", message });
}

void startLiveMixdown (LiveBounce& bounce, const juce::File& target)
{
    reportFailure ("Mixdown Failed", bounce.start (target));
}

void finishLiveMixdown (LiveBounce& bounce)
{
    const Report report { "Mixdown Failed", "Mixdown Complete",
                          "Live mixdown saved to:\n" + bounce.getFile().getFullPathName() };
    report (bounce.stop());
}

void startBounceToTape (Engine& engine, const BounceRequest& request, std::function<void()> onPrinted)
{
    const auto tracks =
        juce::String (request.track + 1) + (request.stereo ? " & " + juce::String (request.track + 2) : "");
    const Report report { "Bounce Failed", "Bounce Complete", "Mixdown successfully printed to Track " + tracks + "!" };

    const auto finish = [report, onPrinted] (const juce::Result& result)
    {
        report (result);

        if (result.wasOk())
            onPrinted();
    };

    ProgressJob::launch (std::make_unique<OfflineExportThread> (engine, request), finish);
}
} // namespace corvan
