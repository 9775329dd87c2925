/*
 * Runs the life of a bench window, from opening it to the question asked before a loop is lost.
 * The constructor enables the bench, builds the face inside a `LoopBenchScaler` and places the
 * window; the destructor stores the bounds in the host, removes the face and disables the bench.
 * `buildContent` can run again at any time, so what has to outlast a face lives in the window or
 * the host. Closing goes from `askToClose` through an alert to `answerClose`, and the free
 * functions at the end find or open windows by their host.
 */
#include "loopbench/window/LoopBenchWindow.h"

#include "appearance/CommandIds.h"
#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/widgets/Alerts.h"
#include "loopbench/files/BenchFiles.h"

namespace corvan
{
namespace
{
// The smallest size in the header, 760 x 570, has this ratio too; a change to one has to keep the
// other in step.
constexpr double aspect = 4.0 / 3.0;
constexpr int sideMargin = 60, topMargin = 80;

/** The colours of the user's theme that a bench shows; its other captions keep the look's own. */
void takeBenchColours (ThemePalette& own, const ThemePalette& theme)
{
    // Pointers to members name the colours to copy, so a new palette colour stays at the look's
    // own value until it is added to this list.
    for (const auto colour :
         { &ThemePalette::cBg, &ThemePalette::cChassis1, &ThemePalette::cChassis2, &ThemePalette::cKnob,
           &ThemePalette::cFaderCap, &ThemePalette::cFaderTrack, &ThemePalette::cSlot, &ThemePalette::cScreen,
           &ThemePalette::cTape, &ThemePalette::cVU, &ThemePalette::cMeter, &ThemePalette::cReel,
           &ThemePalette::cButton, &ThemePalette::cTransport, &ThemePalette::cStrip, &ThemePalette::cAccent,
           &ThemePalette::cDark, &ThemePalette::cRed })
        own.*colour = theme.*colour;

    own.isDark = theme.isDark;
}

/** Without a known display, a bench still opens at a size that a small screen can show. */
juce::Rectangle<int> displayArea()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr
               ? mainDisplayArea()
               : juce::Rectangle (100, 100, 1200, 780);
}

juce::String titleOf (const LoopBenchHost& host)
{
    // Indices count from 0 and titles from 1: index 0 has no number, and index 1 gives "Tape Loop
    // Bench 2".
    return host.index == 0 ? juce::String ("Tape Loop Bench") : "Tape Loop Bench " + juce::String (host.index + 1);
}

/** The Loop Bin, loop files, imports, exports, prints and the help page. */
std::unique_ptr<BenchFileActions> makeBenchFiles (const BenchFileContext& context)
{
    BenchFaceLinks links { .onLoopArrived = context.loopReplaced, .showLoopBinCaption = context.showLoopBinCaption };
    return std::make_unique<BenchFiles> (context.processor, context.host, std::move (links));
}

LoopBenchWindow* findWindowOf (const LoopBenchHost& host)
{
    LoopBenchWindow* found = nullptr;

    forEachToolWindow (
        [&] (ToolWindow& window)
        {
            // Compares the address of the host, so titles and indices play no part in the match.
            if (auto* bench = dynamic_cast<LoopBenchWindow*> (&window); bench != nullptr && &bench->getHost() == &host)
                found = bench;
        });

    return found;
}
} // namespace

LoopBenchWindow::LoopBenchWindow (SpoolvaneDelayAudioProcessor& owner, LoopBenchHost& bench, const juce::String& title,
                                  BenchFileActionsFactory factory)
    : ToolWindow ({ .title = title, .buttons = minimiseButton | maximiseButton | closeButton, .alwaysOnTop = true }),
      processor (owner),
      host (bench),
      makeFileActions (factory ? std::move (factory) : BenchFileActionsFactory (makeBenchFiles))
{
    // The bench is enabled before a face is built on it; the destructor goes the other way round.
    processor.engine.benches.enable (host);

    // The loop's name lasts as long as this window, through every face that it shows.
    host.loopName.clear();
    buildContent();

    const auto display = displayArea();
    limits.setMinimumSize (smallestWidth, smallestHeight);
    // Keeps the upper limit from falling below the lower one: on a display 500 high, the maximum
    // height is 570, not 500.
    limits.setMaximumSize (std::max (display.getWidth(), smallestWidth),
                           std::max (display.getHeight(), smallestHeight));
    limits.setFixedAspectRatio (aspect);
    setResizable (true, true);
    placeFirstTime();
    setWantsKeyboardFocus (true);

    onUnhandledKey = [&owner] (const juce::KeyPress& key) { return forwardKeyToMainEditor (owner, key); };
}

