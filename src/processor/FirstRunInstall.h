#pragma once

#include "reels/ReelLibrary.h"

#include <thread>

namespace corvan
{
/** Puts the factory kits, the preset banks and the demo reel on the disk where they are missing. A failure is silent,
    since the next start tries again. Message thread; deleting this waits for the job.
*/
class FirstRunInstall
{
public:
    /** The kits are there when this returns, since a reel may need them. The rest follows in the background. */
    explicit FirstRunInstall (const ReelLibrary&);

    bool isFinished() const noexcept { return finished; }

private:
    void install (const ReelLibrary&);

    std::atomic<bool> finished { false };
    std::jthread job;
};
} // namespace corvan
