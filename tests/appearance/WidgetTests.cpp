/*
 * Checks the widgets partly in memory and partly on an X11 desktop, where xdotool plays the user
 * and xprop reads back what the window manager has recorded. A typical desktop test opens a window
 * or dialog, acts on it, and then runs the message loop until a condition holds, because the
 * window manager answers in its own time. Dialogs are found through JUCE's modal component, which
 * the whole program shares, as it does the list of top-level windows and the focus. A test
 * therefore has to close the dialogs it opened, or the next one would find them. Fixtures and
 * small helpers hold the steps that several tests repeat.
 */
#include "appearance/widgets/Alerts.h"
#include "appearance/widgets/Choosers.h"
#include "appearance/widgets/HelpPage.h"
#include "appearance/widgets/MidiGlassPane.h"
#include "appearance/widgets/ProgressJob.h"
#include "appearance/widgets/Sliders.h"
#include "appearance/widgets/TypingKeyboard.h"
#include "appearance/widgets/Windows.h"
#include "harness/DesktopTools.h"
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "harness/Views.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using Keys = ToolWindow::Keys;
using Modifiers = juce::ModifierKeys;

// Asks for 20 by 20 pixels, far below what a tool window allows, so that a test can see the lower
// limit take effect.
struct EmptyWindow : ToolWindow
{
    explicit EmptyWindow (Keys own = Keys::none) : ToolWindow ({ .title = "Tool", .keys = own }) { setSize (20, 20); }
};

// A knob from 0 to 2 whose default is 1.0. Presses start from 0.25, so the value afterwards tells
// whether the press reset it.
class Knob : public testing::Test
{
protected:
    Knob()
    {
        knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        knob.setRange (0.0, 2.0, 0.01);
        knob.setDoubleClickReturnValue (true, 1.0);
        knob.setSize (50, 50);
    }

    /** Returns the value that the press leaves of 0.25. */
    double press (juce::int64 atMs, int keys = Modifiers::leftButtonModifier)
    {
        // The event carries the time given by the test, so the gap between two clicks is exact and
        // nothing has to wait.
        const auto event = mouseEventOn (knob, { 25.0f, 25.0f }, keys, juce::Time (atMs));
        // Set before the press, so that a reset by an earlier press cannot be taken for one by
        // this press.
        knob.setValue (0.25);
        knob.mouseDown (event);
        knob.mouseUp (event);
        return knob.getValue();
    }

    DetentedSlider knob;
};
} // namespace

TEST_F (Knob, ReturnsToItsDefaultOnARightClickOrAQuickSecondClick)
{
    EXPECT_EQ (press (1000), 0.25);
    // This click comes 400 ms after the first and is too late to count as a second. The next one
    // follows it by 399 ms and does count, which pins the limit to the millisecond.
    EXPECT_EQ (press (1400), 0.25);
    EXPECT_EQ (press (1799), 1.0);
    // Only 1 ms after the click before it, yet no reset: a completed double click uses up both of
    // its clicks.
    EXPECT_EQ (press (1800), 0.25) << "a third click counts as a first";
    EXPECT_EQ (press (5000, Modifiers::rightButtonModifier), 1.0);

    // A disabled knob ignores even the right click, which needs no timing to reset it.
    knob.setEnabled (false);
    EXPECT_EQ (press (9000, Modifiers::rightButtonModifier), 0.25);
}

TEST_F (Knob, TakesATypedValueAfterAnAltClick)
{
    knob.setTextValueSuffix (" x");

    // The suffix may be typed along with the number, a 7 is held to the end of the range at 2.0,
    // and Cancel leaves the 0.25 from before the press.
    for (const auto& [typed, button, value] :
         { std::tuple { "1.5 x", "OK", 1.5 }, { "7", "OK", 2.0 }, { "1.5", "Cancel", 0.25 } })
    {
        // With Alt held, the right click asks for a value instead of resetting, so 0.25 is still
        // there while the alert is open.
        EXPECT_EQ (press (0, Modifiers::rightButtonModifier | Modifiers::altModifier), 0.25);
        // The field belongs to the alert, so this reference must not be used once the alert has
        // been answered.
        auto& field = *descendantsOf<juce::TextEditor> (*openAlert()).front();
        EXPECT_EQ (field.getText(), "0.25 x");
        field.setText (typed);
        answerAlert (button);
        EXPECT_DOUBLE_EQ (knob.getValue(), value);
    }
}

TEST_F (Knob, SnapsToItsDetentsOnlyInAPlainDrag)
{
    // Changes a single value, 1.01, which also lies close enough to the detent at 1.0 to be drawn
    // to it. The result of 2.0 below shows that the hook gets to see the value before that detent
    // can claim it.
    knob.customSnap = [] (double value) { return value == 1.01 ? 2.0 : value; };

    // A distance of 0.01 from a detent is caught, as 0.99 goes to 1.0 and 0.49 to 0.5. A distance
    // of 0.015 is not, on either side, so 0.985 and 1.015 pass unchanged.
    for (const auto& [attempted, held] :
         { std::pair { 0.99, 1.0 }, { 0.49, 0.5 }, { 0.985, 0.985 }, { 1.015, 1.015 }, { 1.01, 2.0 } })
        EXPECT_EQ (knob.snapValue (attempted, juce::Slider::absoluteDrag), held);

    // Outside a drag the same 0.99 is kept, so a value that is typed or set by code is not pulled
    // to a detent.
    EXPECT_EQ (knob.snapValue (0.99, juce::Slider::notDragging), 0.99);

    // The modifiers are global to the program. The setter puts the old ones back at the end of the
    // scope, so that Shift does not appear held in later tests.
    const juce::ScopedValueSetter shift (Modifiers::currentModifiers, Modifiers (Modifiers::shiftModifier));
    EXPECT_EQ (knob.snapValue (0.99, juce::Slider::absoluteDrag), 0.99);
}

