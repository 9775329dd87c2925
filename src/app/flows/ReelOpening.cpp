#include "app/flows/ReelOpening.h"

#include "appearance/widgets/ProgressJob.h"
#include "reels/ReelFolderLock.h"
#include "support/CommitJournal.h"

namespace corvan
{
namespace
{
constexpr int quickMs = 1000;

juce::Result notOpened (const juce::File& folder, const juce::String& reason)
{
    return juce::Result::fail ("'" + folder.getFileName() + "' was not opened. " + reason);
}

/** Both halves of an open, the completion of the reel's saves and the reading of its files, show as one check. */
ProgressJob::Style checkingStyle (const juce::File& folder)
{
    return { .title = "Checking Reel...",
             .showAfterMs = quickMs,
             .folders = { folder },
             .whenCancelled = cancelled ("Opening '" + folder.getFileName() + "'", "everything") };
}
} // namespace

ReelOpening::ReelOpening (const CommandContext& context, ReelSaving& saver) : CommandFamily (context), saving (saver) {}

void ReelOpening::open (const juce::File& chosen)
{
    const auto checked = processor.library.checkReelFolder (chosen);

    if (checked.status.failed())
        return reportFailure ("Open Failed", checked.status);

    const auto& reelFolder = checked.folder;

    // Its check reads the reel on another thread, and a second one beside it would load whichever ended last.
    if (opened.has_value())
        return reportFailure ("Open Failed", juce::Result::fail ("'" + reelFolder.getFileName()
                                                                 + "' was not opened, since '" + opened->getFileName()
                                                                 + "' is still being checked: open it again after."));

    // A job's window shows only after a while, and until then the tape room answers.
    if (const auto free = ProgressJob::checkNoneUses ("'" + reelFolder.getFileName() + "' was not opened", reelFolder);
        free.failed())
        return reportFailure ("Open Failed", free);

    // Nothing is asked about a reel that another copy of the program has open: that copy asks.
    const Request request { reelFolder, std::make_shared<ReelHold> (reelFolder, FolderHold::Use::sole) };

    if (request.hold->getStatus().failed())
    {
        // Its card says so from now on.
        editor.rescanTapeRoom();
        return reportFailure ("Open Failed", request.hold->getStatus());
    }

    closeHeldWorkThen ([this, request] { askBeforeOpening (request); });
}

void ReelOpening::askBeforeOpening (const Request& request)
{
    const auto goOn = [this, request] { checkDeviceRate (request); };

    if (! saving.hasWorkToLose())
        return goOn();

    const auto save = [this, goOn] { saving.saveBeforeLeaving (goOn); };
    const auto discard = [this, request] { confirmDiscardChanges (request); };

    ask ({ "Open Reel",
           saving.offerToSaveBefore ("opening a new reel"),
           { { "Save", save }, { "Don't Save", discard } } });
}

void ReelOpening::confirmDiscardChanges (const Request& opened)
{
    // As in ReelSession::deleteRecovery(), a recovered session keeps the copy that it came from.
    auto request = opened;
    request.abandoned = session.isRecovered() ? juce::File() : session.getReelFolder();

    askToConfirm ("Discard Changes?", "Are you sure you want to discard your unsaved changes?\nThis cannot be undone.",
                  "Yes, Discard", whileAlive ([this, request] { checkDeviceRate (request); }));
}

void ReelOpening::checkDeviceRate (const Request& request)
{
    constexpr auto headsetRate = 24000.0;

    auto* device = processor.getOpenDevice();
    const auto rate = device != nullptr ? device->getCurrentSampleRate() : 0.0;

    if (rate <= 0.0 || rate > headsetRate)
        return completeSaves (request);

    const auto disable = [this, request] { switchMicrophoneOff (request); };
    const auto keep = [this, request] { completeSaves (request); };

    ask ({ .title = "Bluetooth Audio",
           .message = "Bluetooth headset detected.\n\niOS restricts Bluetooth microphones to low-quality 24kHz.\n\n"
                      "Would you like to automatically disable the microphone to mix in high-quality 48kHz?",
           .answers = { { "Disable Mic (48kHz)", disable }, { "Keep Mic (24kHz)", keep } },
           .icon = juce::MessageBoxIconType::WarningIcon,
           .hasCancelButton = false });
}

void ReelOpening::switchMicrophoneOff (const Request& request)
{
    constexpr int settlingMs = 500;

    auto setup = processor.deviceManager->getAudioDeviceSetup();
    setup.inputDeviceName.clear();
    setup.inputChannels.clear();
    setup.sampleRate = 48000.0;
    processor.deviceManager->setAudioDeviceSetup (setup, true);

    juce::Timer::callAfterDelay (settlingMs, whileAlive ([this, request] { completeSaves (request); }));
}

void ReelOpening::completeSaves (const Request& asked)
{
    // A journal that anybody may have left in the reel can name files that take minutes to read, so the window goes on
    // answering meanwhile, and shows how far it has come once it takes long.
    auto request = asked;
    request.completion = std::make_shared<CommitCompletion>();
    request.leavings = session.getLeavings();
    auto hasRecovery = std::make_shared<bool> (false);

    const auto complete =
        [folder = request.folder, completion = request.completion, hasRecovery] (const ProgressCallback& report)
    {
        completion->reportTo (report);
        const ReelFolderLock whole (folder);
        std::ignore = finishInterruptedSaves (folder, *completion);
        completion->reportTo (nullptr);

        // No save of the reel is half made while the lock is held, so these are the times of whole saves.
        *hasRecovery = hasNewerRecovery (folder);
        const auto stopped = completion->getStopReason();
        return stopped.isEmpty() ? juce::Result::ok() : juce::Result::fail (stopped);
    };

    const auto completed = [this, request, hasRecovery] (const juce::Result& checked)
    {
        opened.reset();

        if (isCancel (checked))
            return reportFailure ("Open Failed", checked);

        if (const auto stopped = request.completion->getStopReason(); stopped.isNotEmpty())
            return reportFailure ("Open Failed", notOpened (request.folder, stopped));

        checkForRecovery (request, *hasRecovery);
    };

    opened = request.folder;
    ProgressJob::launch (std::make_unique<ProgressJob> (checkingStyle (request.folder), complete),
                         whileAlive (completed));
}

void ReelOpening::checkForRecovery (const Request& request, bool hasNewerRecovery)
{
    if (request.folder == request.abandoned || ! hasNewerRecovery)
        return load (request, ReelSaveSlot::main);

    const auto recover = [this, request] { load (request, ReelSaveSlot::recovery); };
    const auto discard = [this, request] { confirmDiscardCrashData (request); };

    ask ({ .title = "Crash Recovery",
           .message = "An auto-saved version of '" + request.folder.getFileName()
                      + "' was found from a previous session.\n\n"
                        "It may contain unsaved audio from a crash.\nRecover this version?",
           .answers = { { "Recover", recover }, { "Discard", discard } },
           .icon = juce::MessageBoxIconType::WarningIcon,
           .hasCancelButton = false,
           .inTapeRoomLook = true });
}

void ReelOpening::confirmDiscardCrashData (const Request& request)
{
    ask ({ .title = "Discard Unsaved Work?",
           .message = "Are you sure?\nThis will permanently delete your unsaved crash data.",
           .answers = { { "Yes, Discard", [this, request] { load (request, ReelSaveSlot::main); } } },
           .icon = juce::MessageBoxIconType::WarningIcon,
           .inTapeRoomLook = true });
}

void ReelOpening::load (const Request& request, ReelSaveSlot slot)
{
    // The tracks can take seconds to read, which go by on a worker while the open reel stays as it is.
    std::shared_ptr arrival = session.beginLoad (request.folder, slot, request.completion.get());
    arrival->leavings = request.leavings;

    // The completion, which the reading goes on with, lives as long as the work.
    const auto read = [&reading = session, arrival, completion = request.completion] (const ProgressCallback& report)
    {
        reading.readArrival (*arrival, report);
        return arrival->status;
    };

    const auto readDone = [this, request, arrival] (const juce::Result& checked)
    {
        opened.reset();

        if (isCancel (checked))
        {
            std::ignore = session.finishLoad (*arrival);
            return reportFailure ("Open Failed", checked);
        }

        putOn (request, *arrival);
    };

    opened = request.folder;
    ProgressJob::launch (std::make_unique<ProgressJob> (checkingStyle (request.folder), read), whileAlive (readDone));
}

void ReelOpening::putOn (const Request& request, ReelSession::Arrival& arrival)
{
    // Nothing has changed yet, and nothing does.
    if (arrival.status.failed())
        return reportFailure ("Open Failed", session.finishLoad (arrival));

    closeEditorWindows();

    // The session lets go of the reel that it leaves, which stays this copy's until its recovery copy has gone.
    const auto keepAbandoned = request.abandoned != juce::File()
                                   ? std::make_unique<ReelHold> (request.abandoned, FolderHold::Use::sole)
                                   : nullptr;

    if (const auto loaded = session.finishLoad (arrival); loaded.failed())
        return reportFailure ("Open Failed", loaded);

    // Not sooner: after a cancel or a failure the old reel would have stayed open without it.
    if (keepAbandoned != nullptr && keepAbandoned->getStatus().wasOk())
        deleteRecovery (request.abandoned);

    editor.showLoadedReel();
}
} // namespace corvan
