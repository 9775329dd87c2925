#pragma once

namespace corvan::test
{
/** Counts what the calling thread asks of the heap while it lives, through `new` and `malloc` alike. It works under
    the sanitizers too.
*/
class AllocationCounter
{
public:
    AllocationCounter();

    int getAllocations() const noexcept;
    int getFrees() const noexcept;

private:
    const long allocationsBefore, freesBefore;
};

/** Allocations and frees together: `EXPECT_EQ (heapCallsIn ([&] { synth.render (buffer, midi); }), 0)`. */
template <typename Action>
int heapCallsIn (Action&& action)
{
    const AllocationCounter counter;
    action();
    return counter.getAllocations() + counter.getFrees();
}
} // namespace corvan::test