TEST (SaveChooser, AsksAboutTheFileThatWillReallyBeReplaced)
{
    // The two names differ only in extension. The user picks the first, but the skin is written to
    // the second.
    const auto chosen = scratchFile ("mine.txt"), real = scratchFile ("mine.qxskin");
    std::vector<juce::File> saved;
    const auto choose = [&] { confirmSaveTarget (chosen, ".qxskin", [&] (auto& file) { saved.push_back (file); }); };

    // Only the picked name exists at this point, not the file that would be written, so no
    // question is asked and the save goes ahead at once.
    ASSERT_TRUE (chosen.create().wasOk());
    choose();
    EXPECT_EQ (saved, std::vector { real });

    // Now the target itself exists, so each further attempt waits for an answer. Cancel must leave
    // the list at one entry, and Replace adds the second.
    ASSERT_TRUE (real.create().wasOk());
    choose();
    answerAlert ("Cancel");
    EXPECT_EQ (saved.size(), 1u);

    choose();
    answerAlert ("Replace");
    EXPECT_EQ (saved, (std::vector { real, real }));

    // Where only a missing extension is given, the one typed stays, and replacing that file is still asked about.
    const auto keep = [&] (const juce::File& file)
    {
        confirmSaveTarget (
            file, ".wav", [&] (auto& target) { saved.push_back (target); }, {}, SaveExtension::whenMissing);
    };
    saved.clear();
    // A name without an extension becomes take.wav, which does not exist yet, so it is saved
    // without a question.
    keep (scratchFile ("take"));
    // This name keeps its .txt, and the file was created at the start of the test, so Replace has
    // to be answered before it is saved.
    keep (chosen);
    answerAlert ("Replace");
    EXPECT_EQ (saved, (std::vector { scratchFile ("take.wav"), chosen }));
}

TEST (Alerts, LeaveTheReturnKeyToTheirButtonWhenAListHasTheFocus)
{
    auto alert = showSafeMessageBox ("Route", "Where to?");
    alert->addComboBox ("dest", { "Nowhere", "Track 1" }, "Destination:");
    alert->addConfirmAndCancel ("Route");
    // Fetched before the alert is handed over, since the pointer held here is empty after the
    // move. The list lives as long as the alert, which stays open until the last line.
    auto& list = *alert->getComboBoxComponent ("dest");
    showAlert (std::move (alert));
    runPendingMessages();

    // The window manager hands the new window the focus a moment later on a loaded machine.
    ASSERT_TRUE (runMessagesUntil (
        [&]
        {
            // Asked again on every turn, because a request made before the window has the focus
            // has no lasting effect.
            list.grabKeyboardFocus();
            return list.hasKeyboardFocus (false);
        }));
    // Sent through the peer, the key takes the path of a real one, starting at the focused list. A
    // JUCE combo box would by itself open its popup on Return.
    list.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_FALSE (list.isPopupActive());

    // The arrow keys still belong to the list: one press moves it from the first item to the
    // second.
    list.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::downKey));
    EXPECT_EQ (list.getSelectedItemIndex(), 1);
    answerAlert ("Cancel");
}

TEST (ToolWindows, TakeOnlyTheKeysOfTheirStyleAndPassOnTheRest)
{
    const juce::KeyPress escape (juce::KeyPress::escapeKey), space (juce::KeyPress::spaceKey);
    const juce::KeyPress cycle (juce::KeyPress::tabKey, Modifiers::ctrlModifier, 0);

    // Three keys are pressed in each round. The first style passes on all three, the second keeps
    // Escape, and the third keeps Escape and Ctrl+Tab, so only the space is passed on.
    for (const auto& [keys, passedOn, closes] : { std::tuple { Keys::none, 3, false },
                                                  { Keys::escapeCloses, 2, true },
                                                  { Keys::escapeClosesAndTabCycles, 1, true } })
    {
        ToolWindowSlot<EmptyWindow> slot;
        auto count = 0;
        // Returns true whenever it is called, so a key that is passed on counts as handled as
        // well, and keyPressed must be true for all three.
        slot.raise (keys).onUnhandledKey = [&] (auto&) { return ++count > 0; };

        // Escape has to come last, as it may close the window, after which the slot gives null and
        // no further key could be sent.
        for (const auto& key : { space, cycle, escape })
            EXPECT_TRUE (slot.get()->keyPressed (key));

        EXPECT_EQ (count, passedOn);
        EXPECT_EQ (slot.get() == nullptr, closes);
    }
}

TEST (ToolWindows, OpenOnceWithinTheirLimitsAndCloseWithoutTakingOtherWindowsAlong)
{
    const juce::DocumentWindow main ("Main", juce::Colours::black, 0);
    ToolWindowSlot<EmptyWindow> slot;
    auto& window = slot.raise();
    // A second window of the same type, opened outside the slot. The slot must not mistake it for
    // its own, and closing all tool windows must reach it too.
    openToolWindow<EmptyWindow>();

    EXPECT_EQ (&slot.raise(), &window);
    EXPECT_GE (window.getWidth(), 140);
    // The main window, the slot's window and the loose one. Raising the slot again has added none.
    // The count covers the whole program, so windows left over from another test would spoil it.
    EXPECT_EQ (juce::TopLevelWindow::getNumTopLevelWindows(), 3);

    // A close is requested for a window that the next call closes as well, so the two requests
    // must get along.
    window.closeSoon();
    closeAllToolWindows();

    EXPECT_EQ (slot.get(), nullptr);
    // The main window is no tool window and has to survive.
    EXPECT_EQ (juce::TopLevelWindow::getNumTopLevelWindows(), 1);
}

