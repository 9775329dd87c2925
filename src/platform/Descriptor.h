#pragma once

#include <utility>

namespace corvan
{
/** Owns one of the system's file descriptors. For this layer's own use. */
class Descriptor
{
public:
    explicit Descriptor (int opened = -1) noexcept : number (opened) {}
    Descriptor (Descriptor&& other) noexcept : number (std::exchange (other.number, -1)) {}
    ~Descriptor() { close(); }

    Descriptor& operator= (Descriptor&& other) noexcept
    {
        std::swap (number, other.number);
        other.close();
        return *this;
    }

    int get() const noexcept { return number; }
    bool isOpen() const noexcept { return number >= 0; }

    /** False when the system reports an error, which may be that of an earlier write. */
    bool close() noexcept;

    /** True once a read would not block, which includes the other end having closed. */
    bool waitForInput (int timeoutMs) const noexcept;

private:
    int number;
};
} // namespace corvan
