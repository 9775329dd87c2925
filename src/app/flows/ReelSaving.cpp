/*
 * Every save but saveIfOpen() runs as a job behind a progress window: the command handlers settle
 * the name, launch() starts the job, and its completion reports the result before anything that
 * waits on the save goes on. saveIfOpen() calls the session directly and hands the result back to
 * its caller. The reel's state is read from the session at each step, so nothing is stored here
 * between calls.
 */
#include "app/flows/ReelSaving.h"

#include "taperoom/LibraryActions.h"
#include "taperoom/ReelJobs.h"

namespace corvan
{
namespace
{
constexpr auto saveFailedTitle = "Save Failed";
constexpr int captionMs = 1500, readOnlyCaptionMs = 2000;
} // namespace

ReelSaving::ReelSaving (const CommandContext& context) : CommandFamily (context)
{
    commands.add (command::saveReel, [this] { onSaveReelClicked(); });
    commands.add (command::saveReelAs, [this] { askForNewName(); });
}

juce::String ReelSaving::offerToSaveBefore (const juce::String& doing) const
{
    return "Do you want to save changes to '" + session.getReelName() + "' before " + doing + "?";
}

void ReelSaving::saveBeforeLeaving (std::function<void()> onSaved, Occasion occasion)
{
    engine.transport.setTransportState (TransportState::stop);

    // Both branches end in launch(), so a failed save holds back the quit just as it holds back
    // any other way of leaving.
    if (occasion == Occasion::quitting)
        launch (std::make_unique<QuitSaveThread> (session), std::move (onSaved));
    else
        startReelSave ({}, ReelSaveSlot::main, std::move (onSaved));
}

void ReelSaving::startReelSave (const juce::String& newName, ReelSaveSlot slot, std::function<void()> onSaved)
{
    launch (std::make_unique<SaveReelThread> (session, slot, newName), std::move (onSaved));
}

// An ok result does not prove that a save was made: another reel's folder, or an open reel with
// nothing unsaved, gives ok without touching the session's save.
juce::Result ReelSaving::saveIfOpen (const juce::File& reelFolder)
{
    return reelFolder == session.getReelFolder() && hasWorkToLose() ? session.saveReel() : juce::Result::ok();
}

void ReelSaving::onSaveReelClicked()
{
    if (session.isUntitled())
        return editor.flashSaveKey ("NO TAPE!", captionMs);

    // Tested before the recovered state, so that a reel which may not be overwritten never leads
    // to the question that offers overwriting.
    if (session.isReadOnly())
    {
        editor.flashSaveKey ("READ ONLY!", readOnlyCaptionMs);
        return showWarning ("Read Only Mode",
                            "Saving is disabled because this tape's sample rate does not match your hardware.\n\n"
                            "To convert this tape to your current sample rate, open the Menu and choose 'Save As...'");
    }

    if (session.isRecovered())
        askHowToSaveRecovered();
    else
        saveAndSaySo ({});
}

void ReelSaving::askHowToSaveRecovered()
{
    const auto original = session.getReelFolder().getFileName();
    const auto overwrite = [this] { saveAndSaySo ({}); };
    // The free name is looked up when the button is pressed, not when the question appears. For a
    // folder 'Song' the search starts from 'Song Copy'.
    const auto saveCopy = [this, original] { saveAndSaySo (processor.library.freeNameLike (original + " Copy")); };

    ask ({ "Save Recovered Reel",
           "You are saving a recovered session.\nDo you want to overwrite the original '" + original
               + "' or save it as a new copy?",
           { { "Overwrite Original", overwrite }, { "Save as Copy", saveCopy } } });
}

void ReelSaving::askForNewName()
{
    // Typed text is trimmed, so a name of spaces alone arrives in saveAs() empty and ends there
    // without a message.
    if (! session.isUntitled())
        askForText ({ "Save As...", "Enter a name for the new reel:", {}, session.getReelName() + " Copy", "Save" },
                    whileAlive ([this] (const juce::String& typed) { saveAs (typed.trim()); }));
}

void ReelSaving::saveAs (const juce::String& name)
{
    if (name.isEmpty())
        return;

    // Checked before the job starts, so a refused name gets a title of its own and no progress
    // window.
    if (const auto check = session.checkSaveAsName (name); check.failed())
        return reportFailure (LibraryActions::titleOfRefusal (processor.library, name), check);

    saveAndSaySo (name);
}

void ReelSaving::saveAndSaySo (const juce::String& newName)
{
    startReelSave (newName, ReelSaveSlot::main, [this] { editor.flashSaveKey ("SAVED!", captionMs); });
}

void ReelSaving::launch (std::unique_ptr<ProgressJob> job, std::function<void()> onSaved)
{
    // Runs after success and failure alike, so the face is refreshed either way. onSaved is called
    // without a test for emptiness, so callers must pass a real function.
    const auto onComplete = [this, onSaved] (const juce::Result& saved)
    {
        reportFailure (saveFailedTitle, saved);
        editor.refreshFace();

        if (saved)
            onSaved();
    };

    ProgressJob::launch (std::move (job), whileAlive (onComplete));
}
} // namespace corvan