TEST (ToolWindows, ReturnToTheirLimitsAfterTheWindowManagerHasResizedThem)
{
    ToolWindowSlot<EmptyWindow> slot;
    auto& window = slot.raise();
    window.setResizable (true, false);
    window.getConstrainer()->setMinimumSize (400, 300);

    // Goes straight to the peer and so past the constrainer, as a resize by the window manager
    // does. The window must then grow back by itself from 200 by 100.
    window.getPeer()->setBounds ({ 100, 100, 200, 100 }, false);

    EXPECT_TRUE (runMessagesUntil ([&] { return window.getWidth() > 350 && window.getHeight() > 250; }));
}

TEST (ToolWindows, KeepTheProportionsOfWhatTheyShowWhateverFrameTheWindowManagerGivesThem)
{
    ToolWindowSlot<EmptyWindow> slot;
    auto& window = slot.raise();
    window.setResizable (true, false);
    // The ratio applies to the content. Each size used below is exactly 2:1, so a frame counted
    // into the ratio would show up as a width or height that is off.
    window.getConstrainer()->setFixedAspectRatio (2.0);
    window.setSize (400, 200);
    settledBounds (window);
    const auto size = [&] { return std::pair (window.getWidth(), window.getHeight()); };

    // This path runs through the constrainer before the window is resized, while the peer call
    // further down reports a size that has already been given.
    window.setBoundsConstrained (window.getBounds().withSize (600, 300));
    EXPECT_EQ (size(), std::pair (600, 300)) << "set by the program";

    window.getPeer()->setBounds (window.getScreenBounds().withSize (500, 250), false);
    settledBounds (window);
    EXPECT_EQ (size(), std::pair (500, 250)) << "and by the window manager";
}

// Stays above ordinary windows, which makes it the hardest kind for a dialog to remain in front
// of.
struct Floating : ToolWindow
{
    Floating() : ToolWindow ({ .title = "Floating", .alwaysOnTop = true }) { setSize (400, 300); }
};

namespace
{
// Gives the newest dialog when several are open, and null when there is none. Once the newest is
// closed, the one before it is returned again.
juce::Component* openDialog()
{
    return juce::Component::getCurrentlyModalComponent();
}

// Its work ends at once, for tests that care only about what happens after a job.
std::unique_ptr<ProgressJob> job()
{
    return std::make_unique<ProgressJob> (ProgressJob::Style { .title = "Working" },
                                          [] (auto&) { return juce::Result::ok(); });
}

// The place is relative to the window's top left corner. The pointer itself is moved there, so
// whichever window is on top at that point receives the click.
void clickOn (const juce::Component& window, juce::Point<int> place)
{
    runTool ("xdotool", { "mousemove", "--window", idOfWindow (window), juce::String (place.x), juce::String (place.y),
                          "click", "1" });
}

// The condition never holds, so messages run for the full 300 ms. This suits checks that something
// stays as it is, for which there is no event to wait for.
void waitAMoment()
{
    (void) runMessagesUntil ([] { return false; }, std::chrono::milliseconds (300));
}

/** As the user would type it into the window that has the keys. */
void typeAndReturn (const juce::Component& window, const juce::String& text)
{
    runTool ("xdotool", { "type", "--window", idOfWindow (window), text });
    runTool ("xdotool", { "key", "--window", idOfWindow (window), "Return" });
}
} // namespace

TEST (ToolWindows, KeepTheQuestionsAndChoosersThatTheyOpenInFrontHoweverTheyAreRaised)
{
    ToolWindowSlot<Floating> slot;
    auto& window = slot.raise();
    FilePicker picker;
    const auto choose = [&] { picker.chooseToOpen ("Pick", {}, "*", [] (auto&) {}); };
    const auto tell = [] { showNotice ("Done", "It is done."); };

    // What an answer opens is asked for while the answered window still has the focus, and when nothing has it yet.
    const auto afterAnAnswer = [] (std::function<void()> next)
    {
        // A failed ASSERT in this lambda leaves only the lambda, not the test that called it.
        askToConfirm ("Sure?", "Go on?", "Go", next);
        auto* question = openAlert();
        ASSERT_TRUE (runMessagesUntil ([question] { return question->isActiveWindow(); }));
        answerAlert ("Go");
        // Without this wait the caller could find the answered question still modal and take it
        // for the dialog that follows. The pointer is only compared here, as the question may
        // already be gone.
        ASSERT_TRUE (
            runMessagesUntil ([question] { return juce::Component::getCurrentlyModalComponent() != question; }));
    };

    const std::vector<std::pair<juce::String, std::function<void()>>> asks {
        { "a question", [] { askToConfirm ("Sure?", "Go on?", "Go", [] {}); } },
        { "a chooser", choose },
        { "a notice after an answer", [&] { afterAnAnswer (tell); } },
        { "a chooser after an answer", [&] { afterAnAnswer (choose); } },
        { "a chooser after a finished job", [&] { ProgressJob::launch (job(), [&] (auto&) { choose(); }); } },
    };

    for (const auto& [what, ask] : asks)
    {
        ASSERT_TRUE (bringToFront (window));
        ask();
        // A running job's progress window is modal too, so a dialog counts only once no job is
        // running.
        ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning() && openDialog() != nullptr; }))
            << what;
        auto* dialog = openDialog();
        const auto inFront = [&]
        {
            const auto stack = stackedWindows();
            // The list runs from the bottom of the stack to the top, so the higher index is the
            // window in front.
            return stack.indexOf (idOfWindow (*dialog)) > stack.indexOf (idOfWindow (window));
        };
        EXPECT_TRUE (runMessagesUntil (inFront)) << what;

        // As the window manager raises a window whose title bar is clicked.
        runTool ("xdotool", { "windowraise", idOfWindow (window) });
        (void) runMessagesUntil ([] { return false; }, std::chrono::milliseconds (300));
        // Checked once, after a fixed wait. Polling could succeed before the raise has taken
        // effect and would then prove nothing.
        EXPECT_TRUE (inFront()) << what;

        // A click on its frame hands the window the keys, which go back to the dialog.
        runTool ("xdotool", { "windowactivate", idOfWindow (window) });
        EXPECT_TRUE (runMessagesUntil ([dialog] { return dialog->hasKeyboardFocus (true); })) << what;

        dialog->exitModalState (0);
        // JUCE reports the end of a modal state through the message queue, so the dialog is
        // cleared away here, before the next round looks for its own.
        runPendingMessages();
    }
}

