// The benchmarks' view of their own memory.
#pragma once

#include <malloc.h>

#include <cstddef>

// Bytes the program holds on its heap now (small blocks and mapped large ones).
// Unlike the resident size it does not depend on what the allocator kept from
// earlier work, nor count the database file's pages the engine maps.
inline size_t heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
