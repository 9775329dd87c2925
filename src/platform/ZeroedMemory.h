#pragma once

#include <cstddef>

namespace corvan
{
/** Memory that reads as zeros and costs nothing until it is written, however large it is.

    Ranges are in bytes, and are cut to the block.
*/
class ZeroedMemory
{
public:
    ZeroedMemory() = default;

    /** Stays empty when the system refuses, so check `size()`. */
    explicit ZeroedMemory (std::size_t numBytes) noexcept;

    ZeroedMemory (ZeroedMemory&&) noexcept;
    ZeroedMemory& operator= (ZeroedMemory&&) noexcept;
    ~ZeroedMemory();

    std::size_t size() const noexcept { return length; }

    template <typename Element>
    Element* as() const noexcept
    {
        return reinterpret_cast<Element*> (start);
    }

    /** Back to zeros, by handing the pages back to the system. Not for the audio thread. */
    void clear() noexcept { clear (0, length); }
    void clear (std::size_t offset, std::size_t numBytes) noexcept;

    /** Has the system supply the pages now, so that the audio thread need not wait for them. The contents stay as
        they are, even while another thread is writing them.
    */
    void prefault (std::size_t offset, std::size_t numBytes) const noexcept;

private:
    std::byte* start = nullptr;
    std::size_t length = 0;
};
} // namespace corvan