TEST (Dialogs, StayInTheOrderTheyWereAskedInFrontOfEveryWindowWhereverTheProgramIsClicked)
{
    juce::DocumentWindow main ("Main", juce::Colours::black, 0);
    main.setBounds (mainDisplayArea().reduced (20));
    main.addToDesktop();
    main.setVisible (true);
    juce::DocumentWindow other ("Other", juce::Colours::black, 0);
    other.setAlwaysOnTop (true);
    // Smaller than the main window on a display larger than this, so that the corner of the main
    // window stays free to be clicked.
    other.setBounds (mainDisplayArea().withSizeKeepingCentre (800, 600));
    other.addToDesktop();
    other.setVisible (true);
    ToolWindowSlot<Floating> slot;
    auto& bench = slot.raise();
    ASSERT_TRUE (bringToFront (bench));

    showNotice ("Exported", "The loop is saved.");
    auto* notice = openDialog();
    auto discarded = false;
    askToConfirm ("Close?", "Discard the loop?", "Discard", [&] { discarded = true; });
    // The question was asked last, so it is the modal one now, while the notice waits behind it.
    auto* question = openDialog();
    // The three program windows may lie in any order among themselves, but all must be below the
    // notice, and the notice below the question.
    const auto inOrder = [&]
    {
        const auto stack = stackedWindows();
        const auto place = [&] (const juce::Component* window) { return stack.indexOf (idOfWindow (*window)); };
        return place (&main) < place (notice) && place (&other) < place (notice) && place (&bench) < place (notice)
               && place (notice) < place (question);
    };
    ASSERT_TRUE (runMessagesUntil (inOrder));

    // The framework brings the waiting windows forward after such a click, and asks for the older above the newer.
    for (const auto* clicked : std::initializer_list<const juce::Component*> { &main, &other, &bench, notice })
    {
        clickOn (*clicked, { 10, 10 });
        waitAMoment();
        EXPECT_TRUE (inOrder()) << clicked->getName();
        // Clicking the older notice must not make it the active dialog either.
        EXPECT_EQ (openDialog(), question);
    }

    answerAlert ("Cancel");
    // With the question gone, the notice that waited beneath it takes its turn.
    EXPECT_TRUE (runMessagesUntil ([&] { return openDialog() == notice; }));
    EXPECT_FALSE (discarded);
    answerAlert ("OK");
}

TEST (Dialogs, TheFrameworksOwnBoxStaysInFrontOfTheChooserThatOpenedItWhereverTheProgramIsClicked)
{
    juce::DocumentWindow main ("Main", juce::Colours::black, 0);
    main.setBounds (mainDisplayArea().reduced (20));
    main.addToDesktop();
    main.setVisible (true);
    ToolWindowSlot<Floating> slot;
    ASSERT_TRUE (bringToFront (slot.raise()));
    FilePicker picker;
    picker.chooseToSave ("Export", scratchFile ("Proposal.wav"), [] (auto&) {});
    auto* chooser = openDialog();
    ASSERT_NE (dynamic_cast<juce::FileChooserDialogBox*> (chooser), nullptr);
    ASSERT_TRUE (bringToFront (*dynamic_cast<juce::FileChooserDialogBox*> (chooser)));

    const auto buttons = descendantsOf<juce::TextButton> (*chooser);
    const auto newFolder = std::ranges::find (buttons, juce::String ("New Folder"), &juce::Button::getButtonText);
    ASSERT_NE (newFolder, buttons.end());
    (*newFolder)->triggerClick();
    // triggerClick only posts the click, so the chooser remains the modal component until messages
    // have run.
    ASSERT_TRUE (runMessagesUntil ([&] { return openDialog() != chooser; }));
    auto* box = openDialog();
    const auto inFront = [&]
    {
        const auto stack = stackedWindows();
        return stack.indexOf (idOfWindow (*chooser)) < stack.indexOf (idOfWindow (*box));
    };
    ASSERT_TRUE (runMessagesUntil (inFront)) << "as it opens";
    const auto* nameField = dynamic_cast<juce::AlertWindow&> (*box).getTextEditor ("Folder Name");
    ASSERT_NE (nameField, nullptr);
    EXPECT_TRUE (runMessagesUntil ([&] { return nameField->hasKeyboardFocus (false); }));

    for (const auto* clicked : std::initializer_list<const juce::Component*> { &main, slot.get(), chooser })
    {
        // The window behind the dialog gets the click, which would normally bring it forward.
        clickOn (*clicked, { 10, 10 });
        waitAMoment();
        EXPECT_TRUE (inFront()) << clicked->getName();
        EXPECT_EQ (openDialog(), box);
    }

    // And what is typed names the folder.
    runTool ("xdotool", { "type", "--window", idOfWindow (*box), "Takes" });
    runTool ("xdotool", { "key", "--window", idOfWindow (*box), "Return" });
    // The chooser was opened on the scratch folder, so the new folder appears there. Afterwards
    // the chooser is modal again and has to be closed by hand.
    EXPECT_TRUE (runMessagesUntil ([] { return scratchFile ("Takes").isDirectory(); }));
    EXPECT_EQ (openDialog(), chooser);
    chooser->exitModalState (0);
}

