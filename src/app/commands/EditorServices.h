#pragma once

#include "appearance/themes/ThemeController.h"

namespace corvan
{
/** The keys of the face that a menu item or a shortcut can press. */
enum class FaceKey
{
    wave,
    loop,
    click,
    monitor,
    wear,
    soundOnSound,
    midiLearn,
    trackBank
};

/** The switches of the View menu that are the editor's own. */
enum class FaceOption
{
    minimalInterface,
    wideLayout,
    maskingTape,
    dustCoverDown,
    dustCoverLocked
};

/** What the commands and the menus need of the editor. Message thread. */
class EditorServices
{
public:
    virtual ~EditorServices() = default;

    /** The two parents of the overlay panels. The container is the face's canvas, and scales with it. */
    virtual juce::Component& getEditor() = 0;
    virtual juce::Component& getFaceContainer() = 0;

    virtual ThemeController& getThemes() = 0;

    virtual bool isShowingTapeRoom() const = 0;

    /** The tape room lists the library afresh; the first also makes it the page. */
    virtual void showTapeRoom() = 0;
    virtual void rescanTapeRoom() = 0;

    /** After a load: takes the masking tape from the reel, goes to its first tracks, and makes the face the page. */
    virtual void showLoadedReel() = 0;

    /** Brings the console up to date, lays the face out for the present zoom and text size, and redraws it. */
    virtual void refreshFace() = 0;

    /** As a click of the mouse would. */
    virtual void pressKey (FaceKey) = 0;
    virtual bool isKeyOn (FaceKey) const = 0;

    /** The SAVE REEL key shows the caption for that long. */
    virtual void flashSaveKey (const juce::String& caption, int milliseconds) = 0;

    /** Setting an option shows it and stores it. Locking the dust cover also lowers it. */
    virtual bool getOption (FaceOption) const = 0;
    virtual void setOption (FaceOption, bool on) = 0;
};
} // namespace corvan
