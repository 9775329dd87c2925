#include "harness/OtherCopy.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvan::test
{
namespace
{
constexpr auto folderVariable = "CORVAN_OTHER_COPY", useVariable = "CORVAN_OTHER_COPY_SHARES";
} // namespace

OtherCopy::OtherCopy (const juce::File& reelFolder, FolderHold::Use use)
{
    int report[2], orders[2];

    // Closed on starting, so that no other child keeps a pipe of this one open.
    if (pipe2 (report, O_CLOEXEC) != 0 || pipe2 (orders, O_CLOEXEC) != 0)
        return;

    child = fork();

    // The test's own program, started afresh, holds nothing of this one's.
    if (child == 0)
    {
        dup2 (report[1], STDOUT_FILENO);
        dup2 (orders[0], STDIN_FILENO);
        setenv (folderVariable, reelFolder.getFullPathName().toRawUTF8(), 1);
        setenv (useVariable, use == FolderHold::Use::shared ? "1" : "0", 1);
        execl ("/proc/self/exe", "other-copy", nullptr);
        _exit (EXIT_FAILURE);
    }

    close (report[1]);
    close (orders[0]);

    char held = 0;
    holds = child > 0 && read (report[0], &held, 1) == 1 && held == 'y';
    toChild = orders[1];
    close (report[0]);
}

OtherCopy::~OtherCopy()
{
    kill();
}

void OtherCopy::quit()
{
    if (child <= 0)
        return;

    close (std::exchange (toChild, -1));
    waitpid (std::exchange (child, 0), nullptr, 0);
}

void OtherCopy::kill()
{
    if (child <= 0)
        return;

    ::kill (child, SIGKILL);
    waitpid (std::exchange (child, 0), nullptr, 0);
    close (std::exchange (toChild, -1));
}

std::optional<int> runAsOtherCopy()
{
    const auto* folder = std::getenv (folderVariable);

    if (folder == nullptr)
        return std::nullopt;

    const auto* shares = std::getenv (useVariable);
    const FolderHold hold (juce::File (folder),
                           shares != nullptr && *shares == '1' ? FolderHold::Use::shared : FolderHold::Use::sole);
    const char held = hold.isHeld() ? 'y' : 'n';

    // It holds until the test lets go of it, or ends.
    char order = 0;
    return write (STDOUT_FILENO, &held, 1) == 1 && read (STDIN_FILENO, &order, 1) >= 0 ? 0 : 1;
}
} // namespace corvan::test
