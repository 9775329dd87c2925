/*
 * Runs real child processes through runProcess and checks the outcome each one leaves: its ending,
 * exit code and captured output. Most cases go through runShell, which hands a script to /bin/sh.
 * The limits passed along decide how a run may end early, by timeout, by cancelling or by a cap on
 * the output kept. The last test also looks in /proc to see that processes started by the child
 * are gone, so it needs Linux.
 */
#include "harness/Messages.h"
#include "harness/ScratchHome.h"
#include "platform/ChildProcesses.h"

#include <fstream>
#include <gtest/gtest.h>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;
using Ending = ProcessOutcome::Ending;

ProcessOutcome runShell (const juce::String& script, const ProcessLimits& limits = { .timeout = 120s })
{
    return runProcess (juce::File ("/bin/sh"), { "-c", script }, limits);
}

// Reads the first three fields of /proc/<id>/stat, as in "1234 (sleep) S". The id is trimmed
// because it comes from echo with a newline. A process that is gone leaves the state empty, and a
// zombie, "Z", counts as ended since it only waits to be reaped.
bool isRunning (const juce::String& processId)
{
    std::string id, name, state;
    std::ifstream ("/proc/" + processId.trim().toStdString() + "/stat") >> id >> name >> state;
    return ! state.empty() && state != "Z";
}
} // namespace

TEST (ChildProcess, GivesItsOutputAndItsTrueEnding)
{
    const auto exited = runShell ("echo out; echo noise >&2; exit 3");
    EXPECT_EQ (exited.ending, Ending::exited);
    EXPECT_EQ (exited.exitCode, 3);
    EXPECT_EQ (exited.output, "out\n");

    const auto crashed = runShell ("ulimit -c 0; echo last words; kill -SEGV $$");
    EXPECT_EQ (crashed.ending, Ending::crashed);
    EXPECT_EQ (crashed.exitCode, -1);
    EXPECT_EQ (crashed.output, "last words\n");

    EXPECT_EQ (runProcess (scratchFile ("missing"), {}).ending, Ending::notStarted);
}

TEST (ChildProcess, GetsItsArgumentsUntouchedByAShell)
{
    const auto outcome = runProcess (juce::File ("/usr/bin/printf"), { "[%s]", "a b", "", "$HOME; \"x\"" });
    EXPECT_EQ (outcome.output, "[a b][][$HOME; \"x\"]");
}

TEST (ChildProcess, MayFloodItsPipe)
{
    // The cap keeps the end of the output, not its start: of the 5000007 bytes written, the last
    // 1000 remain, closing with "y" and "result". The exit code of 0 shows that the child was read
    // to its end and not stopped at the cap.
    const auto outcome = runShell ("yes | head -c 5000000; echo result", { .timeout = 120s, .maxOutputBytes = 1000 });
    EXPECT_EQ (outcome.exitCode, 0);
    EXPECT_EQ (outcome.output.length(), 1000);
    EXPECT_TRUE (outcome.output.endsWith ("y\nresult\n"));
}

TEST (ChildProcess, IsKilledWhenItHangs)
{
    // The second script closes its output first, so the end of the pipe must not be taken for the
    // end of the process. The third never stops writing, so steady output must not put off the
    // timeout.
    for (const auto* script : { "sleep 1000", "exec >&-; sleep 1000", "yes" })
        EXPECT_EQ (runShell (script, { .timeout = 100ms }).ending, Ending::timedOut) << script;
}

TEST (ChildProcess, TakesItsOwnChildrenWithIt)
{
    // The sleep inherits the shell's output pipe and keeps it open after the shell has exited, so
    // waiting for the pipe to close would last 1000 seconds.
    const auto finished = runShell ("sleep 1000 & echo $!");
    const auto cancelled =
        runShell ("sleep 1000 & echo $!; touch ~/started; wait",
                  { .timeout = 120s, .shouldCancel = [] { return scratchFile ("started").exists(); } });

    EXPECT_EQ (finished.ending, Ending::exited);
    EXPECT_EQ (cancelled.ending, Ending::cancelled);

    for (const auto& grandchild : { finished.output, cancelled.output })
    {
        // Without a real id, isRunning would find no stat file and the next check would pass for
        // nothing.
        ASSERT_GT (grandchild.getIntValue(), 0);
        EXPECT_TRUE (runMessagesUntil ([&] { return ! isRunning (grandchild); }));
    }
}
} // namespace corvan::test
