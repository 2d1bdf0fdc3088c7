/*
 * Fixes three glibc malloc parameters, which also turns off its self-adjusting mmap threshold.
 */
#include "app/memoryPolicy.h"

#include <malloc.h>

void keepFreedMemory()
{
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}
