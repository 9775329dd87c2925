/*
 * Runs work on a thread of its own while the message thread polls it every 50 ms. The worker
 * passes its progress and then its result back through members of the job, and never draws.
 * `timerCallback` does the rest: it moves the progress into the window, shows a delayed window,
 * and at the end takes the job out of the list, which deletes it, before calling the completion.
 */
#include "appearance/widgets/ProgressJob.h"

#include "appearance/widgets/Alerts.h"
#include "appearance/widgets/DialogOrder.h"

namespace corvan
{
namespace
{
constexpr int pollIntervalMs = 50;

std::vector<std::unique_ptr<ProgressJob>>& runningJobs()
{
    static std::vector<std::unique_ptr<ProgressJob>> jobs;
    return jobs;
}
} // namespace

/** Nothing that the user does closes it: a cancel is only noted. */
class ProgressJob::Window : public SafeAlertWindow
{
public:
    explicit Window (const Style& style) : SafeAlertWindow (style.title, style.status), describe (style.describe)
    {
        getProperties().set ("bodyText", style.bodyText);
        setEscapeKeyCancels (false);
        show (shownProgress);
        // The bar keeps a reference to this double and reads it on the message thread, so the
        // worker's progress gets here only through `show`.
        addProgressBarComponent (shownProgress);

        if (style.canCancel)
        {
            addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
            cancelButton = dynamic_cast<juce::Button*> (getChildren().getLast());
            cancelButton->onClick = [this] { cancel(); };
        }
    }

    void show (double fraction)
    {
        shownProgress = fraction;

        if (describe)
            setBodyText (describe (fraction));
    }

    void cancel()
    {
        // Without a Cancel button the flag is never set, so the destructor waits for such work to
        // run to its end.
        if (cancelButton == nullptr)
            return;

        cancelled = true;
        cancelButton->setEnabled (false);
    }

    void userTriedToCloseWindow() override { cancel(); }

    Relaxed<bool> cancelled;

private:
    const std::function<juce::String (double)> describe;
    double shownProgress = -1.0;
    juce::Button* cancelButton = nullptr;
};

// Trailing dots go, so that "Exporting..." reads as "Exporting" inside the sentence of
// `checkNoneUses`.
ProgressJob::ProgressJob (const Style& style, Work workToDo)
    : Thread (style.title),
      work (std::move (workToDo)),
      folders (style.folders),
      whenCancelled (style.whenCancelled),
      title (style.title.trimCharactersAtEnd (".")),
      showAtMs (juce::Time::getMillisecondCounter() + (juce::uint32) std::max (0, style.showAfterMs)),
      isShown (style.showAfterMs <= 0),
      window (std::make_unique<Window> (style))
{
}

ProgressJob::~ProgressJob()
{
    window->cancel();
    // Waits without limit, since the worker still uses the window's flag and writes the result.
    waitForThreadToExit (-1);
}

void ProgressJob::launch (std::unique_ptr<ProgressJob> job, Completion onComplete, juce::LookAndFeel* look)
{
    job->onComplete = std::move (onComplete);
    job->window->setLookAndFeel (look);
    job->ownerOfWindow = ownerOfNextDialog();

    if (job->isShown)
        job->showWindow();

    // A failed start is marked as ended, so that the timer delivers it like any other result.
    if (! job->startThread())
    {
        job->result = juce::Result::fail ("The computer has too little memory left to start this.");
        job->hasEnded = true;
    }

    // The timer cannot fire before control is back in the message loop, so the job is in the list
    // by then.
    job->startTimer (pollIntervalMs);
    runningJobs().push_back (std::move (job));
}

bool ProgressJob::isAnyRunning()
{
    return ! runningJobs().empty();
}

juce::Result ProgressJob::checkNoneUses (const juce::String& notDone, const juce::File& folder)
{
    // The folder has to equal a listed one; a folder inside a listed one does not match.
    const auto uses = [&folder] (const auto& job) { return folder == juce::File() || job->folders.contains (folder); };

    const auto found = std::ranges::find_if (runningJobs(), uses);

    if (found == runningJobs().end())
        return juce::Result::ok();

    return juce::Result::fail (notDone + ", since \"" + (*found)->title + "\" is still under way"
                               + (folder == juce::File() ? "" : " on '" + folder.getFileName() + "'")
                               + ": try again once it has finished.");
}

void ProgressJob::finishAll()
{
    runningJobs().clear();
}

void ProgressJob::run()
{
    const auto report = [this] (double fraction)
    {
        progress = fraction;
        return ! window->cancelled;
    };

    // The result is no atomic, so it must be complete before `hasEnded` lets the message thread
    // read it.
    result = work (report);
    hasEnded = true;

    // What follows the work need not wait for the next look of the timer.
    triggerAsyncUpdate();
}

void ProgressJob::handleAsyncUpdate()
{
    timerCallback();
}

void ProgressJob::showWindow()
{
    isShown = true;
    window->enterModalState();
    keepInFrontOfOwner (*window, ownerOfWindow);
}

void ProgressJob::timerCallback()
{
    window->show (progress);

    if (! isShown && ! hasEnded && juce::Time::getMillisecondCounter() >= showAtMs)
        showWindow();

    if (! hasEnded)
        return;

    // Work that succeeds despite a cancel still reports its success. If it fails, the completion
    // gets `whenCancelled`, or is dropped when that is ok.
    const auto stoppedShort = window->cancelled && result.failed();
    const auto outcome = stoppedShort && whenCancelled.failed() ? whenCancelled : result;
    const auto complete = stoppedShort && whenCancelled.wasOk() ? Completion() : std::move (onComplete);
    // This deletes the job, so only the locals may be used from here on.
    std::erase_if (runningJobs(), [this] (const auto& job) { return job.get() == this; });

    if (complete)
        complete (outcome);
}
} // namespace corvan
