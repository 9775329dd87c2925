/*
 * Declares the hub between the window's two pages and the commands. The commands and the tool
 * parts see it through the service interfaces it implements, and most of those calls are passed
 * straight on to the member that does the work. The order of the members is part of the design:
 * they are built from the top down, each from those above it, and destroyed from the bottom up.
 */
#pragma once

#include "app/commands/CommandDispatcher.h"
#include "app/face/Face.h"
#include "app/face/FaceOptions.h"
#include "app/face/InterfaceSettings.h"
#include "app/shell/EditorTooltips.h"
#include "appearance/StockImages.h"
#include "appearance/looks/LookParts.h"
#include "support/SharedTimer.h"
#include "taperoom/TapeRoomComponent.h"

#include <thread>

namespace corvan
{
/** The content of the main window. It shows the tape room or the machine's face, and connects both to the commands. */
class SpoolvaneDelayAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                                 public juce::FileDragAndDropTarget,
                                                 public EditorServices,
                                                 public CommandReceiver,
                                                 public LearnTargetSource
{
public:
    explicit SpoolvaneDelayAudioProcessorEditor (SpoolvaneDelayAudioProcessor&);
    ~SpoolvaneDelayAudioProcessorEditor() override;

    void resized() override;

    bool keyPressed (const juce::KeyPress& key) override { return commands.keyPressed (key); }
    bool keyStateChanged (bool) override;

    bool isInterestedInFileDrag (const juce::StringArray& paths) override
    {
        // The dispatcher judges the paths, so hovering and dropping are answered in one place.
        return commands.isInterestedInFileDrag (paths);
    }
    void filesDropped (const juce::StringArray& paths, int, int) override { commands.filesDropped (paths); }

    void handleMainMenuResult (int commandId, int argument = -1) override { commands.run (commandId, argument); }
    bool isLearnTarget (const juce::String& componentId) const override;

    juce::Component& getEditor() override { return *this; }
    juce::Component& getFaceContainer() override { return face.getCanvas(); }
    ThemeController& getThemes() override { return looks.themes; }

    // The page's visibility is the only record of which page is up; there is no separate flag to
    // keep in step.
    bool isShowingTapeRoom() const override { return tapeRoom.isVisible(); }
    void showTapeRoom() override;
    void rescanTapeRoom() override { tapeRoom.buildReelInfoCards(); }
    void showLoadedReel() override;
    void refreshFace() override;

    // Goes through the button, so a command acts as a click would. JUCE delivers such a click as a
    // message, so isKeyOn may still give the old state right after this.
    void pressKey (FaceKey key) override { face.key (key).triggerClick(); }
    bool isKeyOn (FaceKey key) const override { return face.key (key).getToggleState(); }
    void flashSaveKey (const juce::String& caption, int milliseconds) override;

    bool getOption (FaceOption option) const override { return options.get (option); }
    void setOption (FaceOption option, bool on) override { options.set (option, on); }

private:
    void connectTapeRoom();
    void connectFace();
    void showPage (juce::Component& page);

    void tick();
    void showNews();

    // Held by reference, as the engine is: the processor must outlive its editor.
    SpoolvaneDelayAudioProcessor& machine;
    Engine& engine;

    // Stands above the picture thread, the looks, the face and the options, which all read it
    // while they are built.
    InterfaceSettings settings;

    /** The tape room shows first, and leaves time to make ready the pictures of the skinned face. */
    std::jthread facePictures = settings.useModernUI.isOn() ? std::jthread() : std::jthread (decodeFacePictures);
    // Built before the face and the options, which are given it.
    FaceLooks looks;
    Face face;
    FaceOptions options;
    TapeRoomComponent tapeRoom;
    EditorTooltips tooltips;

    ClipHold clipHold;
    // The second starts true so that the tape room is scanned again once the first-run content is
    // in place.
    bool checkedWhatsNew = false, awaitsFirstRunContent = true;

public:
    // Built after the pages and the looks, since it is handed this editor and may reach them
    // through it, and destroyed before them.
    CommandDispatcher commands;

private:
    // Declared below everything that tick uses, so it is gone before any of that is.
    SharedTimer ticks { [this] { tick(); } };

    /** The window's vertical blank wakes the message thread anyway, so every shared beat keeps time by it. */
    juce::VBlankAttachment frames { this, [] { SharedTimer::frame(); } };
};
} // namespace corvan
