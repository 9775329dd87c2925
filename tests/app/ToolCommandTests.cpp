/*
 * Runs the editor's commands as a user would and checks which tool windows, panels and questions
 * come of them. Most tests give a command, let the fixture's settle() deliver the messages and
 * finish the jobs, then look for the result among the open tool windows or the editor's
 * descendants. The tests about position and minimising go through the real window manager with
 * xdotool and wmctrl, so they wait for its news before they compare bounds. The last ones follow
 * audio in and out: dropped files onto the tape, and a live mix into a file.
 */
#include "app/Studio.h"
#include "app/shell/MainWindow.h"
#include "appearance/designer/SkinEditorWindow.h"
#include "appearance/designer/ThemeEditorWindow.h"
#include "appearance/skins/FactorySkins.h"
#include "appearance/skins/SkinManager.h"
#include "console/PerformanceWindow.h"
#include "console/mixer/FullMixerWindow.h"
#include "harness/DesktopTools.h"
#include "harness/Legibility.h"
#include "harness/ScratchHome.h"
#include "loopbench/face/BenchPalette.h"
#include "loopbench/window/LoopBenchWindow.h"
#include "platform/WindowEvents.h"
#include "settings/midimap/MidiMapWindow.h"
#include "settings/punch/PunchWindow.h"
#include "settings/typing/MusicalTypingWindow.h"
#include "support/AudioFiles.h"
#include "support/Cancelling.h"
#include "support/SharedTimer.h"
#include "tools/locators/LocatorsWindow.h"
#include "tools/overview/WaveformOverviewWindow.h"
#include "tools/splice/CollageWindow.h"
#include "tools/transfer/ExportPanel.h"
#include "tools/transfer/ImportPanel.h"

