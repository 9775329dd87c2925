#pragma once

#include <functional>

namespace corvan
{
/** Calls `job` once for each index from 0 to `count`, on as many threads as the machine has cores, and returns when
    every call has. The calling thread takes a share. Not for the audio thread.
*/
void runSideBySide (int count, const std::function<void (int index)>& job);
} // namespace corvan
