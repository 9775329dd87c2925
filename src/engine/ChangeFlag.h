#pragma once

#include "support/Relaxed.h"

namespace corvan
{
/** Whether the open reel's settings differ from what was saved. Tapes keep count of their own changes. Any thread. */
class ChangeFlag
{
public:
    void markDirty() noexcept { dirty = true; }
    void clear() noexcept { dirty = false; }
    bool isDirty() const noexcept { return dirty; }

private:
    Relaxed<bool> dirty;
};
} // namespace corvan
