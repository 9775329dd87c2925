#pragma once

#include <cstddef>
#include <sys/resource.h>

namespace corvan::test
{
/** While it lives, no file of this process grows past the given size: writes come up short and then fail, as on a full
    disk. That goes for redirected test output too, so check the results after it has gone.
*/
class FullDisk
{
public:
    explicit FullDisk (std::size_t bytesPerFile = 0);
    ~FullDisk();

    FullDisk (const FullDisk&) = delete;
    FullDisk& operator= (const FullDisk&) = delete;

private:
    rlimit formerLimit {};
    void (*formerHandler) (int);
};

/** What `action` returns when the disk fills up under it. */
template <typename Action>
auto onFullDisk (std::size_t bytesPerFile, Action&& action)
{
    const FullDisk disk (bytesPerFile);
    return action();
}
} // namespace corvan::test
