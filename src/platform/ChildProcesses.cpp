/*
 * Runs a program in a process group of its own and collects the end of its standard output through
 * a pipe. runProcess() spawns the child, supervise() alternates between checking on it and
 * draining the pipe, and killAndReap() then ends the group and fetches the exit code. The child
 * must stay unreaped until that kill, because its number also names the group. Draining while
 * waiting keeps a talkative child from blocking on a full pipe.
 */
#include "platform/ChildProcesses.h"

#include "platform/Descriptor.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvan
{
namespace
{
using Ending = ProcessOutcome::Ending;

constexpr int sliceMs = 10;

/** Starts the program as the leader of a new process group, with none of our files open and no signal blocked. */
std::optional<pid_t> spawn (const juce::StringArray& words, const Descriptor& output)
{
    std::vector<char*> argv;

    for (const auto& word : words)
        argv.push_back (const_cast<char*> (word.toRawUTF8()));

    argv.push_back (nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init (&files);
    // The actions run in the order added: the pipe has to become standard output before the last
    // action closes its original number.
    posix_spawn_file_actions_adddup2 (&files, output.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen (&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen (&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np (&files, STDERR_FILENO + 1);

    sigset_t none, all;
    sigemptyset (&none);
    sigfillset (&all);

    posix_spawnattr_t attributes;
    posix_spawnattr_init (&attributes);
    posix_spawnattr_setsigmask (&attributes, &none);
    posix_spawnattr_setsigdefault (&attributes, &all);
    // With no group number set, POSIX_SPAWN_SETPGROUP makes the child's own number the group's,
    // which killAndReap() relies on.
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const auto error = posix_spawn (&child, argv[0], &files, &attributes, argv.data(), environ);

    posix_spawnattr_destroy (&attributes);
    posix_spawn_file_actions_destroy (&files);
    return error == 0 ? std::optional (child) : std::nullopt;
}

/** Leaves the child unreaped, so that its number cannot pass to a stranger before its group has been killed. */
bool hasEnded (pid_t child)
{
    siginfo_t info {};
    // A running child gives 0 and leaves si_pid at 0. A failed call counts as ended.
    return waitid (P_PID, (id_t) child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

/** The exit code, unless a signal ended the child. */
std::optional<int> killAndReap (pid_t child)
{
    // The negative number addresses the whole group. A child that has already exited keeps its
    // exit status, as a signal cannot change it any more.
    kill (-child, SIGKILL);
    kill (child, SIGKILL);
    int status = 0;

    if (TEMP_FAILURE_RETRY (waitpid (child, &status, 0)) != child || ! WIFEXITED (status))
        return std::nullopt;

    return WEXITSTATUS (status);
}

class OutputTail
{
public:
    OutputTail (Descriptor readEnd, std::size_t maxBytes)
        : pipe (std::move (readEnd)),
          limit (maxBytes),
          chunk (largestPipeBytes)
    {
    }

    /** Takes all that the pipe holds, waiting up to the time-out for it to hold anything. */
    void drain (int timeoutMs)
    {
        // Once closed, the descriptor is -1, which poll() ignores, so this still sleeps for the
        // time-out and paces supervise().
        if (! pipe.waitForInput (timeoutMs))
            return;

        if (const auto count = read (pipe.get(), chunk.data(), chunk.size()); count > 0)
            kept.append (chunk.data(), (std::size_t) count);
        else if (count == 0)
            pipe.close();

        // Trimming only past twice the limit saves moving the text on each read: with 4 MiB, it
        // grows beyond 8 MiB before being cut back to 4.
        if (kept.size() > 2 * limit)
            trim();
    }

    juce::String takeText()
    {
        trim();
        // A null character would end the string early.
        std::erase (kept, '\0');
        return juce::String::createStringFromData (kept.data(), (int) kept.size());
    }

private:
    static constexpr std::size_t largestPipeBytes = 1 << 20;

    void trim() { kept.erase (0, kept.size() - std::min (kept.size(), limit)); }

    Descriptor pipe;
    const std::size_t limit;
    std::vector<char> chunk;
    std::string kept;
};

Ending supervise (pid_t child, OutputTail& output, const ProcessLimits& limits)
{
    const auto deadline = std::chrono::steady_clock::now() + limits.timeout;

    while (! hasEnded (child))
    {
        if (limits.shouldCancel && limits.shouldCancel())
            return Ending::cancelled;

        if (std::chrono::steady_clock::now() >= deadline)
            return Ending::timedOut;

        output.drain (sliceMs);
    }

    return Ending::exited;
}
} // namespace

ProcessOutcome runProcess (const juce::File& program, const juce::StringArray& arguments, const ProcessLimits& limits)
{
    int ends[2];

    if (pipe2 (ends, O_CLOEXEC) != 0)
        return {};

    OutputTail output (Descriptor { ends[0] }, limits.maxOutputBytes);
    auto words = arguments;
    words.insert (0, program.getFullPathName());
    // The temporary closes our write end after the spawn; held open, it would keep the pipe from
    // ever reporting its end.
    const auto child = spawn (words, Descriptor { ends[1] });

    if (! child)
        return {};

    const auto ending = supervise (*child, output, limits);
    const auto exitCode = killAndReap (*child);
    // Picks up what was written between the last slice and the kill, without waiting.
    output.drain (0);

    if (ending != Ending::exited)
        return { .ending = ending, .output = output.takeText() };

    // An exit with 3 gives exited and 3; death by a signal gives crashed and -1.
    return { exitCode ? Ending::exited : Ending::crashed, exitCode.value_or (-1), output.takeText() };
}
} // namespace corvan
