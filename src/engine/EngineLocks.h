#pragma once

#include "support/Relaxed.h"

#include <juce_core/juce_core.h>

namespace corvan
{
/** What keeps the audio callback and the savers away from the engine's structure while it changes.

    The order is the save lock first, then a ScopedSuspension. A worker that holds either never waits for the
    message thread. The FolderLock of a reel's folder may be taken under either, as a save does when it commits; whoever
    holds one takes neither afterwards, unless it held the save lock before it, as a load does.
*/
class EngineLocks
{
public:
    /** Held for the whole of a save or load, and by whoever moves, resizes or replaces audio on the tapes. */
    juce::CriticalSection saveLock;

    /** Any thread. Views skip their reads of the engine meanwhile. */
    bool isSuspended() const noexcept { return suspensions > 0; }

    /** Any thread. Moves on whenever a suspension ends, since the structure may have changed under each. */
    std::uint32_t getSuspensionCount() const noexcept { return suspensionsEnded; }

private:
    friend class ScopedSuspension;
    friend class ScopedBlockLock;

    juce::CriticalSection engineLock;
    Relaxed<int> suspensions;
    Relaxed<std::uint32_t> suspensionsEnded;
};

/** Waits for a running block to end and keeps further ones out. It nests.

    Every block kept out is missing from somebody's take, so build beforehand, only swap under it, and free afterwards.
*/
class ScopedSuspension
{
public:
    explicit ScopedSuspension (EngineLocks& locksToTake) : locks (locksToTake)
    {
        locks.suspensions += 1;
        locks.engineLock.enter();
    }

    ~ScopedSuspension()
    {
        locks.suspensionsEnded += 1;
        locks.suspensions += -1;
        locks.engineLock.exit();
    }

private:
    EngineLocks& locks;

    JUCE_DECLARE_NON_COPYABLE (ScopedSuspension)
};

/** Both locks in their order, for changing what is on the tapes. */
class ScopedTapeAccess
{
public:
    explicit ScopedTapeAccess (EngineLocks& locks) : saving (locks.saveLock), suspension (locks) {}

private:
    const juce::ScopedLock saving;
    const ScopedSuspension suspension;
};

/** The audio thread's side: it never waits. */
class ScopedBlockLock
{
public:
    explicit ScopedBlockLock (EngineLocks& locks) noexcept
        : lock (locks.engineLock),
          free (lock.isLocked() && ! locks.isSuspended())
    {
    }

    bool mayRun() const noexcept { return free; }

private:
    const juce::ScopedTryLock lock;
    const bool free;
};
} // namespace corvan
