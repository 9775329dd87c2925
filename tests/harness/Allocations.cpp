#include "harness/Allocations.h"

#include <cerrno>
#include <cstddef>

namespace
{
thread_local long allocations = 0, frees = 0;
} // namespace

// GCC announces its sanitizers with macros, and Clang as features.
#ifndef __has_feature
#define __has_feature(feature) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || __has_feature(address_sanitizer)                  \
    || __has_feature(thread_sanitizer)

// A sanitizer brings its own heap, and reports every use of it to these two.
extern "C" void __sanitizer_malloc_hook (const volatile void*, std::size_t)
{
    ++allocations;
}

extern "C" void __sanitizer_free_hook (const volatile void*)
{
    ++frees;
}

#else

// A program's own definitions come before the C library's, which stay within reach under these names.
extern "C" void* __libc_malloc (std::size_t);
extern "C" void* __libc_calloc (std::size_t, std::size_t);
extern "C" void* __libc_realloc (void*, std::size_t);
extern "C" void* __libc_memalign (std::size_t, std::size_t);
extern "C" void __libc_free (void*);

extern "C" void* malloc (std::size_t size) noexcept
{
    ++allocations;
    return __libc_malloc (size);
}

extern "C" void* calloc (std::size_t count, std::size_t size) noexcept
{
    ++allocations;
    return __libc_calloc (count, size);
}

extern "C" void* realloc (void* block, std::size_t size) noexcept
{
    ++allocations;
    return __libc_realloc (block, size);
}

extern "C" void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
{
    ++allocations;
    return __libc_memalign (alignment, size);
}

extern "C" int posix_memalign (void** block, std::size_t alignment, std::size_t size) noexcept
{
    *block = aligned_alloc (alignment, size);
    return *block != nullptr ? 0 : ENOMEM;
}

extern "C" void free (void* block) noexcept
{
    frees += block != nullptr ? 1 : 0;
    __libc_free (block);
}

#endif

namespace corvan::test
{
AllocationCounter::AllocationCounter() : allocationsBefore (allocations), freesBefore (frees) {}

int AllocationCounter::getAllocations() const noexcept
{
    return (int) (allocations - allocationsBefore);
}

int AllocationCounter::getFrees() const noexcept
{
    return (int) (frees - freesBefore);
}
} // namespace corvan::test