namespace
{
// xprop prints a line that ends in "window id # 0x1400007", for example, of which "0x1400007" is
// kept. Without an owner there is no "# " in the output, and the result is empty.
juce::String ownerOf (const juce::Component& dialog)
{
    return runTool ("xprop", { "-id", idOfWindow (dialog), "WM_TRANSIENT_FOR" })
        .fromFirstOccurrenceOf ("# ", false, false)
        .trim();
}

// Reads the state that the window manager keeps on the window, which is Iconic for a minimised
// one, rather than what JUCE believes about it.
bool isShownByTheWindowManager (const juce::Component& window)
{
    return runTool ("xprop", { "-id", idOfWindow (window), "WM_STATE" }).contains ("Normal");
}

/** The user minimises the tool window, with or without the main one, and goes on in another program, until `goesOn`
    returns.
*/
class Elsewhere
{
public:
    Elsewhere (juce::DocumentWindow& mainWindow, juce::DocumentWindow& toolWindow, bool mainToo)
        : main (mainWindow),
          tool (toolWindow),
          minimisesMain (mainToo)
    {
    }

    // Restores both windows even when an ASSERT has ended the test early. It runs at the end of
    // each round of a loop, so the next round starts with the windows back. Both windows must
    // outlive this object.
    ~Elsewhere()
    {
        program.kill();
        main.setMinimised (false);
        tool.setMinimised (false);
        runPendingMessages();
    }

    [[nodiscard]] bool goThere()
    {
        // The name given here becomes the window's instance name, which is what the search below
        // looks for.
        if (! program.start ("xmessage -name Elsewhere Elsewhere"))
            return false;

        const auto other = [] { return runTool ("xdotool", { "search", "--classname", "Elsewhere" }).trim(); };

        if (! runMessagesUntil ([&] { return other().isNotEmpty(); }))
            return false;

        // The window manager restores a window that the framework raises as it settles, so the user asks again.
        const auto isAway = [&]
        {
            // No active top-level window in this program means that the focus has gone to another
            // one.
            return tool.isMinimised() && (! minimisesMain || main.isMinimised())
                   && juce::TopLevelWindow::getActiveTopLevelWindow() == nullptr;
        };
        const auto staysAway = [&]
        {
            if (! isAway())
            {
                runTool ("xdotool", { "windowminimize", idOfWindow (tool) });

                if (minimisesMain)
                    runTool ("xdotool", { "windowminimize", idOfWindow (main) });

                // Comes after the minimising, which could otherwise hand the focus back to a
                // window of this program.
                runTool ("xdotool", { "windowactivate", other() });
            }

            // The state has to last for 300 ms to count, since a window may be restored just after
            // it was minimised. If it does not last, the next turn minimises again.
            waitAMoment();
            return isAway();
        };
        return runMessagesUntil (staysAway);
    }

private:
    juce::DocumentWindow &main, &tool;
    const bool minimisesMain;
    juce::ChildProcess program;
};
} // namespace

/** A main window and a tool window, from which jobs are started that run until they are let go. */
struct JobFromAToolWindow : testing::Test
{
    JobFromAToolWindow()
    {
        main.setBounds (mainDisplayArea().reduced (20));
        main.addToDesktop();
        main.setVisible (true);
    }

    // The job's work reads a member of this fixture, so it is let go and waited for before the
    // members are destroyed. This also frees a job left running by a failed ASSERT.
    ~JobFromAToolWindow() override
    {
        mayEnd = true;
        std::ignore = runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); });
    }

    /** Starts a job from the tool window, and returns its progress window. */
    juce::Component* launchJob (std::function<void (const juce::Result&)> onEnded)
    {
        // Reset on each launch, as a test may start a second job after letting the first one end.
        mayEnd = false;
        const auto work = [this] (auto&)
        {
            // Runs beside the message thread, which has to stay free: the test sets the flag only
            // after the launch has returned.
            while (! mayEnd)
                juce::Thread::sleep (10);

            return juce::Result::ok();
        };
        ProgressJob::launch (std::make_unique<ProgressJob> (ProgressJob::Style { .title = "Working" }, work),
                             std::move (onEnded));
        return openDialog();
    }

    juce::DocumentWindow main { "Main", juce::Colours::black, 0 };
    ToolWindowSlot<Floating> slot;
    // Raised by its initialiser, so the slot must be declared before it.
    juce::DocumentWindow& tool = slot.raise();
    std::atomic<bool> mayEnd = false;
};

