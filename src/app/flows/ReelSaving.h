#pragma once

#include "app/commands/CommandFamily.h"
#include "appearance/widgets/ProgressJob.h"

namespace corvan
{
/** Saving the open reel: over itself, under another name, or before leaving it. A save that fails says so, and
    nothing that was to follow it happens.
*/
class ReelSaving : public CommandFamily
{
public:
    explicit ReelSaving (const CommandContext&);

    /** An unnamed session is never asked about. */
    bool hasWorkToLose() const { return ! session.isUntitled() && engine.hasUnsavedChanges(); }

    /** As in "Do you want to save changes to 'Song' before quitting?". */
    juce::String offerToSaveBefore (const juce::String& doing) const;

    enum class Occasion
    {
        ordinary,
        quitting
    };

    /** Stops the tape first, so that no take goes on after the save. */
    void saveBeforeLeaving (std::function<void()> onSaved, Occasion = Occasion::ordinary);

    /** Behind a progress window. A name makes the save a new main copy. */
    void startReelSave (const juce::String& newName, ReelSaveSlot, std::function<void()> onSaved);

    /** For a backup, which needs the disk up to date by the time this returns. */
    [[nodiscard]] juce::Result saveIfOpen (const juce::File& reelFolder);

private:
    void onSaveReelClicked();
    void askHowToSaveRecovered();
    void askForNewName();
    void saveAs (const juce::String& name);
    void saveAndSaySo (const juce::String& newName);
    void launch (std::unique_ptr<ProgressJob>, std::function<void()> onSaved);
};
} // namespace corvan
