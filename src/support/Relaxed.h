#pragma once

#include <atomic>

namespace corvan
{
/** A value that threads share on its own: it reads and writes like a plain one, but atomically, ordering nothing. */
template <typename Type>
class Relaxed
{
public:
    constexpr Relaxed (Type initial = {}) noexcept : value (initial) {}
    Relaxed (const Relaxed& other) noexcept : value (other.get()) {}

    Relaxed& operator= (const Relaxed& other) noexcept { return *this = other.get(); }

    Relaxed& operator= (Type newValue) noexcept
    {
        value.store (newValue, std::memory_order_relaxed);
        return *this;
    }

    Type get() const noexcept { return value.load (std::memory_order_relaxed); }
    operator Type() const noexcept { return get(); }

    Type exchange (Type newValue) noexcept { return value.exchange (newValue, std::memory_order_relaxed); }
    void operator+= (Type amount) noexcept { value.fetch_add (amount, std::memory_order_relaxed); }
    void operator|= (Type bits) noexcept { value.fetch_or (bits, std::memory_order_relaxed); }

private:
    static_assert (std::atomic<Type>::is_always_lock_free);
    std::atomic<Type> value;
};
} // namespace corvan
