/*
 * Checks FolderLock, which waits for its turn where a FolderHold would refuse. The first test
 * nests two locks on one thread while a second thread waits for the same folder. The second forks
 * a child that holds the lock and has the parent wait for it. Both rely on short sleeps to give a
 * wrongly admitted waiter time to get in.
 */
#include "harness/ScratchHome.h"
#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace corvan::test
{
namespace
{
using namespace std::chrono_literals;

struct FolderLocks : ::testing::Test
{
    const juce::File folder = scratchFile ("Reel");

    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
};

TEST_F (FolderLocks, NestOnOneThreadUnderAnyNameAndKeepOtherThreadsOut)
{
    // The inner lock goes through this link, so nesting works only if the lock knows the folder
    // itself and not the path it was given.
    const auto link = folder.getSiblingFile ("Link");
    ASSERT_TRUE (folder.createSymbolicLink (link, true));

    std::atomic<bool> otherHasIt { false };
    std::optional<std::thread> other;

    {
        const FolderLock outer (folder);

        {
            const FolderLock inner (link);
            other.emplace (
                [&]
                {
                    const FolderLock waiting (folder);
                    otherHasIt = true;
                });

            std::this_thread::sleep_for (200ms);
            EXPECT_FALSE (otherHasIt);
        }

        std::this_thread::sleep_for (100ms);
        EXPECT_FALSE (otherHasIt) << "the inner lock let go of the outer one";
    }

    // Joined only after the outer lock's scope has ended, since the waiting thread cannot finish
    // before that.
    other->join();
    EXPECT_TRUE (otherHasIt);
}

TEST_F (FolderLocks, KeepAnotherProgramOut)
{
    const auto released = folder.getSiblingFile ("released");
    int taken[2];
    ASSERT_EQ (pipe (taken), 0);

    const auto child = fork();

    // The byte is written once the lock is held, and the parent's read blocks until then, so the
    // parent never asks first.
    if (child == 0)
    {
        const FolderLock held (folder);
        [[maybe_unused]] const auto told = write (taken[1], "x", 1);
        std::this_thread::sleep_for (300ms);
        // The file is made while the lock is still held. Since _exit runs no destructors, the lock
        // goes with the process, and whoever gets it next must find the file.
        _exit (released.create().wasOk() ? 0 : 1);
    }

    char byte = 0;
    ASSERT_EQ (read (taken[0], &byte, 1), 1);

    {
        const FolderLock mine (folder);
        EXPECT_TRUE (released.existsAsFile()) << "taken while the other program held it";
    }

    auto status = 0;
    waitpid (child, &status, 0);
    close (taken[0]);
    close (taken[1]);
    EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0);
}
} // namespace
} // namespace corvan::test
