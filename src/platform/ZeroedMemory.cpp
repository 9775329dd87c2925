#include "platform/ZeroedMemory.h"

#include <algorithm>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace corvan
{
namespace
{
std::size_t pageSize() noexcept
{
    return (std::size_t) sysconf (_SC_PAGESIZE);
}

std::size_t pageStartOf (std::size_t offset) noexcept
{
    return offset - offset % pageSize();
}

/** Looks before it writes, since a write would make a blank page cost memory. */
void zeroPartOfPage (std::byte* begin, std::byte* end) noexcept
{
    if (std::any_of (begin, end, [] (std::byte value) { return value != std::byte {}; }))
        std::fill (begin, end, std::byte {});
}

/** Atomically adding nothing is a write to the system, yet cannot undo another thread's. */
__attribute__ ((no_sanitize ("thread"))) void touch (std::byte* address) noexcept
{
    __atomic_fetch_add (reinterpret_cast<volatile unsigned char*> (address), 0, __ATOMIC_RELAXED);
}
} // namespace

ZeroedMemory::ZeroedMemory (std::size_t numBytes) noexcept
{
    auto* pages = mmap (nullptr, numBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);

    if (pages == MAP_FAILED)
        return;

    // With huge pages, writing one sample would cost two megabytes and the time to zero them.
    madvise (pages, numBytes, MADV_NOHUGEPAGE);
    start = static_cast<std::byte*> (pages);
    length = numBytes;
}

ZeroedMemory::ZeroedMemory (ZeroedMemory&& other) noexcept
    : start (std::exchange (other.start, nullptr)),
      length (std::exchange (other.length, 0))
{
}

ZeroedMemory& ZeroedMemory::operator= (ZeroedMemory&& other) noexcept
{
    ZeroedMemory taken (std::move (other));
    std::swap (start, taken.start);
    std::swap (length, taken.length);
    return *this;
}

ZeroedMemory::~ZeroedMemory()
{
    if (start != nullptr)
        munmap (start, length);
}

void ZeroedMemory::clear (std::size_t offset, std::size_t numBytes) noexcept
{
    if (offset >= length)
        return;

    const auto end = offset + std::min (numBytes, length - offset);
    const auto pagesBegin = std::min (end, pageStartOf (offset + pageSize() - 1));
    const auto pagesEnd = std::max (pagesBegin, pageStartOf (end));

    zeroPartOfPage (start + offset, start + pagesBegin);
    zeroPartOfPage (start + pagesEnd, start + end);

    // Pages that a plug-in or the audio driver has locked cannot be handed back.
    if (pagesEnd > pagesBegin && madvise (start + pagesBegin, pagesEnd - pagesBegin, MADV_DONTNEED) != 0)
        std::memset (start + pagesBegin, 0, pagesEnd - pagesBegin);
}

void ZeroedMemory::prefault (std::size_t offset, std::size_t numBytes) const noexcept
{
    if (offset >= length || numBytes == 0)
        return;

    const auto begin = pageStartOf (offset);
    const auto end = offset + std::min (numBytes, length - offset);

    // Not in huge pages. Where the system has to find them afresh, as a virtual machine does that hands its free
    // memory back to the host, they made the first load of a long reel several times slower, and later ones no faster.

    // Kernels before 5.14 do not know this advice.
    if (madvise (start + begin, end - begin, MADV_POPULATE_WRITE) != 0)
        for (auto page = begin; page < end; page += pageSize())
            touch (start + page);
}
} // namespace corvan
