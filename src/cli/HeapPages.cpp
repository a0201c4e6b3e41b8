#include "HeapPages.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX) && defined(__GLIBC__)

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <limits>

void UseLargeHeapPages()
{
    constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
    // Address space for the heap, taken in one step: only pages that are touched cost memory.
    constexpr int reserve = 256 << 20;
    // Blocks up to the largest size the C library allows come from the heap rather than
    // from mappings of their own, and the heap is not given back while the process runs: a
    // later growth would be a new mapping without the large-page advice.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_TOP_PAD, reserve);
    void* probe = std::malloc(largePage); // grows the heap by the reserve
    const auto begin = (reinterpret_cast<std::uintptr_t>(probe) + largePage - 1) & ~(largePage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(largePage - 1);
    std::free(probe);
    mallopt(M_TOP_PAD, 0);
    // Only when the probe came from the heap just grown (not from a mapping, as under a
    // sanitizer's allocator). Fails harmlessly where the kernel has no such pages.
    if (probe && end > begin && end - begin <= std::uintptr_t(reserve) + largePage)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

#else

void UseLargeHeapPages() { }

#endif
