#pragma once

#include <functional>

namespace corvan::test
{
/** Does the work in a child process, which is then killed: what the work made stays as a killed run leaves it, with
    no destructor run and every lock let go. False if the child did not end so.
*/
[[nodiscard]] bool doAndBeKilled (const std::function<void()>& work);
} // namespace corvan::test
