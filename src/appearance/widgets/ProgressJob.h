#pragma once

#include "support/Cancelling.h"
#include "support/Progress.h"
#include "support/Relaxed.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

namespace corvan
{
/** Long work on a thread of its own, behind a modal window with a progress bar. Message thread.

    The framework's class for this blocks the message thread after a cancel and then kills the worker, perhaps in
    mid-save. This one keeps its window up until the work has returned.
*/
class ProgressJob : private juce::Thread, private juce::Timer, private juce::AsyncUpdater
{
public:
    struct Style
    {
        juce::String title;
        bool canCancel = true;

        /** The first is for screen readers; the looks draw the second. */
        juce::String status = " ", bodyText = " ";

        /** If set, it gives both for the progress, which is negative until the first report. */
        std::function<juce::String (double fraction)> describe;

        /** For work that is usually over at once: the window shows only once it has lasted this long. */
        int showAfterMs = 0;

        /** The folders that the work uses, which no other action may take up until the job has ended. */
        juce::Array<juce::File> folders;

        /** What the completion gets when the user has cancelled and the work stopped short, from `cancelled()`. Without
            it, such a job runs no completion.
        */
        juce::Result whenCancelled = juce::Result::ok();
    };

    /** Runs on the worker. The bar is endless until the first report; a report answers false after a cancel. */
    using Work = std::function<juce::Result (const ProgressCallback& report)>;

    /** Runs on the message thread once the window has gone and the job has ended. After a cancel that the work gave up
        on, it runs only for a job that tells of that.
    */
    using Completion = std::function<void (const juce::Result&)>;

    ProgressJob (const Style&, Work);
    ~ProgressJob() override;

    /** Shows the window, in the default look unless given another, and starts the work. The job deletes itself. */
    static void launch (std::unique_ptr<ProgressJob>, Completion, juce::LookAndFeel* = nullptr);

    /** A window's modality does not stop the window manager or a second launch: ask before quitting or opening a reel. */
    static bool isAnyRunning();

    /** Ok unless a running job uses the folder, or, for none, unless any job runs. Else it says that what `notDone`
        tells of did not happen, as in "'Song' was not renamed", and why.
    */
    [[nodiscard]] static juce::Result checkNoneUses (const juce::String& notDone, const juce::File& folder = {});

    /** For shutting down. Cancels what can be cancelled, waits for every worker, and calls no completion. */
    static void finishAll();

private:
    class Window;

    void run() override;
    void timerCallback() override;
    void handleAsyncUpdate() override;
    void showWindow();

    const Work work;
    const juce::Array<juce::File> folders;
    const juce::Result whenCancelled;
    const juce::String title;
    Completion onComplete;
    Relaxed<double> progress { -1.0 };
    juce::uint32 showAtMs = 0;
    juce::Component::SafePointer<juce::Component> ownerOfWindow;
    bool isShown = false;
    juce::Result result = juce::Result::ok();

    /** Set by the worker once the result is there, which the message thread then reads. */
    std::atomic<bool> hasEnded { false };
    std::unique_ptr<Window> window;
};
} // namespace corvan
