#pragma once

#include "platform/FolderHold.h"

#include <optional>
#include <sys/types.h>

namespace corvan::test
{
/** Another copy of the program, in a process of its own, that has a reel open (or, sharing it, reads or copies one):
    to this process it is a hold on the reel's folder that ends only with that process. It is the test's own program,
    started again.
*/
class OtherCopy
{
public:
    explicit OtherCopy (const juce::File& reelFolder, FolderHold::Use = FolderHold::Use::sole);

    /** Kills it, if it still runs. */
    ~OtherCopy();

    /** Whether it got the reel. */
    bool isHolding() const noexcept { return holds; }

    void quit();

    /** As a crash would end it. */
    void kill();

private:
    pid_t child = 0;
    int toChild = -1;
    bool holds = false;

    JUCE_DECLARE_NON_COPYABLE (OtherCopy)
};

/** In a test's program that was started as another copy: holds, and returns the exit code when told to end. */
std::optional<int> runAsOtherCopy();
} // namespace corvan::test
