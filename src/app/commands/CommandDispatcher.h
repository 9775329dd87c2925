#pragma once

#include "app/commands/EditorServices.h"
#include "appearance/CommandIds.h"

namespace corvan
{
class ShortcutBindings;
class SpoolvaneDelayAudioProcessor;

/** Everything that the user can ask of the program, by menu, key or drop. It owns the tool windows and the overlay
    panels, so the editor declares it after its looks and pages. Message thread.
*/
class CommandDispatcher
{
public:
    /** Calls none of the services yet. */
    CommandDispatcher (SpoolvaneDelayAudioProcessor&, EditorServices&);
    ~CommandDispatcher();

    void run (int commandId, int argument = -1);

    /** For the editor's overrides of the same names. */
    bool keyPressed (const juce::KeyPress&);
    void keyStateChanged();
    static bool isInterestedInFileDrag (const juce::StringArray& paths);
    void filesDropped (const juce::StringArray& paths);

    /** For a press on the face, unless it is on the tape strip: closes the settings or export panel when the press
        lies outside. True when one of the panels was open, which is the end of the press.
    */
    bool closePanelsOnPress (const juce::MouseEvent&);

    /** The tape room's callbacks. */
    void openReel (const juce::File& reelFolder);
    [[nodiscard]] juce::Result saveReelIfOpen (const juce::File& reelFolder);
    void openAudioSetup (std::function<void()> onClosed);

    /** A pointer file or an archive that a launch of the program named. It waits for any open dialog. */
    void openReelFile (const juce::File&);

    /** Calls back once nothing unsaved stands in the way, and the tool windows are closed. */
    void requestQuit (std::function<void()> onMayQuit);

    const ShortcutBindings& getShortcuts() const noexcept;

private:
    struct Families;
    const std::unique_ptr<Families> families;
};
} // namespace corvan
