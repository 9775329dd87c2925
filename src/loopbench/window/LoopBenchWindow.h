#pragma once

#include "appearance/looks/ModernLookAndFeel.h"
#include "appearance/widgets/ToolWindow.h"
#include "loopbench/window/LoopBenchScaler.h"

namespace corvan
{
/** The window of one loop bench, always in front of the main one. It starts the bench, keeps 4:3 at any size,
    remembers its place in the bench's host, and asks before closing a bench that holds a loop. Closing it stops the
    bench and frees its tape; an extra bench goes altogether.
*/
class LoopBenchWindow : public ToolWindow
{
public:
    static constexpr int smallestWidth = 760, smallestHeight = 570;

    /** Without a factory, the face gets the bench's own file side. */
    LoopBenchWindow (SpoolvaneDelayAudioProcessor&, LoopBenchHost&, const juce::String& title,
                     BenchFileActionsFactory = {});
    ~LoopBenchWindow() override;

    LoopBenchComponent* getFace() const;
    LoopBenchHost& getHost() const noexcept { return host; }

    /** A loop would be lost, so SETUP and Bounce Mix leave the window open. */
    bool holdsUnsavedWork() const override { return host.state.hasLoop(); }

    /** The old face goes before the new one is made. */
    void interfaceChanged() override;

    /** The face keeps its loop and settings, and takes the new colours. */
    void lookChanged() override;

    void closeButtonPressed() override { askToClose ({}); }
    /** While the question waits, the latest command replaces the one that waited, unless that one quits, and the
        window and its question are brought back in sight.
    */
    void askToClose (std::function<void()> afterClosing, Closing = Closing::forCommand) override;
    bool isAskingToClose() const override { return closeQuestion != nullptr; }
    void minimiseButtonPressed() override { setMinimised (true); }
    void activeWindowStatusChanged() override;

    /** What the close question's answers do. */
    enum class CloseAnswer
    {
        keepRunning = 0,
        saveAndClose = 1,
        discardAndClose = 2
    };

    /** `afterClosing` runs once the window has gone, and not when it stays. */
    void answerClose (CloseAnswer, std::function<void()> afterClosing = {});

private:
    void buildContent();
    void placeFirstTime();

    SpoolvaneDelayAudioProcessor& processor;
    LoopBenchHost& host;
    const BenchFileActionsFactory makeFileActions;
    std::unique_ptr<ModernLookAndFeel> ownLook;
    SafePointer<juce::Component> closeQuestion;
    std::function<void()> afterAnswer;
    bool quitWaits = false;
};

/** Opens the primary bench's window, or brings it to the front. */
LoopBenchWindow* showPrimaryLoopBench (SpoolvaneDelayAudioProcessor&, BenchFileActionsFactory = {});

/** Opens the primary bench's window, or hands the open one to `toggleToolWindow`. */
void togglePrimaryLoopBench (SpoolvaneDelayAudioProcessor&);

/** Opens a window on a new extra bench; nullptr, after telling the user, when every bench is in use. */
LoopBenchWindow* addLoopBench (SpoolvaneDelayAudioProcessor&, BenchFileActionsFactory = {});
} // namespace corvan
