/*
 * Erases a track's audio or clears its automation, either for a track given with the command or
 * for one picked in a dialog. The dialog doesn't act itself: it runs the matching command with the
 * chosen track, so both ways end in the same handler.
 */
#include "app/commands/TrackCommands.h"

#include "engine/TrackNames.h"

namespace corvan
{
TrackCommands::TrackCommands (const CommandContext& context) : CommandFamily (context)
{
    commands.add (command::chooseTrackToErase, [this] { chooseTrack ("Erase Audio", command::eraseTrack); });
    commands.add (command::chooseTrackToClearAutomation,
                  [this] { chooseTrack ("Clear Automation", command::clearTrackAutomation); });

    commands.addWithArgument (command::eraseTrack, [this] (int track) { askToErase (track); });
    commands.addWithArgument (command::clearTrackAutomation, [this] (int track) { clearAutomation (track); });
}

void TrackCommands::chooseTrack (const juce::String& title, int commandId)
{
    juce::StringArray tracks;

    // Tracks are added in order from 0, so the position in the box is the track number that the
    // command takes.
    for (int track = 0; track < engine.reel.getNumTracks(); ++track)
        tracks.add (describeTrack (engine.parameters, track));

    auto alert = showSafeMessageBox (title, "Select a track:", juce::MessageBoxIconType::QuestionIcon);
    alert->addComboBox ("trackIdx", tracks, "Track:");
    alert->addConfirmAndCancel ("OK");

    // The combo box is fetched now, as the alert is moved away below.
    const auto onAnswer = [this, commandId, choice = alert->getComboBoxComponent ("trackIdx")] (int answer)
    {
        // Any answer but 1 leaves the tracks alone. With nothing selected the index is -1, which
        // askToErase() ignores.
        if (answer == 1)
            commands.run (commandId, choice->getSelectedItemIndex());
    };

    showAlert (std::move (alert), whileAlive (onAnswer));
}

void TrackCommands::askToErase (int track)
{
    // Tracks count from 0 but are shown from 1: track 0 is asked about as "Erase Track 1?".
    if (track >= 0)
        askToConfirm ("Erase Track " + juce::String (track + 1) + "?", "Permanently erase all audio on this track?",
                      "ERASE", whileAlive ([this, track] { engine.eraseTrack (track); }));
}

void TrackCommands::clearAutomation (int track)
{
    // Unlike erasing, this happens without a question.
    engine.clearTrackAutomation (track);
    editor.refreshFace();
}
} // namespace corvan