LoopBenchWindow::~LoopBenchWindow()
{
    // Read first, while the window still has its place and its content.
    host.windowBounds = placeToReopen (*this);

    // The face goes before its bench: disabling an extra bench deletes it.
    clearContentComponent();
    // `ownLook` is destroyed after this body, and a look must not be destroyed while a component
    // still uses it.
    setLookAndFeel (nullptr);
    processor.engine.benches.disable (host);
}

LoopBenchComponent* LoopBenchWindow::getFace() const
{
    // Null while the window has no content, so callers have to check.
    auto* scaler = dynamic_cast<LoopBenchScaler*> (getContentComponent());
    return scaler != nullptr ? &scaler->getFace() : nullptr;
}

void LoopBenchWindow::buildContent()
{
    // The old face and its mutes go before the new one takes them.
    clearContentComponent();
    setLookAndFeel (nullptr);
    ownLook.reset();

    // Without a minimal look the window sets none of its own and inherits the look in force.
    if (auto* minimal = minimalLook())
    {
        ownLook = std::make_unique<ModernLookAndFeel>();
        takeBenchColours (ownLook->palette, minimal->palette);
        ownLook->applyPaletteToColourIds();
        setLookAndFeel (ownLook.get());
    }

    auto scaler =
        std::make_unique<LoopBenchScaler> (std::make_unique<LoopBenchComponent> (processor, host, makeFileActions));
    // Reads the window's `onUnhandledKey` when a key arrives. The constructor builds the first
    // face before it sets that function, so a copy taken here would be empty.
    scaler->onUnhandledKey = [this] (const juce::KeyPress& key) { return onUnhandledKey && onUnhandledKey (key); };
    // The window now owns the scaler. `false` makes the content follow the window's size, not the
    // window the content's.
    setContentOwned (scaler.release(), false);
}

void LoopBenchWindow::interfaceChanged()
{
    const auto bounds = getBounds();
    buildContent();
    setBounds (bounds);
}

void LoopBenchWindow::lookChanged()
{
    // Recolours the look in place, so the face need not be rebuilt.
    if (auto* minimal = minimalLook(); minimal != nullptr && ownLook != nullptr)
    {
        takeBenchColours (ownLook->palette, minimal->palette);
        ownLook->applyPaletteToColourIds();
    }

    sendLookAndFeelChange();
}

void LoopBenchWindow::placeFirstTime()
{
    const auto display = displayArea();

    // A stored place without a size means that none is remembered. On an area of 1200 x 780, with
    // a canvas at least 1140 wide, the width starts at 1140 and the height at 855; only 700 fit,
    // so the window becomes 933 x 700.
    if (host.windowBounds.getWidth() < 1 || host.windowBounds.getHeight() < 1)
    {
        auto width = std::min (display.getWidth() - sideMargin, LoopBenchComponent::canvasWidth);
        auto height = juce::roundToInt (width / aspect);

        if (display.getHeight() - topMargin < height)
        {
            height = display.getHeight() - topMargin;
            width = juce::roundToInt (height * aspect);
        }

        setBounds (display.withSizeKeepingCentre (width, height));
        return;
    }

    const auto remembered = host.windowBounds;
    const auto width = std::min (remembered.getWidth(), display.getWidth());
    const auto height = std::min (remembered.getHeight(), display.getHeight());
    // Moves a remembered window back onto the display: with an area from 0 to 1920, a window 800
    // wide stored at x = 2500 opens at 1120.
    const auto x =
        juce::jlimit (display.getX(), std::max (display.getX(), display.getRight() - width), remembered.getX());
    const auto y =
        juce::jlimit (display.getY(), std::max (display.getY(), display.getBottom() - height), remembered.getY());
    setBounds (x, y, width, height);
}

void LoopBenchWindow::activeWindowStatusChanged()
{
    if (isActiveWindow())
        if (auto* content = getContentComponent())
            content->grabKeyboardFocus();

    ToolWindow::activeWindowStatusChanged();
}

