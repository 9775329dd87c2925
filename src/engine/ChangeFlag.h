#pragma once

#include "support/Relaxed.h"

#include <cstdint>

namespace corvan
{
/** Whether the open reel's settings differ from what was saved. Tapes keep count of their own changes. Any thread. */
class ChangeFlag
{
public:
    using Revision = std::uint64_t;

    void markDirty() noexcept { revision += 1; }
    void clear() noexcept { markSaved (revision); }
    bool isDirty() const noexcept { return revision != savedRevision; }

    /** A save notes this when it takes the settings, so that a change made while it writes still counts. */
    Revision getRevision() const noexcept { return revision; }
    void markSaved (Revision saved) noexcept { savedRevision = saved; }

private:
    Relaxed<Revision> revision, savedRevision;
};
} // namespace corvan