TEST_F (JobFromAToolWindow, ANoticeAtTheEndOfTheJobBelongsToAWindowThatTheUserCanSee)
{
    // The job is started from the tool window, which the user then minimises, with or without the main one, before
    // going on in another program.
    for (const auto mainToo : { false, true })
    {
        ASSERT_TRUE (bringToFront (tool));
        auto* progress = launchJob ([] (auto&) { showNotice ("Done", "It is done."); });
        ASSERT_EQ (ownerOf (*progress), idOfWindow (tool));
        // The progress window has to be on screen first, so that minimising its owner really takes
        // something away.
        ASSERT_TRUE (runMessagesUntil ([&] { return isShownByTheWindowManager (*openDialog()); }));

        Elsewhere elsewhere (main, tool, mainToo);
        ASSERT_TRUE (elsewhere.goThere());

        // The job ends while the user is away, so its notice has to find an owner other than the
        // minimised tool window.
        mayEnd = true;
        ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning() && openAlert() != nullptr; }));
        // The main window is seen, or else it is the one that the user restores to go on, and the notice with it.
        EXPECT_EQ (ownerOf (*openAlert()), idOfWindow (main)) << mainToo;

        // With the main window minimised too, the notice stays hidden along with its owner until
        // the user restores it, so only the other case can be checked for visibility.
        if (! mainToo)
            EXPECT_TRUE (runMessagesUntil ([&] { return isShownByTheWindowManager (*openAlert()); }));

        answerAlert ("OK");
    }
}

TEST_F (JobFromAToolWindow, ANoticeIsNoDialogOfItsProgressWindowOnceTheToolWindowIsHidden)
{
    ASSERT_TRUE (bringToFront (tool));
    auto* progress = launchJob ([] (auto&) {});
    ASSERT_EQ (ownerOf (*progress), idOfWindow (tool));

    // As the program leaves a tool window that the window manager has minimised. The window manager itself would
    // also take the progress window's modality away with it.
    tool.setVisible (false);

    // Such as a notice of another part of the program, while the job runs on.
    showNotice ("Done", "It is done.");
    auto* notice = openAlert();
    ASSERT_NE (notice, nullptr);
    // Neither the hidden tool window nor the progress window it owns will do, since a notice that
    // belonged to them could stay out of sight.
    EXPECT_EQ (ownerOf (*notice), idOfWindow (main));
    EXPECT_TRUE (runMessagesUntil ([&] { return isShownByTheWindowManager (*notice); }));

    answerAlert ("OK");
    mayEnd = true;
    EXPECT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));
}

/** A chooser that saves, proposing "Proposal.wav", in front of a tool window. */
struct OpenSaveChooser : testing::Test
{
    // The checks are made here and not in a constructor, because ASSERT needs a function that
    // returns void. If one fails, GoogleTest skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE (bringToFront (slot.raise()));
        picker.chooseToSave ("Export", scratchFile ("Proposal.wav"), [this] (const juce::File& file) { saved = file; });
        chooser = dynamic_cast<juce::FileChooserDialogBox*> (openDialog());
        ASSERT_NE (chooser, nullptr);
        ASSERT_TRUE (bringToFront (*chooser));
    }

    ToolWindowSlot<Floating> slot;
    FilePicker picker;
    juce::File saved;
    juce::FileChooserDialogBox* chooser = nullptr;
};

TEST_F (OpenSaveChooser, OpensWithTheProposalSelectedSoThatATypedNameReplacesItAndReturnSaves)
{
    const auto* nameBox = dynamic_cast<const juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent());
    ASSERT_NE (nameBox, nullptr);
    // The whole name is selected, extension included, so typing "Take" replaces all of it and the
    // saved name gets its .wav back from the chooser.
    EXPECT_EQ (nameBox->getHighlightedText(), "Proposal.wav");

    typeAndReturn (*chooser, "Take");
    EXPECT_TRUE (runMessagesUntil ([&] { return saved != juce::File(); }));
    EXPECT_EQ (saved, scratchFile ("Take.wav"));

    // The box has the keys, and Escape still cancels.
    auto cancelled = false;
    // The same picker is used a second time, now with a callback for the cancelled case.
    picker.chooseToSave (
        "Export", scratchFile ("Proposal.wav"), [] (auto&) {}, [&] { cancelled = true; });
    auto& again = *dynamic_cast<juce::FileChooserDialogBox*> (openDialog());
    ASSERT_TRUE (bringToFront (again));
    runTool ("xdotool", { "key", "--window", idOfWindow (again), "Escape" });
    EXPECT_TRUE (runMessagesUntil ([&] { return cancelled; }));
}

TEST_F (OpenSaveChooser, TheNameBoxTakesTheKeysAgainAfterNewFolderHasMadeAFolder)
{
    auto& chooser = *this->chooser;

    // Clicked as the user would, which moves the keys to what is clicked.
    const auto buttons = descendantsOf<juce::TextButton> (chooser);
    const auto newFolder = std::ranges::find (buttons, juce::String ("New Folder"), &juce::Button::getButtonText);
    ASSERT_NE (newFolder, buttons.end());
    // The button's area is converted to the chooser's coordinates, which is what clickOn expects.
    clickOn (chooser, chooser.getLocalArea (*newFolder, (*newFolder)->getLocalBounds()).getCentre());
    ASSERT_TRUE (runMessagesUntil ([&] { return openAlert() != nullptr; }));
    auto* box = openAlert();
    // Keys typed before the field has the focus would be lost or land elsewhere.
    ASSERT_TRUE (runMessagesUntil ([&] { return box->getTextEditor ("Folder Name")->hasKeyboardFocus (false); }));
    typeAndReturn (*box, "Takes");
    ASSERT_TRUE (runMessagesUntil ([] { return scratchFile ("Takes").isDirectory() && openDialog() != nullptr; }));
    ASSERT_EQ (openDialog(), &chooser);

    EXPECT_TRUE (runMessagesUntil (
        [] { return dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()) != nullptr; }));
    typeAndReturn (chooser, "Take");
    EXPECT_TRUE (runMessagesUntil ([&] { return saved != juce::File(); }));
    // Take.wav lands beside the new folder and not in it, so making a folder does not move the
    // chooser into it.
    EXPECT_EQ (saved.getFullPathName(), scratchFile ("Take.wav").getFullPathName());

    // Only the address is compared, as the chooser may already be gone. It is closed here only if
    // it is still the open dialog.
    if (openDialog() == &chooser)
        chooser.exitModalState (0);
}

