/*
 * Puts the loop bench's window through opening, closing, changing its look and using its menus,
 * and checks window, host and loop after a step. The BenchWindow fixture opens the primary bench
 * with a file side whose saves the tests control, through a counter and a held callback that both
 * live in the fixture. Closing, minimising and alerts take effect through the message loop, so
 * messages are run, or a condition waited for, before such a result is read. A window that should
 * be deleted is watched through a SafePointer, which turns null when the component goes.
 */
#include "appearance/skins/FactorySkins.h"
#include "harness/DesktopTools.h"
#include "harness/EveryLook.h"
#include "harness/Legibility.h"
#include "loopbench/FaceDesk.h"
#include "loopbench/window/LoopBenchWindow.h"

namespace corvan::test
{
namespace
{
/** A file side whose save of the loop fails, as on a full disk, or holds its answer for the test to give. */
struct FailingSave : BenchFileActions
{
    FailingSave (int& saves, std::function<void (bool)>& held) : attempts (saves), answer (held) {}

    void showExportMenu (juce::Component&) override {}
    void showLoopBinMenu (juce::Component&) override {}
    void printToTape() override {}
    void loadLoopFile (const juce::File&) override {}
    void chooseImportFile() override {}
    void showHelp() override {}
    juce::String getLoopBinCaption() const override { return "Kept"; }

    void saveLoopForClose (std::function<void (bool)> done) override
    {
        // The first attempt is answered at once with false. From the second on nothing is answered
        // here: the callback is parked in the fixture, and the close stays undecided until the
        // test calls it.
        if (++attempts == 1)
            return done (false);

        answer = std::move (done);
    }

    // Both refer to members of the fixture, because the window's side owns this object through a
    // unique_ptr, while the test goes on reading the count and the callback after the window has
    // closed.
    int& attempts;
    std::function<void (bool)>& answer;
};

struct BenchWindow : FaceDesk
{
    // The body of a destructor runs before the members are destroyed, so the windows are closed
    // while saves and heldAnswer, which their file side refers to, still exist.
    ~BenchWindow() override { closeAllToolWindows(); }

    // The reference is good until the window closes. A test that closes it must not use the
    // reference afterwards, and calls this again for the next window.
    LoopBenchWindow& open()
    {
        auto* window = showPrimaryLoopBench (machine.processor, [this] (const BenchFileContext&)
                                             { return std::make_unique<FailingSave> (saves, heldAnswer); });
        runPendingMessages();
        return *window;
    }

