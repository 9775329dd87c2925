/*
 * Wraps close() and poll(): the number is forgotten before closing, so a second close succeeds
 * without a system call.
 */
#include "platform/Descriptor.h"

#include <poll.h>
#include <unistd.h>

namespace corvan
{
bool Descriptor::close() noexcept
{
    return ! isOpen() || ::close (std::exchange (number, -1)) == 0;
}

bool Descriptor::waitForInput (int timeoutMs) const noexcept
{
    pollfd request { number, POLLIN, 0 };
    return poll (&request, 1, timeoutMs) > 0;
}
} // namespace corvan
