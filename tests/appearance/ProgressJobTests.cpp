/*
 * Runs a job whose work is held back by an event, so that a test can act on the progress window
 * while the work is surely unfinished. Letting it go and pumping messages then ends the job, and
 * outcome tells whether its completion callback was called.
 */
#include "appearance/widgets/ProgressJob.h"
#include "harness/Messages.h"
#include "harness/Views.h"

#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
class Progress : public testing::Test
{
protected:
    ~Progress() override
    {
        // If a test stops early, the work may still be waiting; without the signal, finishing the
        // jobs would wait for it forever.
        mayReturn.signal();
        ProgressJob::finishAll();
    }

    /** The work waits to be let go, and then fails if it has been cancelled. */
    void launch (bool canCancel)
    {
        const auto work = [this] (const ProgressCallback& report)
        {
            mayReturn.wait();
            // The callback's answer is how the work learns of a cancel: false means stop.
            return report (0.5) ? juce::Result::ok() : juce::Result::fail ("Cancelled");
        };

        ProgressJob::launch (std::make_unique<ProgressJob> (ProgressJob::Style { "Working...", canCancel }, work),
                             [this] (const juce::Result& result) { outcome = result; });
    }

    void letFinish()
    {
        mayReturn.signal();
        ASSERT_TRUE (runMessagesUntil ([] { return ! ProgressJob::isAnyRunning(); }));
        EXPECT_EQ (openAlert(), nullptr);
    }

    juce::WaitableEvent mayReturn;
    std::optional<juce::Result> outcome;
};
} // namespace

TEST_F (Progress, ACancelledJobKeepsItsWindowUntilTheWorkHasReturnedAndThenSaysNothing)
{
    launch (true);
    answerAlert ("Cancel");
    EXPECT_NE (openAlert(), nullptr);

    letFinish();
    // The work did return a failure, but after a cancel it must not reach the callback.
    EXPECT_FALSE (outcome.has_value());
}

TEST_F (Progress, NeitherEscapeNorTheWindowManagerStopsAJobWithoutACancelButton)
{
    launch (false);

    juce::Component& window = *openAlert();
    window.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    window.userTriedToCloseWindow();
    // Lets a close that was merely posted take effect before the window is looked for.
    runPendingMessages();
    EXPECT_NE (openAlert(), nullptr);

    letFinish();
    EXPECT_EQ (outcome, juce::Result::ok());
}
} // namespace corvan::test