TEST (OpenChooser, TakesATypedNameAtOnceAndOpensItOnOneReturnWhetherNamedOrGivenByItsWholePath)
{
    ToolWindowSlot<Floating> slot;
    ASSERT_TRUE (bringToFront (slot.raise()));
    // The files lie in different folders. The first is reached by its bare name from where the
    // chooser starts, the second only by its whole path.
    const auto here = scratchFile ("Loops/Take.wav"), there = scratchFile ("Elsewhere/Other.wav");

    for (const auto& file : { here, there })
        ASSERT_TRUE (file.create().wasOk());

    FilePicker picker;
    juce::File opened;
    const auto onOpened = [&] (const juce::File& file) { opened = file; };
    const std::vector<std::pair<juce::String, std::function<void()>>> choosers {
        { "a file", [&] { picker.chooseToOpen ("Import", here.getParentDirectory(), "*.wav", onOpened); } },
        { "a file or a folder",
          [&] { picker.chooseFileOrFolder ("Open Reel", here.getParentDirectory(), "*.wav", onOpened); } },
    };

    for (const auto& [what, choose] : choosers)
    {
        for (const auto& [typed, expected] :
             { std::pair { juce::String ("Take.wav"), here }, { there.getFullPathName(), there } })
        {
            // Cleared in each round, or the file opened in the previous one would satisfy the wait
            // below at once.
            opened = juce::File();
            choose();
            auto& chooser = *dynamic_cast<juce::FileChooserDialogBox*> (openDialog());
            ASSERT_TRUE (bringToFront (chooser)) << what;
            EXPECT_NE (dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent()), nullptr)
                << what;

            typeAndReturn (chooser, typed);
            EXPECT_TRUE (runMessagesUntil ([&] { return opened != juce::File(); })) << what << ": " << typed;
            EXPECT_EQ (opened.getFullPathName(), expected.getFullPathName()) << what;

            if (openDialog() == &chooser)
                chooser.exitModalState (0);

            // Lets the closed chooser go before the same picker opens the next one.
            runPendingMessages();
        }
    }
}

TEST (ToolWindows, LeaveTheClicksToTheWindowBeneathWhileTheWindowManagerHasThemMinimised)
{
    ToolWindowSlot<Floating> slot;
    auto& window = slot.raise();
    juce::DocumentWindow beneath ("Beneath", juce::Colours::black, 0);
    // Reaches 50 pixels beyond the tool window on every side, so the tool window's centre is sure
    // to lie within it.
    beneath.setBounds (window.getBounds().expanded (50));
    beneath.addToDesktop();
    beneath.setVisible (true);
    settledBounds (window);

    const auto middle = window.getScreenBounds().getCentre();
    // JUCE answers no for a point at which another window of the program lies on top, so this
    // tells which of the two a click would reach.
    const auto beneathTakesClicks = [&] { return beneath.contains (beneath.getLocalPoint (nullptr, middle)); };
    EXPECT_FALSE (beneathTakesClicks());

    runTool ("xdotool", { "windowminimize", idOfWindow (window) });
    ASSERT_TRUE (runMessagesUntil ([&] { return window.isMinimised(); }));
    // Being minimised by the window manager is not enough for JUCE to leave the window out. This
    // call brings JUCE's view into line, and it must not restore the window while doing so.
    followMinimisedToolWindows();
    EXPECT_TRUE (beneathTakesClicks());
    EXPECT_TRUE (window.isMinimised()) << "and it stays minimised";

    runTool ("xdotool", { "windowactivate", idOfWindow (window) });
    ASSERT_TRUE (runMessagesUntil ([&] { return ! window.isMinimised(); }));
    // The same call works in the other direction and makes the restored window take its clicks
    // again.
    followMinimisedToolWindows();
    EXPECT_TRUE (window.isVisible());
    EXPECT_FALSE (beneathTakesClicks());
}

TEST (HelpPages, OpenAtTheTopOfWhatWasWritten)
{
    const auto write = [] (HelpPage& page)
    {
        page.appendHelpHeading ("Start here");
        page.appendHelpEntry ("REC", "Records.");

        for (int i = 0; i < 100; ++i)
            page.appendHelpParagraph ("More.");
    };

    HelpWindow window ("Help", write);
    const auto& page = *descendantsOf<HelpPage> (window).front();

    // Headings are put in capitals, entries are indented by two spaces with the text after the
    // name, and each part ends its own line.
    EXPECT_TRUE (page.getText().startsWith ("\nSTART HERE\n  REC   Records.\n  More.\n"));
    // A hundred paragraphs give the page something to scroll, and appending text tends to leave a
    // text view at its end. Position 0 shows that the page is taken back to the top.
    EXPECT_EQ (descendantsOf<juce::Viewport> (page).front()->getViewPositionY(), 0);
}

