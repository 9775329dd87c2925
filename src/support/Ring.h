#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace corvan
{
/** A queue from one thread to one other, which neither waits nor allocates. It holds a full `capacity` items. */
template <typename Item, std::size_t capacity>
class Ring
{
public:
    /** The producer's thread. A full ring drops the item and returns false. */
    bool push (Item item) noexcept
    {
        const auto count = pushed.load (std::memory_order_relaxed);

        if (count - popped.load (std::memory_order_acquire) == capacity)
            return false;

        items[count % capacity] = std::move (item);
        pushed.store (count + 1, std::memory_order_release);
        return true;
    }

    /** The consumer's thread. */
    std::optional<Item> pop() noexcept
    {
        const auto count = popped.load (std::memory_order_relaxed);

        if (count == pushed.load (std::memory_order_acquire))
            return std::nullopt;

        std::optional<Item> item (std::move (items[count % capacity]));
        popped.store (count + 1, std::memory_order_release);
        return item;
    }

    /** Either of the two threads; the other may change it at any moment. */
    std::size_t size() const noexcept
    {
        const auto taken = popped.load (std::memory_order_acquire);
        return pushed.load (std::memory_order_acquire) - taken;
    }

    bool isEmpty() const noexcept { return size() == 0; }

private:
    std::array<Item, capacity> items {};
    std::atomic<std::size_t> pushed { 0 }, popped { 0 };
};
} // namespace corvan
