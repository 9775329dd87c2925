/*
 * Switches the window between the tape room and the machine's face, and wires their callbacks to
 * the commands. Both pages fill the window and only their visibility changes. A shared timer
 * drives tick, which ages the clip lights, shows pending news and brings the face up to date while
 * it is on screen. The constructor connects everything before it starts that timer, and the
 * destructor stops it before anything is taken down.
 */
#include "app/SpoolvaneDelayAudioProcessorEditor.h"

#include "appearance/widgets/Alerts.h"
#include "appearance/widgets/ToolWindow.h"
#include "appearance/widgets/Windows.h"
#include "console/controls/ConsoleClock.h"
#include "processor/SpoolvaneDelayAudioProcessor.h"

namespace corvan
{
namespace
{
constexpr int tooltipDelayMs = 700;
} // namespace

// The callbacks given to options and tapeRoom reach members that are built after them, such as
// commands, so they must not be called before the constructor's body runs.
SpoolvaneDelayAudioProcessorEditor::SpoolvaneDelayAudioProcessorEditor (SpoolvaneDelayAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      machine (owner),
      engine (owner.engine),
      settings (owner.view),
      looks (*this, engine.settings, settings.useModernUI.isOn()),
      face (owner, looks, *this, settings.showDustCover.isOn()),
      options (
          settings, looks, face, engine.parameters, [this] { resized(); }, [this] { refreshFace(); }),
      tapeRoom (
          owner.library, [this] (auto& folder) { commands.openReel (folder); },
          [this] (auto& folder) { return commands.saveReelIfOpen (folder); }),
      tooltips (*this, engine.parameters.showTips, tooltipDelayMs),
      commands (owner, *this)
{
    if (settings.isFirstStart)
    {
        settings.storeDefaults (machine.view);

        // A default of the first start is no change of the session's, which the auto-saver would write every minute.
        const auto wasUnchanged = ! engine.changes.isDirty();
        setOption (FaceOption::maskingTape, true);

        // Only a session that was clean before is marked clean again; changes already waiting to
        // be saved stay marked.
        if (wasUnchanged)
            engine.changes.clear();
    }

    connectFace();
    connectTapeRoom();
    looks.onChange = [this]
    {
        refreshFace();
        forEachToolWindow ([] (ToolWindow& window) { window.lookChanged(); });
    };

    setOpaque (true);
    setWantsKeyboardFocus (true);
    setSize (1360, 906);
    setResizable (true, true);
    setResizeLimits (850, 566, 8000, 8000);
    // Comes last, since a tick uses both pages and the commands.
    ticks.start (consoleTickMs);
}

SpoolvaneDelayAudioProcessorEditor::~SpoolvaneDelayAudioProcessorEditor()
{
    ticks.stop();
    // Done here, while the looks, the face and the commands still exist.
    closeAllToolWindows();
}

void SpoolvaneDelayAudioProcessorEditor::connectFace()
{
    // Added hidden, while the tape room is added visible, so the window opens on the tape room.
    addChildComponent (face);

    face.dustCover.locked = settings.lockDustCover.isOn();
    // The stored state is read back when the next editor builds its face.
    face.dustCover.onMoved = [this] (bool down) { settings.showDustCover.set (down); };

    face.mouse.onAnyPress = [this] (const juce::MouseEvent& event)
    {
        // Insert windows hear of every press. The panels hear only of those off the strip, as the
        // test below stops at a press on it.
        face.desk.closeInsertWindowsOnPress (event);
        return face.strip.isOnStrip (event.eventComponent) || commands.closePanelsOnPress (event);
    };
}

void SpoolvaneDelayAudioProcessorEditor::connectTapeRoom()
{
    addAndMakeVisible (tapeRoom);

    tapeRoom.deviceManager = machine.deviceManager;
    tapeRoom.onShowAudioSetup = [this] (auto onClosed) { commands.openAudioSetup (std::move (onClosed)); };
    tapeRoom.onVersionClicked = [this] { commands.run (command::whatsNew); };

    tapeRoom.updateButton.onClick = [this]
    {
        // Without an address the button does nothing.
        if (const auto& site = engine.settings.siteAddress; site.isNotEmpty())
            juce::URL (site).launchInDefaultBrowser();
    };
}

void SpoolvaneDelayAudioProcessorEditor::resized()
{
    // The hidden page is sized too, so showPage need not lay anything out.
    tapeRoom.setBounds (getLocalBounds());
    face.setBounds (getLocalBounds());
    face.layOut (settings.getVariant());
}

void SpoolvaneDelayAudioProcessorEditor::refreshFace()
{
    // Children take up the new look first; the layout follows because it depends on the variant in
    // use.
    sendLookAndFeelChange();
    resized();

    // The menu bar is in the theme's colours too.
    getTopLevelComponent()->repaint();
}

// Pages are told apart by address, and showing one hides the other.
void SpoolvaneDelayAudioProcessorEditor::showPage (juce::Component& page)
{
    face.setVisible (&page == &face);
    tapeRoom.setVisible (&page == &tapeRoom);

    // JUCE gives focus only to a component on screen. The editor takes it itself, so that keys
    // reach keyPressed whichever page shows.
    if (isShowing())
        grabKeyboardFocus();
}

void SpoolvaneDelayAudioProcessorEditor::showTapeRoom()
{
    // Learning is ended before the face goes out of sight, and the cards are rebuilt before they
    // come into view.
    face.learn.setLearning (false);
    rescanTapeRoom();
    showPage (tapeRoom);
}

void SpoolvaneDelayAudioProcessorEditor::showLoadedReel()
{
    face.desk.showBankFrom (0);
    // Ticks skip a face that is off screen, so it is brought up to date before it appears, or it
    // would first show its old state.
    face.follow (juce::Time::getMillisecondCounter());
    showPage (face);
}

bool SpoolvaneDelayAudioProcessorEditor::keyStateChanged (bool)
{
    commands.keyStateChanged();
    // Not claimed, so that the change of key state passes on to others.
    return false;
}

bool SpoolvaneDelayAudioProcessorEditor::isLearnTarget (const juce::String& componentId) const
{
    return engine.midi.learn.isArmed() && engine.midi.learn.getTarget() == componentId;
}

void SpoolvaneDelayAudioProcessorEditor::flashSaveKey (const juce::String& caption, int milliseconds)
{
    // The face wants the moment at which to stop, not a duration.
    face.reelKeys.flashSaveKey (caption, juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds);
}

void SpoolvaneDelayAudioProcessorEditor::tick()
{
    const auto nowMs = juce::Time::getMillisecondCounter();

    // This and the news run on either page; only the following of the engine waits for a visible
    // face and locks that are not suspended.
    clipHold.expire (engine.masterMeters, machine.view.clipHoldMode, nowMs);
    showNews();

    if (! engine.locks.isSuspended() && isOnScreen (face))
        face.follow (nowMs);
}

void SpoolvaneDelayAudioProcessorEditor::showNews()
{
    // The button's own visibility records that the notes were shown, so later ticks leave it
    // alone.
    if (machine.view.updateNotes.isNotEmpty() && ! tapeRoom.updateButton.isVisible())
    {
        tapeRoom.updateButton.setTooltip (machine.view.updateNotes);
        tapeRoom.updateButton.setVisible (true);
    }

    // The exchange yields false on the first tick only; from the second on, the news is not even
    // asked for.
    if (! std::exchange (checkedWhatsNew, true) && InterfaceSettings::takeNewsOfUpdate())
        commands.run (command::whatsNew);

    // The demo reel is unpacked in the background.
    if (awaitsFirstRunContent && ! machine.isInstallingFirstRunContent())
    {
        // Cleared before the rescan, so this happens once for each editor. It also happens on the
        // first tick when nothing is being installed.
        awaitsFirstRunContent = false;
        rescanTapeRoom();
    }

    if (machine.session.takeEjectedFlag())
    {
        // The page changes first, so the notice appears over the tape room.
        showTapeRoom();
        showNotice ("Reel Ejected", "The Audio Device Sample Rate changed.\n"
                                    "The reel was auto-ejected to prevent speed/pitch corruption.");
    }
}
} // namespace corvan