TEST (GlassPane, FindsTheControlBeneathAClickButNotThroughAKnobsValueBox)
{
    juce::Component editor, group, inner;
    juce::Slider knob (juce::Slider::RotaryVerticalDrag, juce::Slider::TextBoxBelow);
    MidiGlassPane pane;
    // Added before the others, so by the order of the children alone it would lie beneath them.
    // The last check still expects it on top.
    editor.addAndMakeVisible (pane);
    editor.addAndMakeVisible (group);
    editor.addAndMakeVisible (knob);
    group.addAndMakeVisible (inner);
    editor.setVisible (true);
    editor.setSize (100, 100);
    pane.setSize (100, 100);
    group.setBounds (50, 50, 20, 20);
    group.setComponentID ("DRIVE");
    // Fills the group but has no component ID. A click at 55, 55 hits this component, and the
    // expected answer is the group, the nearest parent with an ID.
    inner.setSize (20, 20);
    knob.setBounds (0, 50, 40, 50);
    knob.setComponentID ("TONE");

    const auto* valueBox = descendantsOf<juce::Label> (knob).at (0);
    const auto onValueBox = editor.getLocalArea (valueBox, valueBox->getLocalBounds()).getCentre().toFloat();

    // The four places are a nested control, an empty area, the knob's dial and the knob's value
    // box. The last gives null even though it lies within the knob's bounds.
    for (const auto& [place, expected] : { std::pair { juce::Point { 55.0f, 55.0f }, &group },
                                           std::pair { juce::Point { 5.0f, 5.0f }, (juce::Component*) nullptr },
                                           std::pair { juce::Point { 20.0f, 55.0f }, (juce::Component*) &knob },
                                           std::pair { onValueBox, (juce::Component*) nullptr } })
        EXPECT_EQ (pane.findControlAt (mouseEventOn (pane, place, {})), expected) << place.toString();

    // Looking beneath the pane must leave it in place, so that it still receives the next click.
    EXPECT_EQ (editor.getComponentAt (55, 55), &pane);
}

TEST (TypingKeys, PlayAnOctaveAndAHalfInEitherCase)
{
    const auto noteOf = [] (int key, int octave)
    { return noteForTypingKey (juce::KeyPress (key, {}, (juce::juce_wchar) key), octave); };

    // The a key gives 12 * (octave + 1), so 60 in octave 4 and 12 in octave 0. The k key lies an
    // octave higher, hence 24 in octave 0, and the apostrophe lies 17 semitones up: 108 + 17 = 125
    // in octave 8.
    EXPECT_EQ (noteOf ('a', 4), 60);
    EXPECT_EQ (noteOf ('W', 4), 61);
    EXPECT_EQ (noteOf ('k', 0), 24);
    EXPECT_EQ (noteOf (':', 4), 76);
    EXPECT_EQ (noteOf ('\'', 8), 125);
    EXPECT_EQ (noteOf ('z', 4), std::nullopt);
    EXPECT_EQ (noteForTypingKey (juce::KeyPress (juce::KeyPress::F1Key), 4), std::nullopt);
}

TEST (TypingKeys, AChordHeldAsTheFocusArrivesIsPlayedWholeAndOnce)
{
    ViewState view;
    view.typingOctave = 3;
    juce::MidiKeyboardState notes;
    std::set<int> down { 48, 52, 55 };
    // The function stands for the state of the physical keys. It reads the set by reference, so
    // erasing a note from the set lifts its key.
    TypingKeyboard typing (view, notes, [&] (int note, int) { return down.contains (note); });
    const auto sounding = [&]
    {
        std::set<int> on;

        for (int note = 0; note < 128; ++note)
            if (notes.isNoteOn (typingChannel, note))
                on.insert (note);

        return on;
    };

    EXPECT_TRUE (typing.pickUpHeldKeys());
    EXPECT_EQ (sounding(), down);
    // The same keys are still down, but their notes are sounding already, so there is nothing new
    // to pick up.
    EXPECT_FALSE (typing.pickUpHeldKeys());

    // The one key that repeats reaches the window, and plays nothing more.
    EXPECT_TRUE (typing.keyPressed (juce::KeyPress ('g', {}, 'g')));
    // In octave 3 the g key is note 48 + 7 = 55, which is already part of the chord. The key press
    // is still reported as handled.
    EXPECT_EQ (sounding(), down);

    // Lifting a key changes nothing by itself. The note ends when releaseLiftedKeys compares the
    // sounding notes with the keys that are still down.
    down.erase (52);
    typing.releaseLiftedKeys();
    EXPECT_EQ (sounding(), (std::set { 48, 55 }));
}

TEST (OnScreen, IsAControlVisibleAllTheWayUpToAWindowThatIsNotMinimised)
{
    juce::Component window, panel, control;
    window.setBounds (0, 0, 60, 40);
    // The panel and the control have no size, so visibility here is a matter of flags and parents
    // and not of area.
    window.addAndMakeVisible (panel);
    panel.addAndMakeVisible (control);

    window.setVisible (true);
    // Every part is visible, but the window is not on the desktop yet, so nothing can be seen.
    EXPECT_FALSE (isOnScreen (control));

    window.addToDesktop (0);
    EXPECT_TRUE (isOnScreen (control));

    panel.setVisible (false);
    EXPECT_FALSE (isOnScreen (control));
    panel.setVisible (true);

    // Sets the state that the program has on record, with no window manager involved, so the
    // answer changes at once in both directions.
    setKnownMinimised (window, true);
    EXPECT_FALSE (isOnScreen (control));
    setKnownMinimised (window, false);
    EXPECT_TRUE (isOnScreen (control));

    window.setVisible (false);
    EXPECT_FALSE (isOnScreen (control));
}
} // namespace corvan::test