    int saves = 0;
    std::function<void (bool)> heldAnswer;
};

TEST_F (BenchWindow, AFailedSaveKeepsTheWindowAndItsLoop)
{
    auto& window = open();
    juce::Component::SafePointer<LoopBenchWindow> safe (&window);
    EXPECT_FALSE (window.holdsUnsavedWork());

    // An empty bench has nothing to lose, and it is the loaded loop that turns holdsUnsavedWork()
    // true.
    loadTone (primary, 1.0);
    EXPECT_TRUE (window.holdsUnsavedWork());

    // The save answers false, so the close is given up: the window stays and the loop is still on
    // the host. The count of one shows that the save was asked for and not repeated.
    window.answerClose (LoopBenchWindow::CloseAnswer::saveAndClose);
    runPendingMessages();
    EXPECT_EQ (saves, 1);
    ASSERT_NE (safe, nullptr);
    EXPECT_TRUE (primary.state.hasLoop());

    // This answer minimises the window and leaves the bench enabled. The desktop may take a while
    // to minimise it, so the test waits for the state instead of running the pending messages
    // once.
    window.answerClose (LoopBenchWindow::CloseAnswer::keepRunning);
    EXPECT_TRUE (runMessagesUntil ([&window] { return window.isMinimised(); }));
    EXPECT_TRUE (primary.isEnabled());

    // Discarding needs no answer from the file side: the window is deleted and its host disabled,
    // although the loop was not saved.
    window.answerClose (LoopBenchWindow::CloseAnswer::discardAndClose);
    runPendingMessages();
    EXPECT_EQ (safe, nullptr);
    EXPECT_FALSE (primary.isEnabled());
}

TEST_F (BenchWindow, ASavedLoopClosesTheWindowOnlyOnceTheSaveHasAnswered)
{
    auto& window = open();
    juce::Component::SafePointer<LoopBenchWindow> safe (&window);
    loadTone (primary, 1.0);

    // The first save fails, and the second waits for its name.
    window.answerClose (LoopBenchWindow::CloseAnswer::saveAndClose);
    // This is attempt two, so FailingSave keeps the callback. The window must still be there after
    // the messages have run, since the save has not yet said how it went.
    window.answerClose (LoopBenchWindow::CloseAnswer::saveAndClose);
    runPendingMessages();
    ASSERT_NE (safe, nullptr);
    // Asserted before the call below, because calling an empty std::function throws.
    ASSERT_TRUE (heldAnswer != nullptr);

    // Answers from outside the save call, as a dialog would once the user has typed a name. With
    // true the postponed close goes ahead.
    heldAnswer (true);
    runPendingMessages();
    EXPECT_EQ (safe, nullptr);
    EXPECT_FALSE (primary.isEnabled());
}

TEST_F (BenchWindow, OpensAgainAsANewBenchIsHeard)
{
    struct Seen
    {
        // The order matters, since seenOn fills the struct by position. The key is what the face's
        // button shows and tapeMonitor is what the host does, so a face and a host that disagree
        // are noticed.
        bool key, tapeMonitor, inputMonitor, click;
        juce::String outputLine;

        // Compares the members one by one, so a single check below covers the four switches and
        // the output caption.
        bool operator== (const Seen&) const = default;
    };

    const auto seenOn = [this] (LoopBenchWindow& window)
    {
        const auto& face = *window.getFace();
        return Seen { face.transport.tapeMonitor.getToggleState(), primary.tapeMonitor, primary.inputMonitor,
                      primary.click.isOn(), face.routing.outputLabel.getText() };
    };

    // These are copied values, so they can still be compared after the window they were read from
    // has gone.
    const auto asNew = seenOn (open());
    EXPECT_TRUE (asNew.tapeMonitor);
    EXPECT_EQ (asNew.outputLine, "Master   (not routed)");

    // Closed once with a loop that was thrown away, and once empty from its close button.
    for (const auto discarded : { true, false })
    {
        // On the first pass this returns the window that asNew has already opened, and on the
        // second the one reopened at the end of the first.
        auto& window = open();
        juce::Component::SafePointer<LoopBenchWindow> safe (&window);
        // Set on the host, which outlives the window. The close or the next opening therefore has
        // to put them back to what asNew recorded.
        primary.inputMonitor = true;
        primary.click.setOn (true);

        if (discarded)
        {
            loadTone (primary, 1.0);
            window.answerClose (LoopBenchWindow::CloseAnswer::discardAndClose);
        }
        else
        {
            // On this pass the bench holds no loop, since the first pass discarded it, so the
            // close button needs no answer before the window goes.
            window.closeButtonPressed();
        }

        EXPECT_TRUE (runMessagesUntil ([&safe] { return safe == nullptr; }));
        EXPECT_TRUE (seenOn (open()) == asNew) << (discarded ? "after Discard & Close" : "after the close button");
    }

    // A loop recorded on the reopened bench reaches the main output.
    primary.state.loopLength = (int) rate;
    // The loop is one second long, as its length is rate samples. The 1.2 seconds of input that
    // follow fill it with 0.2 seconds to spare before playback starts.
    primary.state.command (LoopTransport::record);
    play (1.2, sine (440.0, 1.2, rate));
    primary.state.command (LoopTransport::play);
    EXPECT_GT (amplitudeAt (play (0.5), 440.0, rate), 0.1);
}

TEST_F (BenchWindow, KeepsFourToThreeAndTheFaceCentred)
{
    auto& window = open();
    const auto& limits = *window.getConstrainer();
    // The smallest size has the same shape as the fixed ratio: 760 / 570 = 4 / 3.
    EXPECT_NEAR (limits.getFixedAspectRatio(), 4.0 / 3.0, 1.0e-6);
    EXPECT_EQ (limits.getMinimumWidth(), 760);
    EXPECT_EQ (limits.getMinimumHeight(), 570);

    // Wider than 4:3, the face keeps its shape with bars at the sides.
    auto& scaler = *window.getContentComponent();
    // The height is what limits the face here: 600 * 4 / 3 = 800 wide, which leaves a bar of 100
    // on either side of the 1000. A pixel of tolerance covers rounding.
    scaler.setSize (1000, 600);
    const auto area = window.getFace()->getBoundsInParent().toFloat();
    EXPECT_NEAR (area.getHeight(), 600.0f, 1.0f);
    EXPECT_NEAR (area.getWidth(), 800.0f, 1.0f);
    EXPECT_NEAR (area.getCentreX(), 500.0f, 1.0f);
    EXPECT_NEAR (area.getCentreY(), 300.0f, 1.0f);
}

TEST_F (BenchWindow, ANewLookReplacesTheFaceAfterTheOldOneHasGone)
{
    // Set before the window opens, so that its face finds track 2 as a source and mutes the track.
    primary.sources = BenchSources { Source { Source::Kind::trackForBench, 2 }.toCode() };
    auto& window = open();
    loadTone (primary, 1.0);
    juce::Component::SafePointer<LoopBenchComponent> before (window.getFace());
    EXPECT_TRUE (machine.parameters.track (2).mute.isOn());

    // Replaces the face within the call, as the checks below run no messages in between. The loop
    // belongs to the host and so survives the change.
    window.interfaceChanged();

    // Had the new face muted the track first, the old one would have unmuted it on its way out.
    EXPECT_EQ (before, nullptr);
    EXPECT_NE (window.getFace(), nullptr);
    EXPECT_TRUE (machine.parameters.track (2).mute.isOn());
    EXPECT_TRUE (primary.state.hasLoop());
}

TEST_F (BenchWindow, TheLoopKeepsItsNameThroughANewLookAndLosesItWithTheWindow)
{
    // Asks the window for its face on each call, because interfaceChanged() puts a new one in
    // place and a kept reference to the button would dangle.
    const auto keyOf = [] (LoopBenchWindow& window) { return window.getFace()->tools.loopBin.getButtonText(); };
    auto* window = showPrimaryLoopBench (machine.processor);
    runPendingMessages();
    EXPECT_EQ (keyOf (*window), "LOOP BIN");

    loadTone (primary, 1.0);
    // The empty callback means that nobody waits for the outcome. The save asks for a name in an
    // alert, which the test fills in and answers.
    window->getFace()->saveLoopForClose ({});
    ASSERT_NE (openAlert(), nullptr);
    openAlert()->getTextEditor ("name")->setText ("Beat 1");
    answerAlert ("Save");
    EXPECT_TRUE (runMessagesUntil ([&] { return keyOf (*window) == "Beat 1"; }));

    window->interfaceChanged();
    EXPECT_EQ (keyOf (*window), "Beat 1");

    // From here until the next assignment the window pointer is stale. The reopened window shows
    // the plain caption again, so the name goes with the window and not with the host.
    closeAllToolWindows();
    runPendingMessages();
    window = showPrimaryLoopBench (machine.processor);
    runPendingMessages();
    EXPECT_EQ (keyOf (*window), "LOOP BIN");
}

TEST_F (BenchWindow, TakesTheMinimalThemesBenchColoursAndKeepsItsOwnCaptions)
{
    ModernLookAndFeel minimal;
    auto& theme = minimal.palette;
    theme = ThemePalette::builtIn (true);
    theme.cBg = juce::Colours::navy;
    theme.cRed = juce::Colours::orange;
    theme.cSolo = juce::Colours::pink;
    // Made the default before the window opens, so that the window can take its colours from it.
    // The changed background, red and solo colours tell which of them are taken over.
    juce::LookAndFeel::setDefaultLookAndFeel (&minimal);

    auto& window = open();
    const auto* own = dynamic_cast<ModernLookAndFeel*> (&window.getLookAndFeel());
    ASSERT_NE (own, nullptr);
    EXPECT_NE (own, &minimal);
    EXPECT_EQ (own->palette.cBg, juce::Colours::navy);
    EXPECT_EQ (own->palette.cRed, juce::Colours::orange);
    EXPECT_TRUE (own->palette.isDark);
    // Compared with a freshly made look: the pink of the theme must not reach the bench, unlike
    // the navy background and the orange.
    EXPECT_EQ (own->palette.cSolo, ModernLookAndFeel().palette.cSolo);

    // The look is a local object, so the windows go first and the default is reset before it is
    // destroyed. Otherwise JUCE would be left with a pointer to a dead look.
    closeAllToolWindows();
    runPendingMessages();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

TEST_F (BenchWindow, TheExportMenusHeadingAndItemsReadInEverySkinAndTheme)
{
    installFactorySkins();
    Looks looks;
    // In the order of the menu's children, heading first, because the check below pairs them by
    // index. The number of texts also serves to recognise the menu.
    const std::array texts { "Bounce this loop", "Print onto a tape track...", "Export audio file (WAV)...",
                             "Export loop file (.xml)..." };

    for (const auto* name : everyLook)
    {
        useLook (name, looks);
        auto* window = showPrimaryLoopBench (machine.processor);
        runPendingMessages();
        ASSERT_NE (window, nullptr);

        ASSERT_TRUE (bringToFront (*window));
        loadTone (primary, 1.0);

        // The menu is a window of its own, which the framework names so. It goes as soon as the program seems to
        // have lost the focus, so it is photographed once it is there, and asked for again while it is not.
        juce::Image image;
        std::vector<juce::Rectangle<int>> items;
        // Zero lets the first pass click at once, as the counter is normally well past 500 ms by
        // then. Later clicks are at least half a second apart, which gives the menu time to
        // appear.
        auto askedMs = 0.0;
        ASSERT_TRUE (runMessagesUntil (
            [&]
            {
                for (int index = 0; index < juce::Desktop::getInstance().getNumComponents(); ++index)
                    if (auto* menu = juce::Desktop::getInstance().getComponent (index);
                        menu->getName() == "menu" && menu->getNumChildComponents() == (int) texts.size())
                    {
                        // Picture and item bounds are taken in the same pass, since the menu may
                        // be gone by the next one. Both are measured from the menu's top left
                        // corner, so the bounds fit the picture as they are.
                        image = menu->createComponentSnapshot (menu->getLocalBounds());

                        for (const auto* item : menu->getChildren())
                            items.push_back (item->getBoundsInParent());

                        return true;
                    }

                if (const auto now = juce::Time::getMillisecondCounterHiRes(); now > askedMs + 500.0)
                {
                    askedMs = now;
                    click (window->getFace()->tools.exportLoop);
                }

                return false;
            }))
            << name;

        // Its heading, then its items, each a component of its own.
        for (size_t item = 0; item < texts.size(); ++item)
            EXPECT_GE (legibilityIn (image, items[item]), 4.5) << name << ": " << texts[item];

        // A menu left open would match the search in the next look's first pass, and the old look
        // would then be measured under the new name.
        juce::PopupMenu::dismissAllActiveMenus();
        closeAllToolWindows();
        runPendingMessages();
    }

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

TEST_F (BenchWindow, AFaceAtRestDrawsNothing)
{
    auto& window = open();
    PaintCounter counter (*window.getFace());
    // Nothing is playing or changing, so a timer or meter that repaints without need would show up
    // as a count above zero.
    EXPECT_EQ (counter.paintsAtRest(), 0);
}

TEST_F (BenchWindow, TheToolsCommandTogglesTheOneWindowAndExtraBenchesOpenTheirOwn)
{
    // With no window open the command opens one. The show call that follows returns that window,
    // and later toggles minimise and restore it instead of closing it.
    togglePrimaryLoopBench (machine.processor);
    runPendingMessages();
    auto& window = *showPrimaryLoopBench (machine.processor);
    ASSERT_TRUE (bringToFront (window));

    togglePrimaryLoopBench (machine.processor);
    EXPECT_TRUE (runMessagesUntil ([&window] { return window.isMinimised(); }));
    togglePrimaryLoopBench (machine.processor);
    EXPECT_TRUE (runMessagesUntil ([&window] { return ! window.isMinimised(); }));
    EXPECT_EQ (showPrimaryLoopBench (machine.processor), &window);

    // The window's own file side opens the help page.
    click (window.getFace()->tools.help);
    auto helpPages = 0;
    // The bool counts as 0 or 1, so the sum is the number of windows with that title.
    forEachToolWindow ([&helpPages] (ToolWindow& shown) { helpPages += shown.getName().contains ("How it works"); });
    EXPECT_EQ (helpPages, 1);

    auto* extra = addLoopBench (machine.processor);
    ASSERT_NE (extra, nullptr);
    EXPECT_NE (&extra->getHost(), &primary);
    EXPECT_TRUE (extra->getHost().isEnabled());

    // Eight more join the extra bench opened above, which makes nine. The tenth request returns
    // null and explains itself in an alert.
    for (auto more = 1; more < 9; ++more)
        ASSERT_NE (addLoopBench (machine.processor), nullptr);

    EXPECT_EQ (addLoopBench (machine.processor), nullptr);
    ASSERT_NE (openAlert(), nullptr);
    EXPECT_EQ (openAlert()->getProperties()["bodyText"].toString(),
               "You've reached the maximum of 9 additional tape loop benches.");
}
} // namespace
} // namespace corvan::test