void LoopBenchWindow::askToClose (std::function<void()> afterClosing, Closing closing)
{
    if (! host.state.hasLoop())
        return closeSoon (std::move (afterClosing));

    // Out of sight, as while the window is minimised, the question still waits, and comes back with the window. The
    // user asked for the latest command last, but a quit that is under way stays.
    if (closeQuestion != nullptr)
    {
        // A press of the close button brings no follow-up, so it leaves the waiting one alone. If
        // a command waits and a quit comes, the quit takes its place; a further command is then
        // dropped.
        if (afterClosing && ! quitWaits)
        {
            afterAnswer = std::move (afterClosing);
            quitWaits = closing == Closing::forQuit;
        }

        raiseToolWindow (*this);
        return;
    }

    afterAnswer = std::move (afterClosing);
    quitWaits = closing == Closing::forQuit;

    auto alert = showSafeMessageBox ("Close Tape Loop Bench",
                                     "Closing stops the loop and frees its memory. Save this loop first, discard it, "
                                     "or keep the bench running in the background?",
                                     juce::MessageBoxIconType::NoIcon);
    alert->addButton ("Save & Close", (int) CloseAnswer::saveAndClose);
    alert->addButton ("Discard & Close", (int) CloseAnswer::discardAndClose);
    // The result 3 is neither 1 nor 2, so the callback below turns it into `keepRunning`, as it
    // does with 0 or any other value. Escape therefore never discards a loop.
    alert->addButton ("Keep Running", 3, juce::KeyPress (juce::KeyPress::escapeKey));
    alert->setAlwaysOnTop (true);
    // Taken before the alert is moved away. The safe pointer clears itself when the alert is
    // deleted, which ends `isAskingToClose` without a reset.
    closeQuestion = alert.get();

    showAlert (std::move (alert),
               [safe = juce::Component::SafePointer (this)] (int answer)
               {
                   // The window may have gone while the alert was open.
                   if (safe == nullptr)
                       return;

                   // State is cleared before the answer is carried out, and the exchange empties
                   // `afterAnswer`, so a later question starts without an old follow-up.
                   safe->quitWaits = false;
                   safe->answerClose (answer == 1   ? CloseAnswer::saveAndClose
                                      : answer == 2 ? CloseAnswer::discardAndClose
                                                    : CloseAnswer::keepRunning,
                                      std::exchange (safe->afterAnswer, {}));
               });
}

void LoopBenchWindow::answerClose (CloseAnswer answer, std::function<void()> afterClosing)
{
    switch (answer)
    {
        case CloseAnswer::saveAndClose:
        {
            // A save that failed has said why; the window and its loop stay.
            if (auto* face = getFace())
                face->saveLoopForClose (
                    [safe = juce::Component::SafePointer (this), afterClosing] (bool saved)
                    {
                        if (saved && safe != nullptr)
                            safe->closeSoon (afterClosing);
                    });

            return;
        }
        case CloseAnswer::discardAndClose: return closeSoon (std::move (afterClosing));
        // The follow-up is dropped here, since the window stays.
        case CloseAnswer::keepRunning: return setMinimised (true);
    }
}

LoopBenchWindow* showPrimaryLoopBench (SpoolvaneDelayAudioProcessor& processor, BenchFileActionsFactory factory)
{
    auto& primary = processor.engine.benches.getPrimaryLoopBenchHost();

    // An open window keeps the file side it was built with; the factory passed in is then unused.
    if (auto* open = findWindowOf (primary))
    {
        raiseToolWindow (*open);
        return open;
    }

    return openToolWindow<LoopBenchWindow> (processor, primary, titleOf (primary), std::move (factory));
}

void togglePrimaryLoopBench (SpoolvaneDelayAudioProcessor& processor)
{
    if (auto* open = findWindowOf (processor.engine.benches.getPrimaryLoopBenchHost()))
        return toggleToolWindow (*open);

    showPrimaryLoopBench (processor);
}

LoopBenchWindow* addLoopBench (SpoolvaneDelayAudioProcessor& processor, BenchFileActionsFactory factory)
{
    auto* bench = processor.engine.benches.createExtraLoopBench();

    if (bench == nullptr)
    {
        showNotice ("Tape Loop Bench", "You've reached the maximum of 9 additional tape loop benches.",
                    juce::MessageBoxIconType::WarningIcon);
        return nullptr;
    }

    return openToolWindow<LoopBenchWindow> (processor, *bench, titleOf (*bench), std::move (factory));
}
} // namespace corvan