namespace corvan::test
{
namespace
{
using ToolCommands = Studio;

/** How many tool windows of that kind are open. */
template <typename Window>
int windowsOfKind()
{
    auto count = 0;
    // The cast gives a bool that is added as 0 or 1, so windows of a class derived from Window
    // count too.
    forEachToolWindow ([&count] (ToolWindow& window) { count += dynamic_cast<Window*> (&window) != nullptr; });
    return count;
}

/** The open tool window of that kind, or nullptr. */
template <typename Window>
ToolWindow* windowOfKind()
{
    ToolWindow* found = nullptr;
    // The walk does not stop at a match: a later window of the kind replaces an earlier one, and
    // one of another kind leaves the find as it is.
    forEachToolWindow ([&found] (ToolWindow& window) { found = dynamic_cast<Window*> (&window) ? &window : found; });
    return found;
}

// Nothing in the loop closes a window, so each command is also tried with the windows of the rows
// before it open.
TEST_F (ToolCommands, EachSingleWindowIsOpenedOnceByItsOwnCommand)
{
    // Each command is paired with the count for its own window class, so a command that opened the
    // wrong window would leave its count at 0.
    const std::pair<int, int (*)()> windows[] {
        { command::fullMixer, windowsOfKind<FullMixerWindow> },
        { command::spliceBench, windowsOfKind<CollageWindow> },
        { command::loopBench, windowsOfKind<LoopBenchWindow> },
        { command::allWaveforms, windowsOfKind<WaveformOverviewWindow> },
        { command::midiMap, windowsOfKind<MidiMapWindow> },
        { command::locators, windowsOfKind<LocatorsWindow> },
        { command::musicalKeyboard, windowsOfKind<MusicalTypingWindow> },
        { command::performanceMonitor, windowsOfKind<PerformanceWindow> },
        { command::punchSettings, windowsOfKind<PunchWindow> },
        { command::skinEditor, windowsOfKind<SkinEditorWindow> },
        { themeMenu::editColours, windowsOfKind<ThemeEditorWindow> },
    };

    for (const auto& [id, count] : windows)
    {
        // Both runs come before settle(), so the second arrives while messages of the first may
        // still be waiting. A command that made a window each time would give a count of 2.
        for (int time = 0; time < 2; ++time)
            commands.run (id);

        settle();
        EXPECT_EQ (count(), 1) << id;
    }

    // Its colours would be hidden behind the CRT palette.
    auto& themes = services.getThemes();
    // The theme editor is still open from the last row of the table, so this also shows that the
    // command leaves wireframe mode when it has no new window to make.
    themes.setWireframeMode (true);
    commands.run (themeMenu::editColours);
    EXPECT_FALSE (themes.isWireframeMode());
    EXPECT_EQ (windowsOfKind<ThemeEditorWindow>(), 1);
}

/** As the user drags a window by its title bar: the window manager puts the frame where it is told, which is worked
    out from where the window first settled. A request that comes while the window manager is still busy framing the
    window may be lost, so it is repeated. Where the window is kept then, or nothing if it never got there.
*/
std::optional<juce::Rectangle<int>> dragByTitleBar (const juce::Component::SafePointer<ToolWindow>& window,
                                                    const std::function<juce::Point<int> (juce::Rectangle<int>)>& place)
{
    // The order matters: the frame's size is read without a check, so the window must be on the
    // desktop and framed by then. Waiting for its bounds to settle comes first for that reason.
    const auto first = settledBounds (*window);
    const auto frame = *window->getPeer()->getFrameSizeIfPresent();
    const auto to = place (first);
    // The tool places the outer corner of the frame, but the component's bounds begin inside it.
    // With a frame 4 wide at the left and 24 high at the top, a move to (100, 50) leaves the
    // bounds at (104, 74); the size stays the same.
    const auto kept = first.withPosition (to + juce::Point (frame.getLeft(), frame.getTop()));
    // This is itself the condition of the wait below, so each time it is tried it sends the move
    // again and gives the window manager up to half a second to carry it out.
    const auto hasMoved = [&]
    {
        runTool ("xdotool", { "windowmove", idOfWindow (*window), juce::String (to.x), juce::String (to.y) });
        return runMessagesUntil ([&] { return window->getBounds() == kept; }, std::chrono::milliseconds (500));
    };

    return runMessagesUntil (hasMoved) ? std::optional (kept) : std::nullopt;
}

// Each window is dragged once, then closed and opened three times. If closing or opening were
// wrong by the size of the frame, the error would show at once, and one that only builds up would
// show by the fourth opening.
TEST_F (ToolCommands, EachWindowReopensExactlyWhereItWasClosed)
{
    using Window = juce::Component::SafePointer<ToolWindow>;

    // As the program does, or the framework may leave the window manager's news of a window unread.
    SharedTimer queuedEvents { readQueuedWindowEvents };
    // The timer has to live as long as the test, since the waits below depend on the news it
    // reads.
    queuedEvents.start (100);

    const std::pair<int, ToolWindow* (*) ()> windows[] {
        { command::locators, windowOfKind<LocatorsWindow> },
        { command::fullMixer, windowOfKind<FullMixerWindow> },
        { command::loopBench, windowOfKind<LoopBenchWindow> },
        { command::spliceBench, windowOfKind<CollageWindow> },
        { command::midiMap, windowOfKind<MidiMapWindow> },
        { command::allWaveforms, windowOfKind<WaveformOverviewWindow> },
        { command::musicalKeyboard, windowOfKind<MusicalTypingWindow> },
        { command::punchSettings, windowOfKind<PunchWindow> },
    };

    // Asks the window manager to close the window, as its title bar button would, then waits until
    // the window is deleted. Without that wait the next command could find the old window instead
    // of opening a new one.
    const auto closeByTitleBar = [] (Window& window)
    {
        runTool ("wmctrl", { "-i", "-c", idOfWindow (*window) });
        EXPECT_TRUE (runMessagesUntil ([&] { return window == nullptr; }));
    };

    for (const auto& [id, find] : windows)
    {
        commands.run (id);
        // No settle() comes between the command and the search, so the window has to exist by the
        // time the command returns.
        Window window (find());
        ASSERT_NE (window, nullptr) << id;
        const auto moved =
            dragByTitleBar (window, [] (auto first) { return first.getPosition() - juce::Point (37, 29); });
        ASSERT_TRUE (moved.has_value()) << id;
        const auto kept = *moved;

        for (int opening = 2; opening <= 4; ++opening)
        {
            closeByTitleBar (window);
            commands.run (id);
            window = find();
            ASSERT_NE (window, nullptr) << id;
            // This wait ends the moment the bounds match, which may be before the window manager
            // has finished with the window. The bounds are therefore compared once more after they
            // settle, to catch a late shift.
            ASSERT_TRUE (runMessagesUntil ([&] { return window->getBounds() == kept; }))
                << id << ", opening " << opening << " at " << window->getBounds().toString();
            settledBounds (*window);
            EXPECT_EQ (window->getBounds(), kept) << id << ", opening " << opening;
        }

        closeByTitleBar (window);
    }
}

TEST_F (ToolCommands, EveryToolWindowStaysWhereItWasWhileTheMainWindowIsMinimisedAndRestored)
{
    using Window = juce::Component::SafePointer<ToolWindow>;

    // Gives the main window something of a fixed size to hold. The fixture's own editor is not put
    // into it and goes on serving the commands.
    struct Blank : juce::AudioProcessorEditor
    {
        explicit Blank (juce::AudioProcessor& owner) : AudioProcessorEditor (owner) { setSize (800, 600); }
    };

    // Reads the window manager's news while the test runs, as in the test above.
    SharedTimer queuedEvents { readQueuedWindowEvents };
    queuedEvents.start (100);
    MainWindow main ("Main", std::make_unique<Blank> (processor));
    settledBounds (main);

    const std::pair<int, ToolWindow* (*) ()> windows[] {
        { command::fullMixer, windowOfKind<FullMixerWindow> },
        { command::loopBench, windowOfKind<LoopBenchWindow> },
        { command::spliceBench, windowOfKind<CollageWindow> },
        { command::locators, windowOfKind<LocatorsWindow> },
        { command::midiMap, windowOfKind<MidiMapWindow> },
        { command::allWaveforms, windowOfKind<WaveformOverviewWindow> },
        { command::musicalKeyboard, windowOfKind<MusicalTypingWindow> },
        { command::punchSettings, windowOfKind<PunchWindow> },
    };

    // Each is dragged by its title bar to a place of its own, where the window manager puts its frame.
    std::vector<std::pair<Window, juce::Rectangle<int>>> placed;

    for (const auto& [id, find] : windows)
    {
        commands.run (id);
        Window window (find());
        ASSERT_NE (window, nullptr) << id;
        // The number of windows placed so far gives each its own spot from the display's corner:
        // the first goes to (40, 30), the fourth to (40 + 210, 30 + 75) = (250, 105). Two windows
        // that swapped places would be noticed.
        const auto step = (int) placed.size();
        const auto kept =
            dragByTitleBar (window, [step] (auto)
                            { return mainDisplayArea().getTopLeft() + juce::Point (40 + 70 * step, 30 + 25 * step); });
        ASSERT_TRUE (kept.has_value()) << id;
        placed.emplace_back (window, *kept);
    }

    // Follows each safe pointer without a check, so it may be used only while the placed windows
    // are all open.
    const auto all = [&] (auto&& holds)
    { return std::ranges::all_of (placed, [&] (auto& p) { return holds (*p.first); }); };

    // The second round starts from where the first restore left the windows, so a shift that a
    // single round might hide has another chance to show.
    for (int time = 1; time <= 2; ++time)
    {
        runTool ("xdotool", { "windowminimize", idOfWindow (main) });
        // A window counts as gone whether it was minimised itself or just hidden. The wait after
        // the restore asks for the exact opposite, visible and not minimised, so no state
        // satisfies both.
        ASSERT_TRUE (
            runMessagesUntil ([&] { return all ([] (ToolWindow& w) { return w.isMinimised() || ! w.isVisible(); }); }))
            << time;

        runTool ("xdotool", { "windowactivate", idOfWindow (main) });
        ASSERT_TRUE (
            runMessagesUntil ([&] { return all ([] (ToolWindow& w) { return w.isVisible() && ! w.isMinimised(); }); }))
            << time;

        for (const auto& [window, place] : placed)
            EXPECT_EQ (settledBounds (*window).toString(), place.toString()) << window->getName() << ", time " << time;
    }

    // And the next opening is where each was.
    for (size_t i = 0; i < placed.size(); ++i)
    {
        // The two lists share their order, because the loop above adds one entry for each row or
        // ends the test. The names refer to the stored pair, so the pointer turns null on closing
        // and then takes the new window.
        auto& [window, place] = placed[i];
        runTool ("wmctrl", { "-i", "-c", idOfWindow (*window) });
        ASSERT_TRUE (runMessagesUntil ([&] { return window == nullptr; }));
        commands.run (windows[i].first);
        window = windows[i].second();
        ASSERT_NE (window, nullptr);
        EXPECT_EQ (settledBounds (*window).toString(), place.toString()) << window->getName() << ", opened again";
        window->closeToolWindow();
    }
}

TEST_F (ToolCommands, ABenchsQuestionWaitsOutOfSightWhileTheBenchIsMinimisedAndGoesOnWithTheLatestCommand)
{
    struct Blank : juce::AudioProcessorEditor
    {
        explicit Blank (juce::AudioProcessor& owner) : AudioProcessorEditor (owner) { setSize (800, 600); }
    };

    MainWindow main ("Main", std::make_unique<Blank> (processor));
    settledBounds (main);
    // The fixture's reel is the one to come back to after each case. The other is only created
    // here, and it becomes the open reel only if its command really goes on.
    const auto song = session.getReelFolder();
    const auto other = makeReel ("Other");

    const auto tone = sine (440.0, 0.5, sampleRate);
    juce::AudioBuffer<float> audio (1, (int) tone.size());
    audio.copyFrom (0, 0, tone.data(), audio.getNumSamples());
    const auto question = "Close Tape Loop Bench";
    // Set only when the request to quit is granted, so it tells a quit that went ahead from one
    // still waiting for the answer.
    auto mayQuit = false;
    juce::Component::SafePointer<LoopBenchWindow> bench;

    // Three of these names are also the outcomes worked out at the end of a case, which lets the
    // table below name the expected outcome in the same words.
    const std::map<juce::String, std::function<void()>> commandsByName {
        { "EJECT", [&] { commands.run (command::ejectReel); } },
        { "Quit", [&] { commands.requestQuit ([&] { mayQuit = true; }); } },
        { "Open Reel", [&] { commands.openReel (other); } },
        // It neither closes the bench without its question, nor takes the waiting command's place.
        { "Tape Loop Bench", [&] { commands.run (command::loopBench); } },
    };

    // The first command raises the question, the second is given while it is out of sight, and the
    // last names the one that runs after the answer. An empty second means none. In the table a
    // later Quit or Open Reel takes over from a waiting EJECT, but a waiting Quit keeps its place
    // whatever follows.
    struct Case
    {
        const char *first, *second, *goesOn;
    };

    // The user minimises the whole program, which takes the bench and its question out of sight, then gives another
    // command, or none and brings the program back.
    const Case cases[] {
        { "EJECT", "", "EJECT" },
        { "EJECT", "EJECT", "EJECT" },
        { "EJECT", "Quit", "Quit" },
        { "Quit", "EJECT", "Quit" },
        { "Quit", "Open Reel", "Quit" },
        { "EJECT", "Open Reel", "Open Reel" },
        { "EJECT", "Tape Loop Bench", "EJECT" },
    };

    for (const auto& [first, second, goesOn] : cases)
    {
        const auto what = juce::String (first) + " then " + (*second ? second : "nothing");

        // The answer at the end of a case closes the bench, so each case begins with a new one and
        // loads the tone again. The loop is what would be lost by closing.
        bench = showPrimaryLoopBench (processor);
        bench->getHost().loadAudio (audio, audio.getNumSamples(), false);
        juce::Component::SafePointer<juce::Component> shown;

        // The window manager may let a minimise pass while the question is still taking the focus, so it is repeated;
        // and it may keep a question in sight without its minimised window: the bench is then kept running, and the
        // question asked again, so that the question is really out of sight.
        const auto isAway = [&]
        {
            if (bench != nullptr && ! bench->isMinimised())
                runTool ("xdotool", { "windowminimize", idOfWindow (main) });

            (void) runMessagesUntil ([] { return false; }, std::chrono::milliseconds (300));
            // A bench or question that has been deleted also ends the wait, so the checks after
            // the loop can report it by name instead of the loop running out of attempts.
            return bench == nullptr || shown == nullptr || (bench->isMinimised() && ! shown->isShowing());
        };

        for (int asking = 1;; ++asking)
        {
            // Five askings are allowed. The sixth pass fails here before it gives a command, which
            // keeps the endless loop finite.
            ASSERT_LE (asking, 5) << what << ": the window manager never hid the question with its minimised window";
            ASSERT_TRUE (bringToFront (*bench)) << what;
            commandsByName.at (first)();
            ASSERT_EQ (asked(), question) << what;
            shown = openAlert();
            // The question must have been in sight first, or its later absence would prove nothing
            // about minimising.
            ASSERT_TRUE (runMessagesUntil ([&] { return shown->isShowing(); })) << what;

            if (runMessagesUntil (isAway, std::chrono::seconds (3)))
                break;

            // Keeping the bench running takes the question away without losing the loop. The
            // program is then brought back so that the next asking starts from the same state as
            // this one.
            answer (question, "Keep Running");
            runTool ("xdotool", { "windowactivate", idOfWindow (main) });
            showPrimaryLoopBench (processor);
        }

        (void) runMessagesUntil ([] { return false; }, std::chrono::milliseconds (500));
        // Half a second has passed out of sight. The same question and bench must still be there,
        // the loop unharmed, and neither the tape room nor a quit may have come early.
        ASSERT_NE (shown, nullptr) << what << ": the question is dropped";
        ASSERT_NE (bench, nullptr) << what;
        EXPECT_TRUE (bench->getHost().state.hasLoop()) << what;
        EXPECT_FALSE (services.isShowingTapeRoom() || mayQuit) << what << ": the command waits for the answer";

        // A command given meanwhile brings the question back in sight, and asks nothing more.
        if (*second)
            commandsByName.at (second)();
        else
            runTool ("xdotool", { "windowactivate", idOfWindow (main) });

        ASSERT_TRUE (runMessagesUntil ([&] { return openAlert() != nullptr && openAlert()->isShowing(); })) << what;
        (void) runMessagesUntil ([] { return false; }, std::chrono::milliseconds (500));
        ASSERT_NE (bench, nullptr) << what;
        ASSERT_TRUE (! bench->isMinimised() && shown != nullptr && shown->isShowing()) << what << ": it stays in sight";
        // Comparing the components, not their titles, shows that the first question came back and
        // was not replaced by a second one with the same words.
        ASSERT_EQ (openAlert(), shown.getComponent()) << what;
        EXPECT_TRUE (bench->getHost().state.hasLoop()) << what;
        answer (question, "Discard & Close");
        // Closing may start a job for the command that goes on, so both are waited for. After
        // that, no further question may be showing.
        EXPECT_TRUE (runMessagesUntil ([&] { return bench == nullptr && ! ProgressJob::isAnyRunning(); })) << what;
        EXPECT_EQ (asked(), "") << what;

        // Reads the outcome from what changed. For EJECT then Open Reel, no quit was granted and
        // the tape room is not showing, but the open reel is the other one, so the result is "Open
        // Reel".
        const juce::String went = mayQuit                            ? "Quit"
                                  : services.isShowingTapeRoom()     ? "EJECT"
                                  : session.getReelFolder() == other ? "Open Reel"
                                                                     : "nothing";
        EXPECT_EQ (went, juce::String (goesOn)) << what;

        // Puts back what the case changed: the main window in sight, no quit granted and the first
        // reel open. After a granted quit that reel is still open, so it is opened again only
        // after an eject or a change of reel.
        runTool ("xdotool", { "windowactivate", idOfWindow (main) });
        ASSERT_TRUE (runMessagesUntil ([&] { return ! main.isMinimised(); })) << what;
        mayQuit = false;

        if (services.isShowingTapeRoom() || session.getReelFolder() != song)
            commands.openReel (song);

        settle();
        ASSERT_EQ (session.getReelFolder(), song) << what;
    }
}

TEST_F (ToolCommands, AnOpenLoopBenchTakesEachNewSkinAndThemeAndKeepsItsLoop)
{
    // The skin is loaded by name further down, so the factory skins have to be installed first.
    installFactorySkins();
    const auto skin = getSkinManager();
    auto& themes = services.getThemes();
    juce::Component::SafePointer<LoopBenchWindow> bench (showPrimaryLoopBench (processor));
    const auto tone = sine (440.0, 0.5, sampleRate);
    juce::AudioBuffer<float> audio (1, (int) tone.size());
    audio.copyFrom (0, 0, tone.data(), audio.getNumSamples());
    bench->getHost().loadAudio (audio, audio.getNumSamples(), false);
    settle();

    // Asks the face for its palette at each call, so it sees the colours now in use and not those
    // from when the bench opened.
    const auto ground = [&] { return bench->getFace()->getPalette()[BenchPalette::backgroundTop]; };
    const auto stock = ground();

    ASSERT_TRUE (skin->loadSkin ("Garrow").wasOk());
    settle();
    // The skin's colour must differ from the stock one, or the next comparison would also hold for
    // a bench that had ignored the skin.
    EXPECT_NE (ground(), stock);
    EXPECT_EQ (ground(), BenchPalette::skinned()[BenchPalette::backgroundTop]);

    skin->setActive (false);
    settle();
    EXPECT_EQ (ground(), stock);

    commands.run (command::minimalInterface);
    settle();

    // Going through both modes makes at least one pass a real change, whichever mode was on
    // before.
    for (const auto dark : { false, true })
    {
        themes.setDarkMode (dark);
        settle();
        // The bench's own look must have turned as well as the face's palette, so both are checked
        // against the theme.
        const auto* own = dynamic_cast<ModernLookAndFeel*> (&bench->getLookAndFeel());
        ASSERT_NE (own, nullptr);
        EXPECT_EQ (own->palette.isDark, dark);
        EXPECT_EQ (ground(), themes.getLook().palette.cChassis1) << dark;
    }

    EXPECT_TRUE (bench->getHost().state.hasLoop());
    bench->closeToolWindow();
}

TEST_F (ToolCommands, ThePunchWindowAndTheSkinEditorTakeEachNewThemeWhileOpen)
{
    auto& themes = services.getThemes();
    commands.run (command::minimalInterface);
    // Starting dark makes each pass of the loop below a change: to light, to dark, and to light
    // again.
    themes.setDarkMode (true);
    commands.run (command::punchSettings);
    commands.run (command::skinEditor);
    settle();

    auto* punch = windowOfKind<PunchWindow>();
    auto* skinEditor = windowOfKind<SkinEditorWindow>();
    ASSERT_NE (punch, nullptr);
    ASSERT_NE (skinEditor, nullptr);
    // The boxes are collected once and used after each change of theme, so the skin editor has to
    // recolour them in place and not build new ones. An empty list would let the loop below pass
    // without checking anything.
    const auto combos = descendantsOf<juce::ComboBox> (*skinEditor->getContentComponent());
    ASSERT_FALSE (combos.empty());

    for (const auto dark : { false, true, false })
    {
        themes.setDarkMode (dark);
        settle();
        EXPECT_EQ (punch->getBackgroundColour(), themes.getLook().palette.cChassis1) << dark;

        // A combo box paints its box in the look's colours as they are, but its text in those it was last told.
        for (auto* combo : combos)
        {
            // The picture is taken after settle(), so the text is measured as it is really painted
            // under the new theme.
            const auto picture = combo->createComponentSnapshot (combo->getLocalBounds());

            for (const auto& [text, legibility] : legibilityOfControls (*combo, picture))
                EXPECT_GE (legibility, 4.5) << text << (dark ? " dark" : " light");
        }
    }

    punch->closeToolWindow();
    skinEditor->closeToolWindow();
}

TEST_F (ToolCommands, APanelOpensInFrontOfTheToolWindowsThatWouldCoverItAndTheyComeBackWhenItCloses)
{
    using Kind = SomeWindow::Kind;

    // The editor fills a window of its own, as in the program.
    juce::DocumentWindow main ("Main", juce::Colours::black, 0);
    // The window only borrows the editor, which belongs to the fixture and outlives it. It is
    // handed back at the end, before the window is destroyed.
    main.setContentNonOwned (&editor, false);
    main.setBounds (mainDisplayArea());
    main.addToDesktop();
    main.setVisible (true);

    // Searches at all depths by component ID and gives nullptr when the panel is not there, which
    // is also how the test sees that it has closed.
    const auto panelOf = [this] (const juce::String& id)
    {
        const auto panels = descendantsOf<juce::Component> (editor);
        const auto found = std::ranges::find (panels, id, &juce::Component::getComponentID);
        return found != panels.end() ? *found : nullptr;
    };

    // Settings and Bounce Mix close the windows that hold nothing.
    const std::tuple<int, const char*, const char*, Kind> panels[] {
        { command::settings, "settings_panel", "CLOSE SETTINGS", Kind::holdingWork },
        { command::bounceMix, "export_overlay", "CANCEL", Kind::holdingWork },
        { command::about, "about_panel", "CLOSE", Kind::plain },
        { command::specialThanks, "special_thanks_panel", "CLOSE", Kind::plain },
        { command::whatsNew, "whats_new_panel", "CLOSE", Kind::plain },
    };

    for (const auto& [id, panelId, closeButton, kind] : panels)
    {
        // A window that holds work only notes a request to close and stays open, so it is still
        // there to be minimised under the panels that close the others.
        auto over = SomeWindow::open (kind), beside = SomeWindow::open (kind);
        // On a display area of 1920 by 1080, the first window sits in the middle at (660, 340),
        // under the panel, while the second ends 200 from the left edge and so stays clear of it.
        over->setBounds (mainDisplayArea().withSizeKeepingCentre (600, 400));
        beside->setBounds (mainDisplayArea().getX(), mainDisplayArea().getY() + 30, 200, 100);
        const auto place = settledBounds (*over);

        commands.run (id);
        settle();
        auto* panel = panelOf (panelId);
        ASSERT_NE (panel, nullptr) << panelId;
        EXPECT_TRUE (panel->isShowing()) << panelId;
        EXPECT_TRUE (runMessagesUntil ([&] { return over->isMinimised(); })) << panelId;
        // Checked only after the covered window has gone, so the editor has had its chance to
        // minimise the wrong one too.
        EXPECT_FALSE (beside->isMinimised()) << panelId << " lies apart from it";

        // Another settings command changes the panel while it is open, and the covered window must
        // not come back in between. The panel is looked up again afterwards, as the earlier
        // pointer may belong to one that is gone.
        if (id == command::settings)
        {
            commands.run (command::metronomeSettings);
            settle();
            EXPECT_TRUE (over->isMinimised()) << "while the panel is replaced";
            panel = panelOf (panelId);
        }

        click (*panel, closeButton);
        settle();
        EXPECT_EQ (panelOf (panelId), nullptr) << panelId;
        EXPECT_TRUE (runMessagesUntil ([&] { return ! over->isMinimised() && over->isVisible(); })) << panelId;
        // Coming back is not enough: the window must return to the bounds it had before the panel
        // opened.
        EXPECT_EQ (settledBounds (*over), place) << panelId;

        over->closeToolWindow();
        beside->closeToolWindow();
    }

    main.clearContentComponent();
}

TEST_F (ToolCommands, DroppedFilesReplaceTheImportPanelAndArePrintedInOrderOfName)
{
    juce::StringArray paths;

    // The files are made and dropped with B first. Order by name without regard to case puts a.wav
    // first, whereas comparing character codes would not, as "B" is 66 and "a" is 97. So 440 Hz on
    // the first track and 660 Hz on the second prove the order.
    for (const auto& [name, hz] : { std::pair { "B.WAV", 660.0 }, { "a.wav", 440.0 } })
    {
        auto tone = sine (hz, 1.0, 48000.0);
        auto* channel = tone.data();
        ASSERT_TRUE (writeWavFile (scratchFile (name), { &channel, 1, (int) tone.size() }, 48000.0));
        paths.add (scratchFile (name).getFullPathName());
    }

    // The second drop comes before the first has settled. Only one panel may be left, and it must
    // hold the files of the second drop.
    editor.filesDropped ({ paths[0] }, 0, 0);
    editor.filesDropped (paths, 0, 0);
    settle();
    ASSERT_EQ (descendantsOf<ImportPanel> (editor).size(), 1u);

    click (editor, "PRINT TO TAPE");
    EXPECT_EQ (asked(), "");
    EXPECT_TRUE (descendantsOf<ImportPanel> (editor).empty());
    EXPECT_NEAR (pitchOf (tapeOf (0, 1.1, 1.9), 48000.0), 440.0, 1.0);
    EXPECT_NEAR (pitchOf (tapeOf (1, 1.1, 1.9), 48000.0), 660.0, 1.0);
}

TEST_F (ToolCommands, AFileChosenForImportIsAnalysedWhileTheWindowAnswersAndACancelShowsNoPanel)
{
    // Well below the pause of half a second set for each piece, so a scan that held up the message
    // thread would leave a gap too long to pass.
    constexpr auto answersWithin = std::chrono::milliseconds (200);

    // Eight pieces of the scan, each made to last half a second.
    auto tone = sine (440.0, 10.0, 48000.0);
    auto* channel = tone.data();
    const auto file = scratchFile ("Long Tone.wav");
    ASSERT_TRUE (writeWavFile (file, { &channel, 1, (int) tone.size() }, 48000.0));
    FileAnalysis::pauseMsForTests = 500;
    // The pause is shared by the whole program. The guard resets it even when a failed assertion
    // leaves the test early, so later tests are not slowed.
    const juce::ScopeGuard quickAgain { [] { FileAnalysis::pauseMsForTests = 0; } };

    {
        const Heartbeat heartbeat;
        editor.filesDropped ({ file.getFullPathName() }, 0, 0);

        // Looks at the notice directly, because asked() settles first and so waits for running
        // jobs to end, whereas this notice has to be caught while the work goes on.
        const auto isChecking = [] { return openAlert() != nullptr && openAlert()->getName() == "Checking Audio..."; };
        ASSERT_TRUE (runMessagesUntil (isChecking, std::chrono::seconds (10)));
        EXPECT_LT (heartbeat.longestGap(), answersWithin);
        answerAlert ("Cancel");

        ASSERT_EQ (asked(), cancelledTitle);
        EXPECT_EQ (openAlert()->getProperties()["bodyText"],
                   "Importing 'Long Tone.wav' was cancelled, and the tape was left as it was.");
        answer (cancelledTitle, "OK");
        EXPECT_TRUE (descendantsOf<ImportPanel> (editor).empty());
    }

    // The same file again, with the pause still in force but no cancel. The heartbeat now covers
    // the whole import, and the panel must appear at the end of it.
    const Heartbeat heartbeat;
    editor.filesDropped ({ file.getFullPathName() }, 0, 0);
    settle();
    EXPECT_LT (heartbeat.longestGap(), answersWithin);
    ASSERT_EQ (descendantsOf<ImportPanel> (editor).size(), 1u);
    // A peak of half the full scale is 20 * log10 (0.5) = -6.02 dB, which reads as -6.0 with one
    // decimal.
    EXPECT_EQ (descendantsOf<ImportPanel> (editor)[0]->getFileLine(), "FILE: Long Tone.wav   (peak -6.0 dBFS)");
}

TEST_F (ToolCommands, ALiveMixRunsFromTheExportPanelUntilTheMenuStopsIt)
{
    choose ({ "File", "Bounce Mix..." });
    click (editor, "LIVE MIX");
    // The dialog's suggestion is accepted as it stands, so the file read at the end also checks
    // the suggested folder and name.
    click (*juce::Component::getCurrentlyModalComponent(), "Save");
    EXPECT_TRUE (descendantsOf<ExportPanel> (editor).empty());

    Machine::run (1.0);
    // Choosing the item fails if it is disabled, so this also shows that the menu knows a live mix
    // is running.
    choose ({ "File", "Stop Live Bounce" });
    answer ("Mixdown Complete", "OK");

    const auto mix = readAudioFile (library.folderOf ("Song").getChildFile ("Bounces/Song - Mixdown.wav"));
    // The machine ran for 1.0 s and the reel's rate is 48000, so the mix must hold exactly 48000
    // samples, with nothing added before the start or after the stop.
    EXPECT_EQ (mix.value().samples.getNumSamples(), 48000);
}

TEST_F (ToolCommands, EachInformationPanelOpensOnceAndClosesAlone)
{
    editor.showTapeRoom();

    // Four commands but three kinds of panel: the repeated one must not add a second card, and
    // opening one must not close the others.
    for (const auto id : { command::about, command::specialThanks, command::whatsNew, command::about })
        commands.run (id);

    ASSERT_EQ (descendantsOf<Card> (editor).size(), 3u);

    const auto& about = *editor.findChildWithID ("about_panel");
    EXPECT_FALSE (controlNamed<juce::Button> (about, "VISIT WEBSITE").isEnabled());

    // The reference to the panel must not be used after this click, which takes the panel out of
    // the editor at once. The other two cards stay.
    click (about, "CLOSE");
    EXPECT_EQ (editor.findChildWithID ("about_panel"), nullptr);
    EXPECT_EQ (descendantsOf<Card> (editor).size(), 2u);
}
} // namespace
} // namespace corvan::test
