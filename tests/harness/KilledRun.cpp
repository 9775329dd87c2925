/*
 * The forked child runs the work and raises SIGKILL on itself; the parent reaps it and checks that
 * this signal ended it.
 */
#include "harness/KilledRun.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace corvan::test
{
bool doAndBeKilled (const std::function<void()>& work)
{
    const auto child = fork();

    if (child < 0)
        return false;

    if (child == 0)
    {
        work();
        raise (SIGKILL);
        _exit (0);
    }

    int status = 0;
    return waitpid (child, &status, 0) == child && WIFSIGNALED (status) && WTERMSIG (status) == SIGKILL;
}
} // namespace corvan::test
